/*
 * Keeps one table of layer names, indexed by layer number, that the lookups, renames and reset all
 * share. Masks are built from names by way of NameToLayer, so they follow the names in force at
 * the time of the call.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <cstdio>

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    // Built on first use, so a call made during another file's static initialization still finds
    // the built-in names.
    static NameTable names = BuiltInNames();
    return names;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    for (int32_t i = 0; i < kLayerCount; ++i) {
        // If two layers share a name, the lower index wins.
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return std::string();
    return Names()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        const int32_t layer = NameToLayer(name);
        // Skipping -1 avoids an invalid shift. "Default" and "Water" give 1 | 16 = 17 with the
        // built-in names.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

bool LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        std::fprintf(stderr, "physics: layer %d does not exist (layers are 0 to 31)\n", layer);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

}  // namespace engine
