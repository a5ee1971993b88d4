#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;

// The one crowd of a navigation system: every enabled NavMeshAgent on the mesh is an agent of a
// DetourCrowd, and every non-carving NavMeshObstacle is a set of motionless circles in it that the
// agents steer around.
//
// Paths are planned at once when a destination is set (a path is never pending across frames). The
// crowd steers along the path; the last stretch, once the end is in straight view, is driven here so
// that an agent brakes with its own acceleration and stops exactly at its stopping distance. Stopped,
// arrived and velocity-driven agents are held out of the crowd's own integration for that step (the
// others still see and avoid them).
//
// Every agent on the mesh is steered every step, with the avoidance its obstacleAvoidanceType names,
// however big the crowd.
class CrowdSimulation {
public:
    CrowdSimulation();
    ~CrowdSimulation();
    CrowdSimulation(const CrowdSimulation&) = delete;
    CrowdSimulation& operator=(const CrowdSimulation&) = delete;

    // Points the crowd at a mesh (null: none) and puts every agent and obstacle back on it. Agents keep
    // their positions, velocities and destinations where the new mesh allows.
    void Bind(const NavMeshData* data, dtNavMeshQuery* query);
    // Area costs (index = area) for the agents' query filters.
    void SetAreaCosts(const std::array<float, 16>& costs);

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    // Once per frame, with the frame's scaled time: transform moves, placement of agents that are not
    // on the mesh, settings, then (dt > 0) one crowd step and the transforms written back.
    void Update(float dt);

    // ---- per-agent operations, for NavMeshAgent ----
    bool IsOnMesh(const NavMeshAgent& agent) const;
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void Move(NavMeshAgent& agent, const Vector3& offset);
    void SetVelocity(NavMeshAgent& agent, const Vector3& velocity);
    Vector3 Velocity(const NavMeshAgent& agent) const;
    Vector3 DesiredVelocity(const NavMeshAgent& agent) const;
    Vector3 NextPosition(const NavMeshAgent& agent) const;
    Vector3 SteeringTarget(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    NavMeshPathStatus PathStatus(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    std::optional<Vector3> Destination(const NavMeshAgent& agent) const;
    void GetPath(const NavMeshAgent& agent, NavMeshPath& path) const;

    int32_t agentCount() const;
    int32_t placedAgentCount() const;

private:
    enum class Mode : uint8_t { None, Follow, Approach, Arrived };

    struct AgentSlot {
        NavMeshAgent* agent = nullptr;
        int32_t crowdIndex = -1;
        Mode mode = Mode::None;
        bool hasDestination = false;
        Vector3 destination;
        Vector3 pathEnd;
        NavMeshPathStatus pathStatus = NavMeshPathStatus::PathInvalid;
        std::optional<Vector3> velocityOverride;
        Vector3 lastTransformPosition;
        bool hadUpdatePosition = true;
        // Per step: held out of the crowd's integration, and where an approaching agent started.
        bool held = false;
        Vector3 stepStart;
    };
    struct ObstacleSlot {
        NavMeshObstacle* obstacle = nullptr;
        std::vector<int32_t> crowdIndices;
    };
    struct Circle {
        Vector3 center;
        float radius = 0.0f;
        float height = 0.0f;
    };
    // Where a crowd member stands this step, for the avoidance checks.
    struct Member {
        float x = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
        int32_t priority = 0;  // obstacles: -1, everyone gives way to them
        int32_t slot = -1;     // agents_ index; obstacles: -1
    };

    AgentSlot* SlotOf(const NavMeshAgent& agent);
    const AgentSlot* SlotOf(const NavMeshAgent& agent) const;
    dtCrowdAgent* CrowdAgent(const AgentSlot& slot) const;
    const dtQueryFilter* FilterFor(const NavMeshAgent& agent) const;
    int32_t FilterIndex(int32_t areaMask) const;

    void CreateCrowd();
    void Grow();
    bool Place(AgentSlot& slot, const Vector3& position);
    void Unplace(AgentSlot& slot);
    // avoidOthers false: the agent steers as if alone (it still keeps off walls).
    void PushParams(AgentSlot& slot, float maxSpeed, bool avoidOthers = true) const;
    // Whether anything the agent has to give way to is within its avoidance range: an obstacle, or an
    // agent at least as important. Less important agents are left to get out of its way. Reads
    // members_, gathered at the start of the step.
    bool HasSomeoneToAvoid(const AgentSlot& slot, const Vector3& position) const;
    void GatherMembers();
    bool PlanPath(AgentSlot& slot, const Vector3& target);
    void Evaluate(AgentSlot& slot, bool useCrowdCorners);
    void Arrive(AgentSlot& slot, float distance, const Vector3& toward);
    float DistanceToEnd(const AgentSlot& slot, bool useCrowdCorners, bool& endInView, bool& straight,
                        Vector3& firstCorner) const;
    float FullPathLength(const AgentSlot& slot) const;
    void ExternalMove(AgentSlot& slot, const Vector3& position);
    bool MoveAlongSurface(AgentSlot& slot, const Vector3& target);
    void WriteTransform(AgentSlot& slot, float dt, bool rotate);
    void SyncAgents();
    void SyncObstacles();
    void PlaceObstacle(ObstacleSlot& slot);
    void UnplaceObstacle(ObstacleSlot& slot);
    // The obstacle's circles, into out (cleared first).
    void CirclesOf(const NavMeshObstacle& obstacle, std::vector<Circle>& out) const;
    void Step(float dt);

    const NavMeshData* data_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    int32_t capacity_ = 64;
    std::vector<AgentSlot> agents_;
    std::vector<int32_t> freeAgentSlots_;
    std::vector<ObstacleSlot> obstacles_;
    std::array<float, 16> areaCosts_{};
    // Area masks of the crowd's query filters; slot 0 is every area.
    mutable std::vector<int32_t> filterMasks_;
    // Reused each step, so that a frame allocates nothing.
    std::vector<Circle> circles_;
    std::vector<Member> members_;
};

}  // namespace engine
