/*
 * Moves agents over a navigation mesh with a Detour crowd and writes the result to their
 * transforms. Update first reconciles the crowd with the scene, then Step pushes settings, runs
 * the crowd and moves agents between the modes None, Follow, Approach and Arrived. Paths are
 * planned here and handed to the crowd's corridor as finished results. The slots hold what has to
 * outlive a crowd: when Bind or Grow replaces it, crowd indices and dtCrowdAgent pointers from
 * before are void and the agents are placed again from their slots.
 */
#include "engine/navigation/crowd_simulation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_obstacle.h"

namespace engine {

namespace {

// The most polygons one plan can return. A longer route comes back cut short and PlanPath then
// handles it as partial. It must not exceed what the crowd's corridors can hold, because PlanPath
// passes the array on to setCorridor.
constexpr int kMaxPathPolys = 256;
// The crowd's own search box for re-placing agents is twice this wide.
constexpr float kCrowdMaxAgentRadius = 1.0f;
// An agent is there once it is this close to its stopping point.
constexpr float kArriveTolerance = 0.01f;
// An arrived agent moved this much further away than its stopping distance walks back.
constexpr float kRearmDistance = 0.3f;
// An approaching agent pushed this much beyond its approach radius plans its path again.
constexpr float kApproachSlack = 0.5f;
// A move of the transform by code that the mesh surface cannot follow closer than this is a jump.
constexpr float kJumpTolerance = 0.05f;
// Transform moves smaller than this (squared) are rounding, not moves.
constexpr float kMovedSquared = 1e-8f;
// Slowest movement that still turns the transform.
constexpr float kTurnSpeedSquared = 1e-4f;
// Priorities below this steer with the assertive avoidance settings.
constexpr int32_t kAssertivePriority = 50;
// Separation weight of the least important agent (priority 99); the most important has none.
constexpr float kMaxSeparationWeight = 2.0f;

// Detour takes points as three floats in x, y, z order with Y up, so no axis is swapped on the way
// in or out.
void ToFloats(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromFloats(const float* v) {
    return Vector3(v[0], v[1], v[2]);
}
// Drops the height, so that slopes and steps do not count in comparisons made on the ground plane.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Flat(a - b).magnitude();
}

float AgentRadius(const NavMeshAgent& agent) {
    // The lower bound keeps the ranges derived from the radius above zero. With the bound as its
    // first argument, std::max also returns it when the field is NaN.
    return std::max(0.01f, agent.radius);
}
float AgentHeight(const NavMeshAgent& agent) {
    return std::max(0.05f, agent.height);
}
// Inside this distance from the end the crowd itself slows an agent down; from there the approach is
// driven here.
float ApproachRadius(const NavMeshAgent& agent) {
    // Evaluate switches from Follow to Approach inside this distance: a radius of 0.5 gives 1.0.
    return AgentRadius(agent) * 2.0f;
}
float StoppingDistance(const NavMeshAgent& agent) {
    return std::max(0.0f, agent.stoppingDistance);
}
float Speed(const NavMeshAgent& agent) {
    return std::max(0.0f, agent.speed);
}
float Acceleration(const NavMeshAgent& agent) {
    return std::max(0.0f, agent.acceleration);
}
int32_t Priority(const NavMeshAgent& agent) {
    // PushParams divides by 99 and obstacles use -1 as their priority, so both rely on this range.
    return std::clamp(agent.avoidancePriority, 0, 99);
}
// How far around an agent the crowd looks for others to avoid.
float CollisionQueryRange(const NavMeshAgent& agent) {
    return AgentRadius(agent) * 8.0f;
}

// Where an agent may be placed from a point: about two radii around it, an agent height up and down.
Vector3 PlacementExtents(const NavMeshAgent& agent, const NavMeshData& data) {
    // The larger of the agent's and the mesh's radius counts, so a thin agent still finds a mesh
    // whose edge was pulled in by a wider one. With radii 0.2 and 0.5 the half extent is 1.0.
    const float horizontal = std::max(AgentRadius(agent), data.settings().agentRadius) * 2.0f;
    const float vertical = std::max(AgentHeight(agent), data.settings().agentHeight);
    return Vector3(horizontal, vertical, horizontal);
}

// How far from a destination the mesh may be: two units around it, twice the agent height up and down.
Vector3 DestinationExtents(const NavMeshAgent& agent, const NavMeshData& data) {
    // The floor of 2 applies up to an agent radius of 0.5; a radius of 1 searches 4 units to each
    // side.
    const float horizontal = std::max(2.0f, AgentRadius(agent) * 4.0f);
    const float vertical = std::max(4.0f, std::max(AgentHeight(agent), data.settings().agentHeight) * 2.0f);
    return Vector3(horizontal, vertical, horizontal);
}

// Finds the mesh point nearest to a point within a box of the given half extents. On failure ref
// is 0 and nearest is left as it was, so callers must test the result before they use it.
bool FindNearest(dtNavMeshQuery* query, const dtQueryFilter* filter, const Vector3& point,
                 const Vector3& halfExtents, dtPolyRef& ref, Vector3& nearest) {
    ref = 0;
    if (!query || !filter) return false;
    // A NaN or infinite coordinate is turned away before it can reach the mesh query.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return false;
    float center[3], extents[3], found[3];
    ToFloats(point, center);
    ToFloats(halfExtents, extents);
    // findNearestPoly also succeeds when the box holds no polygon and then reports ref 0, so both
    // outcomes need a test.
    if (dtStatusFailed(query->findNearestPoly(center, extents, filter, &ref, found)) || !ref) {
        ref = 0;
        return false;
    }
    nearest = FromFloats(found);
    return true;
}

// Sets the actual, the desired and the avoidance-adjusted velocity together. If one were left
// behind, the next crowd step would accelerate from or towards an outdated value.
void SetVelocities(dtCrowdAgent& ag, const Vector3& velocity) {
    ToFloats(velocity, ag.vel);
    ToFloats(velocity, ag.dvel);
    ToFloats(velocity, ag.nvel);
}

// Avoidance settings by quality (low, medium, good, high). The assertive set, for important agents,
// weighs keeping the wanted velocity over the time to a collision: they hold their line and leave
// the giving way to the others.
//
// The crowd samples velocities adaptively: a centre and `rings` rings of `divs` directions round
// the wanted velocity, then `depth` times again round the best at half the spread. Each sample is
// tested against every neighbour and wall segment, so the count is what avoidance costs:
// (1 + divs * rings) * depth, that is 11, 22, 45 and 66: each level looks for its way round the
// others among two to three times the velocities of the one below.
//
// A sample's penalty adds its distance from the wanted velocity (weightDesVel) and from the current one
// (weightCurVel) to the side and time-to-collision terms. While the wanted weight is the larger, those two
// terms are least at the wanted velocity whatever the agent is doing, so each step the search backs off
// from it (in a crowd it often runs through a neighbour) only as far as the time to a collision demands,
// and settles on the edge of a collision; the finer the refinement, the nearer that edge (in a crossing of
// 60 agents high touched in 108 steps against good's 7). With the two weights equal, every velocity between
// the current and the wanted one costs the same there and the collision terms choose, so a course that
// keeps clear is kept: good and high, the levels that refine three times, weigh them equally. Low and
// medium keep their weights; the assertive set, meant to hold its line, keeps its own.
dtObstacleAvoidanceParams AvoidanceParams(int32_t quality, bool assertive) {
    // quality indexes the tables below and has to be 0 to 3. CreateCrowd, which calls this, loops
    // over exactly that range.
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.4f;
    params.weightDesVel = assertive ? 6.0f : 2.0f;
    // For high quality this gives 2.0 to match weightDesVel; for low and medium, and for the
    // assertive set at any quality, it gives 0.75.
    params.weightCurVel = (quality >= 2 && !assertive) ? params.weightDesVel : 0.75f;
    params.weightSide = assertive ? 0.25f : 0.75f;
    params.weightToi = assertive ? 1.0f : 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    static constexpr unsigned char kDivs[4] = {5, 5, 7, 7};
    static constexpr unsigned char kRings[4] = {2, 2, 2, 3};
    static constexpr unsigned char kDepth[4] = {1, 2, 3, 3};
    params.adaptiveDivs = kDivs[quality];
    params.adaptiveRings = kRings[quality];
    params.adaptiveDepth = kDepth[quality];
    return params;
}

}  // namespace

void CrowdSimulation::CrowdDeleter::operator()(dtCrowd* crowd) const {
    // Memory from dtAllocCrowd has to go back through Detour's own free function, as a plain
    // delete would not match its allocator.
    dtFreeCrowd(crowd);
}

CrowdSimulation::CrowdSimulation() {
    areaCosts_.fill(1.0f);
    // Entry 0 is the all-areas filter: -1 cut to 16 bits is 0xffff. FilterIndex falls back on it,
    // so it has to come first.
    filterMasks_.push_back(-1);
}

CrowdSimulation::~CrowdSimulation() {
    for (AgentSlot& slot : agents_) {
        // An agent may outlive the simulation, and without this it would keep an index into slots
        // that are gone.
        if (slot.agent) slot.agent->crowdSlot_ = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Binding and capacity

void CrowdSimulation::Bind(const NavMeshData* data, dtNavMeshQuery* query) {
    // What an agent keeps across a change of crowd. Grow calls Bind with the same mesh, so agents
    // have to come out of it where they were and at the speed they had.
    struct Snapshot {
        bool placed = false;
        Vector3 position;
        Vector3 velocity;
    };
    std::vector<Snapshot> snapshots(agents_.size());
    for (size_t i = 0; i < agents_.size(); ++i) {
        // Has to run before crowd_.reset() below, because the pointer leads into the old crowd's
        // own storage.
        if (const dtCrowdAgent* ag = CrowdAgent(agents_[i])) {
            snapshots[i].placed = true;
            snapshots[i].position = FromFloats(ag->npos);
            snapshots[i].velocity = FromFloats(ag->vel);
        }
        // The index belongs to the old crowd. Left in place, it could point at some other agent in
        // the new one.
        agents_[i].crowdIndex = -1;
    }
    for (ObstacleSlot& slot : obstacles_) slot.crowdIndices.clear();
    crowd_.reset();
    data_ = data;
    query_ = query;
    // Without a mesh or a query the agents stay registered but unplaced, and their destinations
    // are dropped. A later Bind places them again from their transforms.
    if (!data_ || !query_) {
        data_ = nullptr;
        query_ = nullptr;
        for (AgentSlot& slot : agents_) {
            slot.mode = Mode::None;
            slot.hasDestination = false;
            slot.pathStatus = NavMeshPathStatus::PathInvalid;
        }
        return;
    }
    // Each obstacle circle takes up a crowd agent, so circles count as well. Capacity doubles
    // until 8 places are spare: 30 needed with a capacity of 32 goes to 64. This also keeps the
    // Place calls below from finding the crowd full and calling Grow, and so Bind, from inside
    // Bind.
    int32_t needed = 0;
    for (const AgentSlot& slot : agents_) needed += slot.agent ? 1 : 0;
    for (const ObstacleSlot& slot : obstacles_) {
        CirclesOf(*slot.obstacle, circles_);
        needed += static_cast<int32_t>(circles_.size());
    }
    while (capacity_ < needed + 8) capacity_ *= 2;
    CreateCrowd();
    if (!crowd_) return;

    for (size_t i = 0; i < agents_.size(); ++i) {
        AgentSlot& slot = agents_[i];
        if (!slot.agent) continue;
        const NavMeshAgent& agent = *slot.agent;
        // An agent that was placed goes on from its crowd position. Others start from their
        // transform, lowered by baseOffset because the transform sits that far above the mesh
        // point.
        const Vector3 from = snapshots[i].placed
                                 ? snapshots[i].position
                                 : agent.transform()->position() - Vector3(0.0f, agent.baseOffset, 0.0f);
        // Saved here because the fields are cleared before Place, and PlanPath fills them in again
        // only if it finds a path.
        const bool hadDestination = slot.hasDestination;
        const Vector3 destination = slot.destination;
        slot.mode = Mode::None;
        slot.hasDestination = false;
        slot.pathStatus = NavMeshPathStatus::PathInvalid;
        if (!Place(slot, from)) continue;
        // Place zeroes the velocities, so the old one is put back after it. Otherwise a moving
        // agent would stop dead whenever the crowd grows.
        if (snapshots[i].placed) ToFloats(snapshots[i].velocity, CrowdAgent(slot)->vel);
        // Plans from the requested point, not the old path end, so a changed mesh may now reach
        // further. An agent that was already there goes back to Arrived inside PlanPath.
        if (hadDestination) PlanPath(slot, destination);
        WriteTransform(slot, 0.0f, false);
    }
    // Comes after the agents, once the new crowd exists; the room for these circles was counted
    // above.
    for (ObstacleSlot& slot : obstacles_) PlaceObstacle(slot);
}

void CrowdSimulation::CreateCrowd() {
    crowd_.reset(dtAllocCrowd());
    // If this fails crowd_ is left null, which the other methods read as having no crowd.
    if (!crowd_ || !crowd_->init(capacity_, kCrowdMaxAgentRadius, data_->mesh())) {
        crowd_.reset();
        return;
    }
    for (int32_t quality = 0; quality < 4; ++quality) {
        const dtObstacleAvoidanceParams normal = AvoidanceParams(quality, false);
        const dtObstacleAvoidanceParams assertive = AvoidanceParams(quality, true);
        crowd_->setObstacleAvoidanceParams(quality, &normal);
        // Sets 0 to 3 are the normal ones and 4 to 7 the assertive ones. PushParams computes its
        // index from the same layout.
        crowd_->setObstacleAvoidanceParams(quality + 4, &assertive);
    }
    // The new crowd's filters are unset, so the list shrinks to the all-areas entry. FilterIndex
    // adds other masks again as agents ask for them.
    filterMasks_.assign(1, -1);
    SetAreaCosts(areaCosts_);
}

// Rebuilds the crowd on the same mesh at double the capacity or more. Callers have to fetch their
// dtCrowdAgent pointers and crowd indices afresh afterwards.
void CrowdSimulation::Grow() {
    capacity_ *= 2;
    Bind(data_, query_);
}

void CrowdSimulation::SetAreaCosts(const std::array<float, 16>& costs) {
    // Kept even without a crowd, so that CreateCrowd can apply the costs later.
    areaCosts_ = costs;
    if (!crowd_) return;
    for (size_t i = 0; i < filterMasks_.size(); ++i) {
        dtQueryFilter* filter = crowd_->getEditableFilter(static_cast<int>(i));
        // Detour lets a polygon through when it shares a flag with the include flags, so the low
        // 16 bits of the mask decide which areas are open.
        filter->setIncludeFlags(
            static_cast<unsigned short>(static_cast<uint32_t>(filterMasks_[i]) & 0xffffu));
        filter->setExcludeFlags(0);
        for (int area = 0; area < kNavMeshAreaCount; ++area) {
            // Area n here is Detour area n + 1, so area 0 sets the cost of id 1 and Detour's id 0
            // is left alone.
            filter->setAreaCost(area + 1, areaCosts_[static_cast<size_t>(area)]);
        }
    }
}

// Finds the crowd filter for an area mask, registering the mask on first use even though the
// method is const. A position in filterMasks_ is also the filter's index in the crowd, so entries
// must not be reordered or removed while the crowd lives.
int32_t CrowdSimulation::FilterIndex(int32_t areaMask) const {
    const uint32_t wanted = static_cast<uint32_t>(areaMask) & 0xffffu;
    for (size_t i = 0; i < filterMasks_.size(); ++i) {
        // Compares the low 16 bits only, so -1 and 0xffff share a filter.
        if ((static_cast<uint32_t>(filterMasks_[i]) & 0xffffu) == wanted) return static_cast<int32_t>(i);
    }
    // The crowd has 16 filters; further masks share the all-areas one.
    if (!crowd_ || filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    filterMasks_.push_back(areaMask);
    const int index = static_cast<int>(filterMasks_.size()) - 1;
    dtQueryFilter* filter = crowd_->getEditableFilter(index);
    filter->setIncludeFlags(static_cast<unsigned short>(wanted));
    filter->setExcludeFlags(0);
    for (int area = 0; area < kNavMeshAreaCount; ++area) {
        filter->setAreaCost(area + 1, areaCosts_[static_cast<size_t>(area)]);
    }
    return index;
}

const dtQueryFilter* CrowdSimulation::FilterFor(const NavMeshAgent& agent) const {
    // FindNearest takes a null filter as nothing found, so callers that only search need no check
    // of their own.
    if (!crowd_) return nullptr;
    return crowd_->getFilter(FilterIndex(agent.areaMask));
}

// ---------------------------------------------------------------------------------------------
// Agents

CrowdSimulation::AgentSlot* CrowdSimulation::SlotOf(const NavMeshAgent& agent) {
    // Slots are reused, so an index in range proves nothing by itself. The slot must also point
    // back at this agent, which rules out a stale index or one given by another simulation.
    const int32_t index = agent.crowdSlot_;
    if (index < 0 || index >= static_cast<int32_t>(agents_.size())) return nullptr;
    AgentSlot& slot = agents_[static_cast<size_t>(index)];
    return slot.agent == &agent ? &slot : nullptr;
}

const CrowdSimulation::AgentSlot* CrowdSimulation::SlotOf(const NavMeshAgent& agent) const {
    // Casting away const is fine here because the other overload reads and changes nothing.
    return const_cast<CrowdSimulation*>(this)->SlotOf(agent);
}

dtCrowdAgent* CrowdSimulation::CrowdAgent(const AgentSlot& slot) const {
    // Null means the agent is registered but not on the mesh. A pointer returned here leads into
    // the crowd and lasts only until the crowd is replaced.
    if (!crowd_ || slot.crowdIndex < 0) return nullptr;
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot.crowdIndex);
    return (ag && ag->active) ? ag : nullptr;
}

int32_t CrowdSimulation::agentCount() const {
    int32_t count = 0;
    // Freed slots stay in the vector with a null agent and are skipped.
    for (const AgentSlot& slot : agents_) count += slot.agent ? 1 : 0;
    return count;
}

int32_t CrowdSimulation::placedAgentCount() const {
    int32_t count = 0;
    for (const AgentSlot& slot : agents_) count += (slot.agent && slot.crowdIndex >= 0) ? 1 : 0;
    return count;
}

void CrowdSimulation::AddAgent(NavMeshAgent& agent) {
    // Adding an agent twice does nothing.
    if (SlotOf(agent)) return;
    int32_t index;
    if (!freeAgentSlots_.empty()) {
        index = freeAgentSlots_.back();
        freeAgentSlots_.pop_back();
    } else {
        index = static_cast<int32_t>(agents_.size());
        agents_.emplace_back();
    }
    AgentSlot& slot = agents_[static_cast<size_t>(index)];
    // A reused slot must not bring along the last agent's mode or destination.
    slot = AgentSlot{};
    slot.agent = &agent;
    slot.hadUpdatePosition = agent.updatePosition;
    // SyncAgents compares the transform with this position. Recording it now keeps the first frame
    // from looking like a move by code.
    slot.lastTransformPosition = agent.transform()->position();
    agent.crowdSlot_ = index;
    // If no mesh is near, the agent stays registered and SyncAgents tries again on each Update.
    if (crowd_ && Place(slot, slot.lastTransformPosition - Vector3(0.0f, agent.baseOffset, 0.0f))) {
        WriteTransform(slot, 0.0f, false);
    }
}

void CrowdSimulation::RemoveAgent(NavMeshAgent& agent) {
    AgentSlot* slot = SlotOf(agent);
    if (!slot) return;
    // Comes before the slot is cleared, because it needs the crowd index stored there.
    Unplace(*slot);
    agent.crowdSlot_ = -1;
    *slot = AgentSlot{};
    // The slot's number is worked out from its address, as the agent's own copy is already -1.
    freeAgentSlots_.push_back(static_cast<int32_t>(slot - agents_.data()));
}

// Puts an agent on the mesh point nearest to position, which is a ground position without
// baseOffset. Returns false when no polygon the agent may walk on is close enough. It may replace
// the whole crowd, so earlier dtCrowdAgent pointers do not survive the call.
bool CrowdSimulation::Place(AgentSlot& slot, const Vector3& position) {
    if (!crowd_ || !slot.agent) return false;
    NavMeshAgent& agent = *slot.agent;
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(query_, FilterFor(agent), position, PlacementExtents(agent, *data_), ref, nearest))
        return false;
    int32_t used = 0;
    // getAgentCount is the crowd's capacity, not the number in use, so the active agents have to
    // be counted.
    for (int32_t i = 0; i < crowd_->getAgentCount(); ++i) used += crowd_->getAgent(i)->active ? 1 : 0;
    if (used >= crowd_->getAgentCount()) {
        // Full: a bigger crowd takes everyone over, this agent included if it can stand here.
        Grow();
        return slot.crowdIndex >= 0;
    }
    // Empty settings are enough to get an index. PushParams supplies the real ones just below, and
    // it needs crowdIndex to be set first.
    dtCrowdAgentParams params{};
    float at[3];
    ToFloats(nearest, at);
    const int index = crowd_->addAgent(at, &params);
    if (index < 0) return false;
    slot.crowdIndex = index;
    PushParams(slot, Speed(agent));
    dtCrowdAgent* ag = CrowdAgent(slot);
    // addAgent searches with its own box and with filter 0, the all-areas one. The polygon found
    // above with this agent's mask replaces its choice, and the state is set to walking in case
    // that search found nothing.
    ag->corridor.reset(ref, at);
    dtVcopy(ag->npos, at);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    SetVelocities(*ag, Vector3::zero);
    slot.mode = Mode::None;
    slot.velocityOverride.reset();
    slot.hadUpdatePosition = agent.updatePosition;
    slot.lastTransformPosition = agent.transform()->position();
    return true;
}

void CrowdSimulation::Unplace(AgentSlot& slot) {
    if (crowd_ && slot.crowdIndex >= 0) crowd_->removeAgent(slot.crowdIndex);
    slot.crowdIndex = -1;
    slot.mode = Mode::None;
    // The destination goes too, so an agent that loses the mesh and is placed again stands still
    // until it is given a new one.
    slot.hasDestination = false;
    slot.pathStatus = NavMeshPathStatus::PathInvalid;
    slot.velocityOverride.reset();
}

void CrowdSimulation::GatherMembers() {
    // Takes a snapshot of positions before the crowd moves, so the avoidance tests of one step all
    // see the same picture, whatever order the slots are visited in.
    members_.clear();
    for (size_t i = 0; i < agents_.size(); ++i) {
        const AgentSlot& slot = agents_[i];
        const dtCrowdAgent* ag = slot.agent ? CrowdAgent(slot) : nullptr;
        if (!ag) continue;
        members_.push_back(
            {ag->npos[0], ag->npos[2], ag->params.radius, Priority(*slot.agent), static_cast<int32_t>(i)});
    }
    for (const ObstacleSlot& obstacle : obstacles_) {
        for (int32_t index : obstacle.crowdIndices) {
            const dtCrowdAgent* ag = crowd_->getAgent(index);
            // With priority -1 and slot -1 an obstacle passes both exclusions in
            // HasSomeoneToAvoid, so agents of every priority take it into account.
            if (ag && ag->active) members_.push_back({ag->npos[0], ag->npos[2], ag->params.radius, -1, -1});
        }
    }
}

bool CrowdSimulation::HasSomeoneToAvoid(const AgentSlot& slot, const Vector3& position) const {
    const NavMeshAgent& agent = *slot.agent;
    const float range = CollisionQueryRange(agent);
    const int32_t priority = Priority(agent);
    // Computed from the address, so slot must be an element of agents_ and not a copy.
    const auto self = static_cast<int32_t>(&slot - agents_.data());
    for (const Member& other : members_) {
        // A lower number is more important. An agent of priority 50 ignores one of 60, which has
        // to give way, but counts those of 50 and 20.
        if (other.priority > priority || other.slot == self) continue;
        const float dx = position.x - other.x, dz = position.z - other.z;
        // For an agent of radius 0.5 the range is 4, so a neighbour of radius 0.5 counts when its
        // centre is less than 4.5 away.
        const float reach = range + other.radius;
        if (dx * dx + dz * dz < reach * reach) return true;
    }
    return false;
}

// Copies the agent's current settings to the crowd. Step calls this before each crowd update, so a
// changed field takes effect on the next step. With avoidOthers false, both separation and
// velocity sampling are left out.
void CrowdSimulation::PushParams(AgentSlot& slot, float maxSpeed, bool avoidOthers) const {
    const NavMeshAgent& agent = *slot.agent;
    dtCrowdAgentParams params{};
    params.radius = AgentRadius(agent);
    params.height = AgentHeight(agent);
    params.maxAcceleration = Acceleration(agent);
    params.maxSpeed = maxSpeed;
    params.collisionQueryRange = CollisionQueryRange(agent);
    params.pathOptimizationRange = params.radius * 30.0f;
    const int32_t priority = Priority(agent);
    // Priority 0 gives 0, 50 gives about 1.01 and 99 gives 2, so the less important agents yield
    // more.
    params.separationWeight = kMaxSeparationWeight * static_cast<float>(priority) / 99.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoidOthers && params.separationWeight > 0.0f) params.updateFlags |= DT_CROWD_SEPARATION;
    const auto type = static_cast<int32_t>(agent.obstacleAvoidanceType);
    // Types 1 to 4 select the qualities 0 to 3; any other value leaves obstacle avoidance off.
    if (avoidOthers && type >= 1 && type <= 4) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // Type 3 with priority 20 gives 2 + 4 = 6, the assertive set of quality 2.
        params.obstacleAvoidanceType =
            static_cast<unsigned char>((type - 1) + (priority < kAssertivePriority ? 4 : 0));
    }
    params.queryFilterType = static_cast<unsigned char>(FilterIndex(agent.areaMask));
    crowd_->updateAgentParameters(slot.crowdIndex, &params);
}

