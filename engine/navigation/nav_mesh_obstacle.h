#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_input.h"

namespace engine {

enum class NavMeshObstacleShape : int32_t {
    // An upright capsule: radius and height.
    Capsule = 0,
    // A box: size, turned with the object.
    Box = 1,
};

// Something in the way of agents. Without carving it is a moving obstacle the crowd steers around
// (paths go through it). With carving it cuts its footprint, widened by the agent radius, out of the
// navigation mesh: the mesh is rebuilt from the last build's geometry once in the frame after the
// obstacle appears, disappears, changes shape, or moves more than carvingMoveThreshold (at most one
// rebuild per frame however many obstacles changed).
class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    // In the object's local space.
    Vector3 center;
    Vector3 size = Vector3::one;
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    float carvingMoveThreshold = 0.1f;

    // World-space footprint and height range of the obstacle as it stands now.
    NavMeshVolume WorldVolume() const;
    // World-space centre.
    Vector3 WorldCenter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
