#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 layers as a bit mask: bit n stands for layer n. Converts to and from its integer
// value the way game code uses it (`LayerMask mask = 1 << 9; Physics::Raycast(..., mask)`).
//
// Layer names are the project's: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and
// 5 "UI" are built in; content names the others with SetLayerName when it starts.
struct LayerMask {
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t mask) : value(mask) {}
    constexpr operator int32_t() const { return value; }

    static constexpr int32_t kLayerCount = 32;

    // The layer of that name, or -1 when no layer has it.
    static int32_t NameToLayer(std::string_view name);
    // The name of the layer, or empty for an unnamed layer or an index outside 0 to 31.
    static std::string LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> layerNames);
    template <typename... Names>
    static int32_t GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }

    // Names a layer (an empty name clears it). Indices outside 0 to 31 are refused.
    static bool SetLayerName(int32_t layer, std::string name);
    // Back to the built-in names only.
    static void ResetLayerNames();

    // Whether the mask holds the layer; false for layers outside 0 to 31.
    static constexpr bool Contains(int32_t mask, int32_t layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(mask) >> layer & 1u) != 0;
    }
};

}  // namespace engine