bool CrowdSimulation::IsOnMesh(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    // A placed agent whose polygon the crowd can no longer find is in the invalid state and counts
    // as off the mesh.
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

// ---------------------------------------------------------------------------------------------
// Paths

bool CrowdSimulation::PlanPath(AgentSlot& slot, const Vector3& target) {
    // Plans at once and installs the result in the crowd's corridor. Until setCorridor nothing is
    // changed, so on failure the previous path and mode stand and the caller decides what becomes
    // of them.
    dtCrowdAgent* ag = CrowdAgent(slot);
    if (!ag) return false;
    const NavMeshAgent& agent = *slot.agent;
    const dtQueryFilter* filter = FilterFor(agent);
    dtPolyRef targetRef = 0;
    Vector3 targetPoint;
    if (!FindNearest(query_, filter, target, DestinationExtents(agent, *data_), targetRef, targetPoint))
        return false;
    // The corridor begins at the polygon the agent stands on, so no search is needed for the
    // start.
    const dtPolyRef startRef = ag->corridor.getFirstPoly();
    if (!startRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    float start[3], end[3];
    dtVcopy(start, ag->npos);
    ToFloats(targetPoint, end);
    const dtStatus status =
        query_->findPath(startRef, targetRef, start, end, filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // findPath also succeeds when the target cannot be reached and then ends at the polygon
    // closest to it, so the last polygon tells the two cases apart.
    const bool partial = polys[count - 1] != targetRef;
    if (partial) {
        float closest[3];
        // The requested end lies outside the last polygon in this case, so it is brought to the
        // nearest point on it.
        if (dtStatusFailed(query_->closestPointOnPoly(polys[count - 1], end, closest, nullptr))) return false;
        dtVcopy(end, closest);
    }
    // The crowd's corridor takes the path as if its own planner had found it; its target is the
    // reachable end, so the crowd never re-plans towards an unreachable point by itself.
    ag->corridor.setCorridor(end, polys, count);
    // Drops the wall segments gathered earlier, so that the crowd collects them again.
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetRef = polys[count - 1];
    dtVcopy(ag->targetPos, end);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    // The stored corners belong to the old path. With none, Step skips braking until the crowd has
    // found the new ones.
    ag->ncorners = 0;
    slot.mode = Mode::Follow;
    slot.hasDestination = true;
    // The request is kept as it was given, while pathEnd is the point that can be reached. Later
    // plans start again from the request.
    slot.destination = target;
    slot.pathEnd = FromFloats(end);
    slot.pathStatus = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // With stepStart equal to the current position, the test for passing the end cannot trigger
    // before the agent has moved.
    slot.stepStart = FromFloats(ag->npos);
    // An agent already within its stopping distance becomes Arrived without taking a step. The
    // argument is false because the crowd's corners were just cleared. This does not loop, as the
    // Follow case of Evaluate does not plan.
    Evaluate(slot, false);
    return true;
}

// Returns false when the agent is not on the mesh or no path could be planned. An earlier path is
// then still followed.
bool CrowdSimulation::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    AgentSlot* slot = SlotOf(agent);
    dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    // A new target on the polygon the path already ends on only moves the end of the path: a chase
    // that sets its target every frame does not plan every frame.
    if (slot->mode == Mode::Follow && slot->pathStatus == NavMeshPathStatus::PathComplete &&
        ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const dtQueryFilter* filter = FilterFor(agent);
        dtPolyRef ref = 0;
        Vector3 point;
        if (FindNearest(query_, filter, target, DestinationExtents(agent, *data_), ref, point) &&
            ref == ag->corridor.getLastPoly()) {
            float to[3];
            ToFloats(point, to);
            // The target slides along the surface and may stop short of the point asked for, so
            // the values below are read back from the corridor. If the move fails, a full plan
            // follows.
            if (ag->corridor.moveTargetPosition(to, query_, filter)) {
                ag->targetRef = ag->corridor.getLastPoly();
                dtVcopy(ag->targetPos, ag->corridor.getTarget());
                slot->destination = target;
                slot->pathEnd = FromFloats(ag->corridor.getTarget());
                // The moved end may already be within the stopping distance. The corners are found
                // afresh because the crowd's own still lead to the old end.
                Evaluate(*slot, false);
                return true;
            }
        }
    }
    return PlanPath(*slot, target);
}

void CrowdSimulation::ResetPath(NavMeshAgent& agent) {
    AgentSlot* slot = SlotOf(agent);
    if (!slot) return;
    slot->mode = Mode::None;
    slot->hasDestination = false;
    slot->pathStatus = NavMeshPathStatus::PathInvalid;
    // Removes the crowd's target but leaves the current velocity, so the agent brakes with its
    // acceleration instead of stopping dead.
    if (CrowdAgent(*slot)) crowd_->resetMoveTarget(slot->crowdIndex);
}

// Adds up the way over the next few corners. The sum reaches the end of the path only when
// endInView comes back true; otherwise it is just the part seen so far. The slot must be placed,
// as the crowd agent is used without a check.
float CrowdSimulation::DistanceToEnd(const AgentSlot& slot, bool useCrowdCorners, bool& endInView,
                                     bool& straight, Vector3& firstCorner) const {
    dtCrowdAgent* ag = CrowdAgent(slot);
    float localVerts[DT_CROWDAGENT_MAX_CORNERS * 3];
    unsigned char localFlags[DT_CROWDAGENT_MAX_CORNERS];
    dtPolyRef localPolys[DT_CROWDAGENT_MAX_CORNERS];
    const float* verts = ag->cornerVerts;
    const unsigned char* flags = ag->cornerFlags;
    int count = ag->ncorners;
    // The crowd's corners are right only straight after an update that steered this agent. In
    // other cases they are worked out again from the corridor.
    if (!useCrowdCorners) {
        count = ag->corridor.findCorners(localVerts, localFlags, localPolys, DT_CROWDAGENT_MAX_CORNERS,
                                         query_, FilterFor(*slot.agent));
        verts = localVerts;
        flags = localFlags;
    }
    const Vector3 position = FromFloats(ag->npos);
    // Corners very close to the agent are left out, so an empty list means that it is practically
    // at the end.
    if (count == 0) {
        endInView = true;
        straight = true;
        firstCorner = FromFloats(ag->corridor.getTarget());
        return Vector3::Distance(position, firstCorner);
    }
    float distance = 0.0f;
    Vector3 previous = position;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = FromFloats(&verts[i * 3]);
        distance += Vector3::Distance(previous, corner);
        previous = corner;
    }
    endInView = (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    // A single corner that is also the end means nothing is left to walk round, which Approach
    // depends on.
    straight = count == 1;
    firstCorner = FromFloats(&verts[0]);
    return distance;
}

// Measures the whole path, where DistanceToEnd sees only a few corners. This makes it dearer, and
// it is used where a caller asks for the remaining distance.
float CrowdSimulation::FullPathLength(const AgentSlot& slot) const {
    dtCrowdAgent* ag = CrowdAgent(slot);
    float corners[kMaxPathPolys * 3];
    unsigned char flags[kMaxPathPolys];
    dtPolyRef refs[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                                ag->corridor.getPathCount(), corners, flags, refs, &count,
                                                kMaxPathPolys, 0))) {
        // Without corners to measure, the straight line is the best estimate left; it is never
        // longer than the path.
        return Vector3::Distance(FromFloats(ag->npos), FromFloats(ag->corridor.getTarget()));
    }
    float length = 0.0f;
    Vector3 previous = FromFloats(ag->npos);
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = FromFloats(&corners[i * 3]);
        length += Vector3::Distance(previous, corner);
        previous = corner;
    }
    return length;
}

