#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/rendering/mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> mesh() const { return sharedMesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { sharedMesh = std::move(value); }
};

}  // namespace engine
