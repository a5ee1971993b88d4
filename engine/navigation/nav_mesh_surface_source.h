#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_input.h"

namespace engine {

// Marks a box of its object (a floor slab, a platform) as walkable geometry for NavMesh::BuildFromScene:
// its upward faces become walkable surface. Only enabled sources on active objects are collected.
class NavMeshSurfaceSource : public Behaviour {
public:
    // In the object's local space.
    Vector3 center;
    Vector3 size = Vector3(1.0f, 0.1f, 1.0f);
    // Walkable area index, 0 to 15.
    int32_t area = 0;

    // Adds the box, in world space, to `input`.
    void AppendTo(NavMeshBuildInput& input) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