// Moves one agent between the modes after its position or path has changed. Follow leads to
// Arrived or Approach, and Approach to Arrived or back to Follow through PlanPath. Arrived returns
// to Follow when the agent has been pushed away.
void CrowdSimulation::Evaluate(AgentSlot& slot, bool useCrowdCorners) {
    dtCrowdAgent* ag = CrowdAgent(slot);
    if (!ag) return;
    const NavMeshAgent& agent = *slot.agent;
    const float stopping = StoppingDistance(agent);
    const Vector3 position = FromFloats(ag->npos);
    switch (slot.mode) {
        case Mode::None:
            return;
        case Mode::Follow: {
            // While the crowd re-plans a broken path its corners are not this path's.
            if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
            bool endInView = false, straight = false;
            Vector3 first;
            const float distance = DistanceToEnd(slot, useCrowdCorners, endInView, straight, first);
            // Without the end in view the distance is only part of the way and must not be taken
            // for an arrival.
            if (!endInView) return;
            if (distance <= stopping + kArriveTolerance) {
                Arrive(slot, distance, first);
            } else if (straight && distance < ApproachRadius(agent)) {
                // With radius 0.5 and stopping distance 0 the agent arrives within 0.01, enters
                // Approach below 1.0 and plans again beyond 1.5. The gap between the last two
                // keeps it from switching back and forth.
                slot.mode = Mode::Approach;
            }
            return;
        }
        case Mode::Approach: {
            const float distance = Vector3::Distance(position, slot.pathEnd);
            // Passing the end in one step counts as arriving.
            const bool passed =
                Vector3::Dot(Flat(slot.pathEnd - slot.stepStart), Flat(slot.pathEnd - position)) < 0.0f;
            // If the step began 0.3 before the end and finished 0.1 beyond it, the two vectors
            // point in opposite directions, the dot product is -0.03 and the agent counts as
            // arrived.
            if (distance <= stopping + kArriveTolerance || passed) {
                Arrive(slot, distance, slot.pathEnd);
            } else if (distance > ApproachRadius(agent) + kApproachSlack) {
                // Returns to Follow if a path is found. If not, the mode stays and the next step
                // tries again.
                PlanPath(slot, slot.destination);
            }
            return;
        }
        case Mode::Arrived:
            // Wider than the arrival tolerance on purpose: with stopping distance 1 an agent
            // arrives at 1.01 but sets off again only beyond 1.3, so small pushes do not make it
            // twitch.
            if (Vector3::Distance(position, slot.pathEnd) > stopping + kRearmDistance)
                PlanPath(slot, slot.destination);
            return;
    }
}

