/*
 * Keeps a drawn object's materials and property overrides, and works out what a property reads as,
 * which world box the object fills and whether it counts as visible. materials_ and ownCopy_ run
 * in parallel: a flag turns true once its slot holds a copy made here, and assigning a material
 * turns it false again. Property reads try the slot's block, then the renderer-wide block, then
 * the material, and stop at the first block that holds the property.
 */
#include "engine/rendering/renderer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Renderer::~Renderer() = default;

// Swaps the slot's shared material for a private copy, once per assignment. The slot's flag
// decides, not the material's isInstance_, so an instance taken from another renderer is copied
// again: "Red (Instance)" becomes "Red (Instance) (Instance)". A slot out of range or holding null
// is left alone.
void Renderer::Instantiate(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return;
    if (ownCopy_.size() < materials_.size()) ownCopy_.resize(materials_.size(), false);
    if (ownCopy_[slot]) return;
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->name = materials_[slot]->name + " (Instance)";
    copy->isInstance_ = true;
    materials_[slot] = std::move(copy);
    ownCopy_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    Instantiate(0);
    return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

// Changes slot 0 only; further slots keep their materials and copy flags. Null is stored like any
// material, so the slot still counts in materialCount().
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.assign(1, false);
        return;
    }
    materials_[0] = std::move(material);
    ownCopy_.resize(materials_.size(), false);
    ownCopy_[0] = false;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) Instantiate(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetSharedMaterials(std::move(materials));
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

// Null or an empty block drops the per-slot blocks too. A filled block replaces only the
// renderer-wide one, so slot blocks set earlier still win over it.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    if (!block || block->isEmpty()) {
        block_.reset();
        slotBlocks_.clear();
        return;
    }
    block_ = *block;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex) {
    if (block.isEmpty()) {
        slotBlocks_.erase(materialIndex);
        return;
    }
    slotBlocks_[materialIndex] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    if (block_) {
        out = *block_;
    } else {
        out.Clear();
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int32_t materialIndex) const {
    auto it = slotBlocks_.find(materialIndex);
    if (it != slotBlocks_.end()) {
        out = it->second;
    } else {
        out.Clear();
    }
}

// A block without the property does not end the search: if slot 1's block lacks it and block_
// holds 0.5, the result is 0.5. Blocks are tried before the index is checked, so they can answer
// even for a slot that has no material.
float Renderer::GetEffectiveFloat(std::string_view name, int32_t materialIndex) const {
    const int32_t id = Shader::PropertyToID(name);
    if (auto it = slotBlocks_.find(materialIndex); it != slotBlocks_.end()) {
        if (auto v = it->second.FindFloat(id)) return *v;
    }
    if (block_) {
        if (auto v = block_->FindFloat(id)) return *v;
    }
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials_.size() ||
        !materials_[materialIndex]) {
        return 0.0f;
    }
    return materials_[static_cast<size_t>(materialIndex)]->GetFloat(id);
}

Color Renderer::GetEffectiveColor(std::string_view name, int32_t materialIndex) const {
    const int32_t id = Shader::PropertyToID(name);
    auto toColor = [](const Vector4& v) { return Color(v.x, v.y, v.z, v.w); };
    if (auto it = slotBlocks_.find(materialIndex); it != slotBlocks_.end()) {
        // Blocks are asked for a vector here, and x, y, z, w become r, g, b, a.
        if (auto v = it->second.FindVector(id)) return toColor(*v);
    }
    if (block_) {
        if (auto v = block_->FindVector(id)) return toColor(*v);
    }
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials_.size() ||
        !materials_[materialIndex]) {
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return materials_[static_cast<size_t>(materialIndex)]->GetColor(id);
}

Vector4 Renderer::GetEffectiveVector(std::string_view name, int32_t materialIndex) const {
    const Color c = GetEffectiveColor(name, materialIndex);
    return Vector4(c.r, c.g, c.b, c.a);
}

std::shared_ptr<const Texture> Renderer::GetEffectiveTexture(std::string_view name,
                                                             int32_t materialIndex) const {
    const int32_t id = Shader::PropertyToID(name);
    if (auto it = slotBlocks_.find(materialIndex); it != slotBlocks_.end() && it->second.HasTexture(id)) {
        return it->second.GetTexture(id);
    }
    // HasTexture picks the level, not the pointer that comes back: once a block claims the
    // texture, its answer is final and the material is not asked.
    if (block_ && block_->HasTexture(id)) return block_->GetTexture(id);
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials_.size() ||
        !materials_[materialIndex]) {
        return nullptr;
    }
    return materials_[static_cast<size_t>(materialIndex)]->GetTexture(id);
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    if (!t) return localBounds_;
    const Vector3 c = localBounds_.center;
    const Vector3 e = localBounds_.extents;
    // Starts as a point at the transformed centre, so the box grows only from places the object
    // covers and does not take in the world origin by accident.
    Bounds world(t->TransformPoint(c), Vector3::zero);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign on x, y and z. With centre 0 and extents (1, 2, 3), i
        // = 5 gives (1, -2, 3). All eight corners are needed because a rotation can make any of
        // them the outermost.
        const Vector3 corner(c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y),
                             c.z + ((i & 4) ? e.z : -e.z));
        world.Encapsulate(t->TransformPoint(corner));
    }
    return world;
}

bool Renderer::isVisible() const {
    return enabled() && !forceRenderingOff && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
