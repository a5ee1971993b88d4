/*
 * Looks up override values by property id without reporting absent ones. The Get methods answer
 * zeros or null for them, while the Find methods answer nullopt, so a caller can tell a stored 0
 * from no value.
 */
#include "engine/rendering/material_property_block.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(int32_t id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialPropertyBlock::GetColor(int32_t id) const {
    auto it = vectors_.find(id);
    if (it == vectors_.end()) return Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Colours are held as vectors, with x, y, z, w standing for r, g, b, a.
    return Color(it->second.x, it->second.y, it->second.z, it->second.w);
}

Vector4 MaterialPropertyBlock::GetVector(int32_t id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vector4() : it->second;
}

std::shared_ptr<const Texture> MaterialPropertyBlock::GetTexture(int32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

std::optional<float> MaterialPropertyBlock::FindFloat(int32_t id) const {
    auto it = floats_.find(id);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

std::optional<Vector4> MaterialPropertyBlock::FindVector(int32_t id) const {
    auto it = vectors_.find(id);
    if (it == vectors_.end()) return std::nullopt;
    return it->second;
}

// Afterwards every Find call gives nullopt until values are set again.
void MaterialPropertyBlock::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