// Ends the walk. distance is measured along the path, and toward is the point to close in on.
void CrowdSimulation::Arrive(AgentSlot& slot, float distance, const Vector3& toward) {
    dtCrowdAgent* ag = CrowdAgent(slot);
    const float stopping = StoppingDistance(*slot.agent);
    const Vector3 position = FromFloats(ag->npos);
    // Close the last few millimetres so that the remaining distance reads the stopping distance.
    const Vector3 flat = Flat(toward - position);
    // At distance 1.008 with stopping distance 1 the step is 0.008. An agent already closer gets a
    // negative step and stays where it is. Limiting it to the flat length keeps the step from
    // going past the point.
    const float step = std::min(distance - stopping, flat.magnitude());
    if (step > 0.0f && flat.magnitude() > 1e-6f) MoveAlongSurface(slot, position + flat.normalized() * step);
    SetVelocities(*ag, Vector3::zero);
    // Only the crowd's target is removed. The slot keeps destination and pathEnd, which the
    // remaining distance and the later re-plan need.
    crowd_->resetMoveTarget(slot.crowdIndex);
    slot.mode = Mode::Arrived;
}

float CrowdSimulation::RemainingDistance(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag) return Mathf::Infinity;
    switch (slot->mode) {
        case Mode::None:
            return Mathf::Infinity;
        case Mode::Follow:
            // The corridor does not stand for the path while the crowd is re-planning it, so the
            // distance is unknown.
            if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return Mathf::Infinity;
            return FullPathLength(*slot);
        case Mode::Approach:
        case Mode::Arrived:
            // In these modes the end was in direct view, so the straight line serves as the path
            // length.
            return Vector3::Distance(FromFloats(ag->npos), slot->pathEnd);
    }
    return Mathf::Infinity;
}

