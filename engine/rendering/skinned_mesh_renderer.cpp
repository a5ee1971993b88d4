/*
 * Takes a mesh's bounds as the renderer's local bounds and copies its headline data when baking.
 */
#include "engine/rendering/skinned_mesh_renderer.h"

#include <utility>

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    if (sharedMesh_) SetLocalBounds(sharedMesh_->bounds);
}

// Without a mesh, `out` keeps its old contents, but the bake is still counted.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (sharedMesh_) {
        out.name = sharedMesh_->name + " (Baked)";
        out.vertexCount = sharedMesh_->vertexCount;
        out.bounds = sharedMesh_->bounds;
    }
    ++out.bakeCount;
}

}  // namespace engine
