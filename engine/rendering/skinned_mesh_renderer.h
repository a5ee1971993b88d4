#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"

namespace engine {

enum class SkinQuality : int32_t { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

// A renderer of a mesh deformed by bones (characters, gates).
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return sharedMesh_; }
    // The mesh's bounds become the renderer's local bounds.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    SkinQuality quality = SkinQuality::Auto;

    // Copies the current pose into `out` (headless: the mesh's name, size and bounds).
    void BakeMesh(Mesh& out) const;

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