bool CrowdSimulation::HasPath(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    return slot && CrowdAgent(*slot) && slot->mode != Mode::None;
}

bool CrowdSimulation::PathPending(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag || slot->mode != Mode::Follow) return false;
    // PlanPath finishes before it returns, so these states come about only when the crowd re-plans
    // a broken path itself.
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPathStatus CrowdSimulation::PathStatus(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    return (slot && CrowdAgent(*slot) && slot->mode != Mode::None) ? slot->pathStatus
                                                                   : NavMeshPathStatus::PathInvalid;
}

std::optional<Vector3> CrowdSimulation::Destination(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    // Gives back the point that was requested, which for a partial path is not the point the agent
    // will reach.
    if (!slot || !slot->hasDestination || slot->mode == Mode::None) return std::nullopt;
    return slot->destination;
}

void CrowdSimulation::GetPath(const NavMeshAgent& agent, NavMeshPath& path) const {
    // Cleared first, so that each early return leaves no corners from a previous call.
    path.ClearCorners();
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag || slot->mode == Mode::None) return;
    path.status = slot->pathStatus;
    if (slot->mode != Mode::Follow) {
        // Approach and Arrived no longer steer by the corridor; what is left is a straight line to
        // the end.
        path.corners = {FromFloats(ag->npos), slot->pathEnd};
        return;
    }
    float corners[kMaxPathPolys * 3];
    unsigned char flags[kMaxPathPolys];
    dtPolyRef refs[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                                ag->corridor.getPathCount(), corners, flags, refs, &count,
                                                kMaxPathPolys, 0))) {
        return;
    }
    for (int i = 0; i < count; ++i) path.corners.push_back(FromFloats(&corners[i * 3]));
}

