#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"
#include "engine/rendering/material_property_block.h"

namespace engine {

enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Base of everything drawn: materials, a property block, sorting, shadows, bounds and visibility.
// Headless it draws nothing; the state is what tests read.
//
// `material()` gives this renderer its own copy of its first material the first time it is asked (named
// "<name> (Instance)") and returns that copy from then on, as the game's engine does; `sharedMaterial()`
// returns what the renderer uses without copying (after `material()`, that copy). Assigning a material
// makes it shared again: the next `material()` copies it.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    ~Renderer() override;

    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Every slot, each copied the first time as material() does.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    int32_t materialCount() const { return static_cast<int32_t>(materials_.size()); }

    // The block is copied; an empty block (or none) removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock* block);
    void SetPropertyBlock(const MaterialPropertyBlock& block) { SetPropertyBlock(&block); }
    void SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex);
    // Copies the renderer's block into `out` (cleared when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    void GetPropertyBlock(MaterialPropertyBlock& out, int32_t materialIndex) const;
    bool HasPropertyBlock() const { return block_.has_value(); }

    // What a property reads as when drawn: the block's value if it holds one, else the material's (slot 0).
    float GetEffectiveFloat(std::string_view name, int32_t materialIndex = 0) const;
    Color GetEffectiveColor(std::string_view name, int32_t materialIndex = 0) const;
    Vector4 GetEffectiveVector(std::string_view name, int32_t materialIndex = 0) const;
    std::shared_ptr<const Texture> GetEffectiveTexture(std::string_view name,
                                                       int32_t materialIndex = 0) const;

    // Bounds in local space (content sets them, meshes give them) and in the world through the transform.
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    virtual Bounds bounds() const;
    // Headless: drawn when enabled on an active object.
    bool isVisible() const;

    int32_t sortingOrder = 0;
    std::string sortingLayerName = "Default";
    int32_t sortingLayerID = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool forceRenderingOff = false;

private:
    void Instantiate(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    std::optional<MaterialPropertyBlock> block_;
    std::map<int32_t, MaterialPropertyBlock> slotBlocks_;
    Bounds localBounds_;
};

class MeshRenderer : public Renderer {};

}  // namespace engine
