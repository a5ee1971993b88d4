#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/nav_mesh_obstacle.h"

namespace engine {

// Marks a box (or upright cylinder) of its object as a fixed obstacle for NavMesh::BuildFromScene:
// it is carved out of the walkable surface, widened by the agent radius. It changes the mesh only
// when the mesh is built; for obstacles that come and go, use a carving NavMeshObstacle.
class NavMeshObstacleSource : public Behaviour {
public:
    // Capsule is read as an upright cylinder of `radius` and `height`.
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    // In the object's local space.
    Vector3 center;
    Vector3 size = Vector3::one;
    float radius = 0.5f;
    float height = 2.0f;

    // Adds the carved volume, in world space, to `input`.
    void AppendTo(NavMeshBuildInput& input) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