// ---------------------------------------------------------------------------------------------
// Direct movement

bool CrowdSimulation::MoveAlongSurface(AgentSlot& slot, const Vector3& target) {
    // Moves an agent towards a point while keeping it on the mesh: it slides along walls rather
    // than through them, so it may end up short of the target.
    dtCrowdAgent* ag = CrowdAgent(slot);
    if (!ag) return false;
    float to[3];
    ToFloats(target, to);
    const bool moved = ag->corridor.movePosition(to, query_, FilterFor(*slot.agent));
    // npos follows the corridor whether or not the move succeeded, as the two must agree before
    // the next crowd step.
    dtVcopy(ag->npos, ag->corridor.getPos());
    return moved;
}

bool CrowdSimulation::Warp(NavMeshAgent& agent, const Vector3& position) {
    AgentSlot* slot = SlotOf(agent);
    if (!slot || !crowd_) return false;
    dtPolyRef ref = 0;
    Vector3 nearest;
    // Searched before anything is changed, so a failed warp leaves the agent and its path as they
    // were.
    if (!FindNearest(query_, FilterFor(agent), position, PlacementExtents(agent, *data_), ref, nearest))
        return false;
    // Read before Place and the reset below clear the mode.
    const bool hadDestination = slot->hasDestination && slot->mode != Mode::None;
    const Vector3 destination = slot->destination;
    dtCrowdAgent* ag = CrowdAgent(*slot);
    if (!ag) {
        if (!Place(*slot, nearest)) return false;
        ag = CrowdAgent(*slot);
    }
    float at[3];
    ToFloats(nearest, at);
    // Needed even straight after Place: if the crowd had to grow, the agent was placed from its
    // transform and not from the warp target. The reset also discards the old path, which began
    // somewhere else.
    ag->corridor.reset(ref, at);
    dtVcopy(ag->npos, at);
    ag->boundary.reset();
    ag->ncorners = 0;
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    SetVelocities(*ag, Vector3::zero);
    crowd_->resetMoveTarget(slot->crowdIndex);
    slot->mode = Mode::None;
    slot->velocityOverride.reset();
    // The warp still counts as done when the old destination cannot be reached from the new place;
    // only the destination is dropped.
    if (hadDestination && !PlanPath(*slot, destination)) {
        slot->hasDestination = false;
        slot->pathStatus = NavMeshPathStatus::PathInvalid;
    }
    // Also records the new transform position, so SyncAgents does not mistake the warp for a move
    // by outside code.
    WriteTransform(*slot, 0.0f, false);
    return true;
}

void CrowdSimulation::Move(NavMeshAgent& agent, const Vector3& offset) {
    AgentSlot* slot = SlotOf(agent);
    dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag) return;
    // The mode is not looked at here; the next step notices if the offset brought the agent to its
    // end or away from it.
    MoveAlongSurface(*slot, FromFloats(ag->npos) + offset);
    WriteTransform(*slot, 0.0f, false);
}

void CrowdSimulation::SetVelocity(NavMeshAgent& agent, const Vector3& velocity) {
    AgentSlot* slot = SlotOf(agent);
    if (!slot || !CrowdAgent(*slot)) return;
    // y is not tested because Flat discards it on the next line.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.z)) return;
    // Holds for one step: Step uses it in place of steering and then clears it. A caller that
    // wants to keep driving the agent has to set it again every frame.
    slot->velocityOverride = Flat(velocity);
}

Vector3 CrowdSimulation::Velocity(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag || agent.isStopped) return Vector3::zero;
    // A velocity set this frame reads back at once, before the crowd has run.
    if (slot->velocityOverride) return *slot->velocityOverride;
    if (slot->mode == Mode::Arrived) return Vector3::zero;
    return FromFloats(ag->vel);
}

Vector3 CrowdSimulation::DesiredVelocity(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag || agent.isStopped || slot->mode == Mode::Arrived) return Vector3::zero;
    if (slot->velocityOverride) return *slot->velocityOverride;
    // nvel is the wanted velocity after avoidance but before the acceleration limit, so it can
    // differ from what Velocity returns.
    return FromFloats(ag->nvel);
}

Vector3 CrowdSimulation::NextPosition(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag) return agent.transform()->position();
    // With updatePosition off this is how a caller learns where the simulation has the agent,
    // since the transform is not written.
    return FromFloats(ag->npos) + Vector3(0.0f, agent.baseOffset, 0.0f);
}

Vector3 CrowdSimulation::SteeringTarget(const NavMeshAgent& agent) const {
    const AgentSlot* slot = SlotOf(agent);
    const dtCrowdAgent* ag = slot ? CrowdAgent(*slot) : nullptr;
    if (!ag) return agent.transform()->position();
    switch (slot->mode) {
        case Mode::Follow: {
            bool endInView = false, straight = false;
            Vector3 first;
            // Wanted for the first corner only; the distance is ignored.
            DistanceToEnd(*slot, false, endInView, straight, first);
            return first;
        }
        case Mode::Approach:
        case Mode::Arrived:
            return slot->pathEnd;
        case Mode::None:
            break;
    }
    return FromFloats(ag->npos);
}

// Follows a transform that was moved by other code. Small moves slide along the surface and keep
// the path; a place the surface does not lead to is handled as a jump.
void CrowdSimulation::ExternalMove(AgentSlot& slot, const Vector3& position) {
    dtCrowdAgent* ag = CrowdAgent(slot);
    const Vector3 target = position - Vector3(0.0f, slot.agent->baseOffset, 0.0f);
    MoveAlongSurface(slot, target);
    if (FlatDistance(FromFloats(ag->npos), target) > kJumpTolerance) {
        // The surface does not lead there (a wall, or a jump across the room): stand on the mesh
        // nearest the new place instead, if that is closer.
        dtPolyRef ref = 0;
        // If the slide stopped 3 units away at a wall and the mesh has a point 0.2 from the
        // target, the agent jumps there. The tolerance added in the test below avoids a jump that
        // gains next to nothing.
        Vector3 nearest;
        if (FindNearest(query_, FilterFor(*slot.agent), target, PlacementExtents(*slot.agent, *data_), ref,
                        nearest) &&
            FlatDistance(nearest, target) + kJumpTolerance < FlatDistance(FromFloats(ag->npos), target)) {
            float at[3];
            ToFloats(nearest, at);
            ag->corridor.reset(ref, at);
            dtVcopy(ag->npos, at);
            ag->boundary.reset();
            ag->ncorners = 0;
            if (slot.mode != Mode::None && slot.hasDestination) {
                const Vector3 destination = slot.destination;
                // The corridor reset threw the path away, so the agent either gets a new one from
                // here or gives its destination up.
                if (!PlanPath(slot, destination)) {
                    slot.mode = Mode::None;
                    slot.hasDestination = false;
                    crowd_->resetMoveTarget(slot.crowdIndex);
                }
            }
        }
    }
    // Puts the transform back on the mesh when the agent drives it, since the target may have been
    // off it.
    WriteTransform(slot, 0.0f, false);
}

