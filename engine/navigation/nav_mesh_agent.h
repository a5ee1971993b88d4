#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

// How carefully an agent looks for a way around the others: the number of velocities it tries.
enum class ObstacleAvoidanceType : int32_t {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

// A character that walks on the navigation mesh, steered by the navigation system's crowd. It joins
// the crowd when enabled on an active object near the mesh and leaves it when disabled or destroyed;
// an enabled agent off the mesh is placed as soon as the mesh reaches it.
//
// The crowd moves agents once per frame, after Update and the sequences and before LateUpdate, by
// that frame's scaled delta time (nothing moves at time scale 0), and writes the transform: the
// position on the mesh raised by baseOffset, and the rotation turned towards the movement.
// Moving the transform by code moves the agent along the mesh with it (or places it anew after a jump).
class NavMeshAgent : public Behaviour {
public:
    // ---- settings (read by the crowd every frame) ----
    float speed = 3.5f;
    float acceleration = 8.0f;
    // Degrees per second the transform turns towards the movement.
    float angularSpeed = 120.0f;
    // The agent stops this far (along the path) from the end of its path.
    float stoppingDistance = 0.0f;
    // Slow down with `acceleration` so as to stop at the stopping distance; without it the agent
    // arrives at full speed and stops there.
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    // Height of the transform above the mesh.
    float baseOffset = 0.0f;
    // 0 (most important) to 99. An agent steers round obstacles and agents at least as important as
    // itself and ignores less important ones, which give way to it: a more important agent keeps its
    // line. Less important agents also keep more distance from the others.
    int32_t avoidancePriority = 50;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    // Areas the agent may walk (bit n for area n); -1 for all.
    int32_t areaMask = -1;
    // When false the agent still simulates but leaves the transform alone (see nextPosition).
    bool updatePosition = true;
    bool updateRotation = true;
    // Stops the agent where it is, at once (velocity zero); its path is kept for when it goes on.
    bool isStopped = false;

    // ---- state ----
    // Enabled, active and placed on the mesh.
    bool isOnNavMesh() const;
    // Plans a path to the point of the mesh nearest `target` at once. False, changing nothing, when
    // the agent is not on the mesh or no mesh lies near the target. An unreachable target gives a
    // partial path to the reachable point closest to it.
    bool SetDestination(const Vector3& target);
    // The destination last set, or the agent's position when it has none.
    Vector3 destination() const;
    // A path is kept from SetDestination until ResetPath, a new destination, or leaving the mesh;
    // it stays after arrival.
    bool hasPath() const;
    // Paths are planned when asked for, so this only reads true while the crowd re-plans a path that a
    // mesh change broke.
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Distance along the path to its end; infinity while it is unknown (no path, or pending).
    float remainingDistance() const;
    // Current velocity. Setting it moves the agent by that velocity for the next crowd step, in place
    // of the crowd's own steering (the path, if any, is kept); a stopped agent does not move.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // The velocity the crowd is steering towards (after avoidance).
    Vector3 desiredVelocity() const;
    // The simulated position, raised by baseOffset: where the transform is (or would be without
    // updatePosition).
    Vector3 nextPosition() const;
    // The next corner of the path.
    Vector3 steeringTarget() const;
    // The current path's corners.
    NavMeshPath path() const;

    // ---- actions ----
    // Teleports to the point of the mesh nearest `position` (within about two radii); false, changing
    // nothing, when none is near or the agent is not enabled. The destination, if any, is kept and
    // the path planned again from the new place.
    bool Warp(const Vector3& position);
    void ResetPath();
    // Moves by `offset` along the mesh at once (walls stop it); the path follows.
    void Move(const Vector3& offset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CrowdSimulation;
    int32_t crowdSlot_ = -1;
};

}  // namespace engine