void CrowdSimulation::WriteTransform(AgentSlot& slot, float dt, bool rotate) {
    dtCrowdAgent* ag = CrowdAgent(slot);
    NavMeshAgent& agent = *slot.agent;
    Transform* transform = agent.transform();
    if (!ag || !transform) return;
    if (agent.updatePosition) {
        const Vector3 wanted = FromFloats(ag->npos) + Vector3(0.0f, agent.baseOffset, 0.0f);
        // Differences of up to a millionth of a unit are not written, so an agent at rest does not
        // keep touching its transform.
        if ((wanted - transform->position()).sqrMagnitude() > 1e-12f) transform->SetPosition(wanted);
        // Reads the position back instead of storing wanted, because the transform may return it
        // slightly rounded and SyncAgents compares against this value.
        slot.lastTransformPosition = transform->position();
    }
    if (rotate && agent.updateRotation && dt > 0.0f) {
        const Vector3 moving = Flat(FromFloats(ag->vel));
        // Below 0.01 units per second the direction is mostly noise, and following it would make a
        // resting agent spin.
        if (moving.sqrMagnitude() > kTurnSpeedSquared) {
            const Quaternion current = transform->rotation();
            const Quaternion facing = Quaternion::LookRotation(moving);
            // Turns by a limited amount: an angularSpeed of 120 and a dt of 0.02 allow 2.4 per
            // step. A negative speed counts as 0.
            const Quaternion next =
                Quaternion::RotateTowards(current, facing, std::max(0.0f, agent.angularSpeed) * dt);
            if (!(next == current)) transform->SetRotation(next);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Obstacles

void CrowdSimulation::CirclesOf(const NavMeshObstacle& obstacle, std::vector<Circle>& circles) const {
    // Describes an obstacle as upright circles with a height, the one shape the crowd knows. The
    // list is cleared first and stays empty for an obstacle without extent. Each centre is at the
    // bottom, where the crowd expects an agent's feet.
    circles.clear();
    const Transform* transform = obstacle.transform();
    const Vector3 center = obstacle.WorldCenter();
    const Vector3 scale = transform->lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y), sz = std::fabs(scale.z);
    if (obstacle.shape == NavMeshObstacleShape::Capsule) {
        // A circle cannot be stretched, so the larger horizontal scale is used and the whole shape
        // is covered.
        const float radius = std::fabs(obstacle.radius) * std::max(sx, sz);
        const float height = std::max(std::fabs(obstacle.height) * sy, radius * 2.0f);
        if (radius <= 0.0f) return;
        circles.push_back(
            {Vector3(center.x, center.y - height * 0.5f, center.z), radius, std::max(height, 0.1f)});
        return;
    }
    const Vector3 size(std::fabs(obstacle.size.x) * sx, std::fabs(obstacle.size.y) * sy,
                       std::fabs(obstacle.size.z) * sz);
    const Quaternion rotation = transform->rotation();
    // The axes are flattened to the ground, so a tilted box is treated as one standing upright
    // with the same size.
    Vector3 along = Flat(rotation * Vector3::right).normalized();
    Vector3 across = Flat(rotation * Vector3::forward).normalized();
    float length = size.x, width = size.z;
    // From here on, length and along belong to the longer side, which the row of circles follows.
    if (width > length) {
        std::swap(length, width);
        std::swap(along, across);
    }
    if (length <= 0.0f) return;
    // A long side that points straight up has no direction on the ground, so world X stands in for
    // it.
    if (along.sqrMagnitude() == 0.0f) along = Vector3::right;
    // A row of circles along the long side, each covering its share of the box.
    const int32_t count = std::clamp(static_cast<int32_t>(std::ceil(length / std::max(width, 1e-3f))), 1, 4);
    // A box of 4 by 1 gets 4 circles with a share of 1 each. One of 10 by 1 stops at the limit of
    // 4, so each share is 2.5 long.
    const float share = length / static_cast<float>(count);
    // Half the diagonal of one share, so the circle reaches its corners: for a share of 1 by 1
    // that is about 0.707.
    const float radius = std::sqrt(width * width * 0.25f + share * share * 0.25f);
    const float bottom = center.y - size.y * 0.5f;
    for (int32_t i = 0; i < count; ++i) {
        // Puts each circle in the middle of its share: a length of 4 in 4 shares gives -1.5, -0.5,
        // 0.5 and 1.5.
        const float offset = -length * 0.5f + share * (static_cast<float>(i) + 0.5f);
        const Vector3 at = center + along * offset;
        circles.push_back({Vector3(at.x, bottom, at.z), radius, std::max(size.y, 0.1f)});
    }
}

void CrowdSimulation::AddObstacle(NavMeshObstacle& obstacle) {
    for (const ObstacleSlot& slot : obstacles_) {
        if (slot.obstacle == &obstacle) return;
    }
    obstacles_.push_back(ObstacleSlot{&obstacle, {}});
    // Without a crowd the obstacle is just remembered, and Bind places it later.
    if (crowd_) PlaceObstacle(obstacles_.back());
}

void CrowdSimulation::RemoveObstacle(NavMeshObstacle& obstacle) {
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        if (obstacles_[i].obstacle != &obstacle) continue;
        // Has to come before the erase, since the slot holds the only record of which crowd agents
        // belong to the obstacle.
        UnplaceObstacle(obstacles_[i]);
        obstacles_.erase(obstacles_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void CrowdSimulation::PlaceObstacle(ObstacleSlot& slot) {
    if (!crowd_) return;
    CirclesOf(*slot.obstacle, circles_);
    const std::vector<Circle>& circles = circles_;
    int32_t free = 0;
    // Counts free places over the crowd's whole capacity, because an obstacle may need several at
    // once.
    for (int32_t i = 0; i < crowd_->getAgentCount(); ++i) free += crowd_->getAgent(i)->active ? 0 : 1;
    if (free < static_cast<int32_t>(circles.size())) {
        // Full: a bigger crowd places every obstacle, this one included.
        Grow();
        // Going on would add the circles a second time, and circles_ has been overwritten by the
        // rebuild in the meantime.
        return;
    }
    for (const Circle& circle : circles) {
        dtCrowdAgentParams params{};
        params.radius = circle.radius;
        params.height = circle.height;
        params.collisionQueryRange = std::max(circle.radius * 2.0f, 0.1f);
        params.pathOptimizationRange = 1.0f;
        float at[3];
        ToFloats(circle.center, at);
        const int index = crowd_->addAgent(at, &params);
        // A circle that could not be added leaves the index list short, which SyncObstacles
        // notices on the next Update and tries again.
        if (index < 0) continue;
        // Held in the off-mesh state, the crowd neither moves nor plans for it, but every agent near
        // it sees it as a neighbour that does not move.
        dtCrowdAgent* ag = crowd_->getEditableAgent(index);
        // addAgent moves the position to the mesh, but an obstacle has to stay at its real place.
        dtVcopy(ag->npos, at);
        ag->state = DT_CROWDAGENT_STATE_OFFMESH;
        SetVelocities(*ag, Vector3::zero);
        slot.crowdIndices.push_back(index);
    }
}

void CrowdSimulation::UnplaceObstacle(ObstacleSlot& slot) {
    if (crowd_) {
        for (int32_t index : slot.crowdIndices) crowd_->removeAgent(index);
    }
    // Cleared even without a crowd, as the indices mean nothing to a later one.
    slot.crowdIndices.clear();
}

void CrowdSimulation::SyncObstacles() {
    for (ObstacleSlot& slot : obstacles_) {
        CirclesOf(*slot.obstacle, circles_);
        const std::vector<Circle>& circles = circles_;
        // The number changes when the shape or proportions of an obstacle do; the circles are then
        // removed and added anew.
        if (circles.size() != slot.crowdIndices.size()) {
            UnplaceObstacle(slot);
            PlaceObstacle(slot);
            // Placing may have grown the crowd, and that can fail and leave none.
            if (!crowd_) return;
            continue;
        }
        for (size_t i = 0; i < circles.size(); ++i) {
            dtCrowdAgent* ag = crowd_->getEditableAgent(slot.crowdIndices[i]);
            // Moved in place, which keeps the crowd index and spares a removal and an addition for
            // each obstacle in every frame.
            ToFloats(circles[i].center, ag->npos);
            ag->params.radius = circles[i].radius;
            ag->params.height = circles[i].height;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The frame

void CrowdSimulation::SyncAgents() {
    // Brings the crowd in line with what other code did to the agents since the last frame: places
    // those that are waiting, drops those that lost the mesh and follows transforms that were
    // moved.
    for (AgentSlot& slot : agents_) {
        if (!slot.agent) continue;
        NavMeshAgent& agent = *slot.agent;
        dtCrowdAgent* ag = CrowdAgent(slot);
        if (!ag) {
            if (Place(slot, agent.transform()->position() - Vector3(0.0f, agent.baseOffset, 0.0f))) {
                WriteTransform(slot, 0.0f, false);
            }
            continue;
        }
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
            // Taken off now and tried again from the transform on the next Update.
            Unplace(slot);
            continue;
        }
        // With updatePosition off the transform belongs to other code, and moving it does not
        // affect the agent.
        if (agent.updatePosition) {
            if (!slot.hadUpdatePosition) {
                // Driving the transform again: it joins the agent where the agent is.
                WriteTransform(slot, 0.0f, false);
            } else if ((agent.transform()->position() - slot.lastTransformPosition).sqrMagnitude() >
                       kMovedSquared) {
                ExternalMove(slot, agent.transform()->position());
            }
        }
        // Stored last, because the test above needs last frame's value to see the switch from off
        // to on.
        slot.hadUpdatePosition = agent.updatePosition;
    }
}

void CrowdSimulation::Update(float dt) {
    if (!crowd_) return;
    SyncAgents();
    // Checked again after each sync, because placing something can replace the crowd and creating
    // a new one can fail.
    if (!crowd_) return;
    SyncObstacles();
    if (!crowd_) return;
    // A frame without elapsed time still syncs agents and obstacles but moves nobody.
    if (dt > 0.0f && std::isfinite(dt)) Step(dt);
}

void CrowdSimulation::Step(float dt) {
    // Comes first because HasSomeoneToAvoid reads the list in the loop below.
    GatherMembers();

    // Before the step: settings, braking, the approach velocity, and which agents sit this step out.
    for (AgentSlot& slot : agents_) {
        dtCrowdAgent* ag = slot.agent ? CrowdAgent(slot) : nullptr;
        if (!ag) continue;
        const NavMeshAgent& agent = *slot.agent;
        const float speed = Speed(agent);
        const float stopping = StoppingDistance(agent);
        const Vector3 position = FromFloats(ag->npos);
        // Evaluate uses this after the update to tell whether the agent passed its end during the
        // step.
        slot.stepStart = position;
        float maxSpeed = speed;
        // The corners are those of the last update. Braking starts only once the end is among
        // them, since the remaining distance is not known before that.
        if (slot.mode == Mode::Follow && agent.autoBraking && ag->ncorners > 0 &&
            (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
            // Brake with the agent's own deceleration so as to stop at the stopping distance.
            float distance = 0.0f;
            Vector3 previous = position;
            for (int i = 0; i < ag->ncorners; ++i) {
                const Vector3 corner = FromFloats(&ag->cornerVerts[i * 3]);
                distance += Vector3::Distance(previous, corner);
                previous = corner;
            }
            const float left = std::max(0.0f, distance - stopping);
            // This is the highest speed from which the agent can still stop in the distance left.
            // With acceleration 8, a distance of 1 allows 4 and one of 0.25 allows 2.
            maxSpeed = std::min(speed, std::sqrt(2.0f * Acceleration(agent) * left));
        }
        PushParams(slot, maxSpeed, HasSomeoneToAvoid(slot, position));
        if (slot.mode == Mode::Approach) {
            const Vector3 to = Flat(slot.pathEnd - position);
            const float left = to.magnitude() - stopping;
            float wanted = speed;
            if (agent.autoBraking)
                wanted = std::min(wanted, std::sqrt(2.0f * Acceleration(agent) * std::max(0.0f, left)));
            // Keeps a single step from overshooting: a wanted speed of 4 with dt 0.1 would cover
            // 0.4, so with 0.2 left it drops to 2. If left is negative the speed becomes 0.
            if (wanted * dt > left) wanted = std::max(0.0f, left) / dt;
            float velocity[3];
            ToFloats(to.normalized() * wanted, velocity);
            // Sent again on every step because the speed changes with the distance. The crowd then
            // follows this velocity, still subject to avoidance, instead of the path.
            crowd_->requestMoveVelocity(slot.crowdIndex, velocity);
        }
        slot.held = agent.isStopped || slot.mode == Mode::Arrived || slot.velocityOverride.has_value();
        if (slot.held) {
            // The crowd does not steer or move an agent in this state, yet others still see it as
            // a neighbour. The loop after the update puts the state back.
            ag->state = DT_CROWDAGENT_STATE_OFFMESH;
            // Neighbours steer by this velocity, so a driven agent shows its real one. Being
            // stopped outranks a velocity that was set.
            const Vector3 velocity =
                (!agent.isStopped && slot.velocityOverride) ? *slot.velocityOverride : Vector3::zero;
            SetVelocities(*ag, velocity);
        }
    }

    crowd_->update(dt, nullptr);

    for (AgentSlot& slot : agents_) {
        dtCrowdAgent* ag = slot.agent ? CrowdAgent(slot) : nullptr;
        if (!ag) continue;
        NavMeshAgent& agent = *slot.agent;
        if (slot.held) {
            // Has to be undone before the next step, or the crowd would leave the agent out for
            // good.
            ag->state = DT_CROWDAGENT_STATE_WALKING;
            if (!agent.isStopped && slot.velocityOverride) {
                const Vector3 velocity = *slot.velocityOverride;
                // The crowd passed over this agent, so the driven movement is carried out here.
                MoveAlongSurface(slot, FromFloats(ag->npos) + velocity * dt);
                // It moves on at this velocity; without a path nothing keeps it going, so from here
                // the crowd brakes it with its acceleration (or steers it along its path).
                SetVelocities(*ag, Vector3::zero);
                ToFloats(velocity, ag->vel);
            } else {
                SetVelocities(*ag, Vector3::zero);
            }
        }
        // Cleared for agents that are stopped too, so a velocity set during a stop does not take
        // effect after it.
        slot.velocityOverride.reset();
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
            // Comes before the checks below, which need a crowd agent that is still on the mesh.
            Unplace(slot);
            continue;
        }
        if (slot.mode == Mode::Follow && (ag->targetState == DT_CROWDAGENT_TARGET_NONE ||
                                          ag->targetState == DT_CROWDAGENT_TARGET_FAILED)) {
            // The crowd gave the path up (its end left the mesh).
            slot.mode = Mode::None;
            slot.hasDestination = false;
            slot.pathStatus = NavMeshPathStatus::PathInvalid;
        }
        // A stopped agent keeps its mode and path until it is released. The crowd found no new
        // corners for a held agent, so those are worked out again.
        if (!agent.isStopped) Evaluate(slot, !slot.held);
        // Comes after Evaluate, because arriving or planning can still move the agent or change
        // its velocity.
        WriteTransform(slot, dt, true);
        slot.held = false;
    }
}

}  // namespace engine
