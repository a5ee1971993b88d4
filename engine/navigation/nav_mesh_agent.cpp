/*
 * Ties the component to the crowd: enabling adds it, disabling removes it, and the calls in
 * between are forwarded with the agent itself as the key. The link is crowdSlot_, which this code
 * only resets to -1; the crowd, a friend class, can give it another value. While it is negative,
 * or no navigation system exists, actions are dropped and state reads give neutral answers.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {

// The slot is tested before the system is looked up, so an agent outside the crowd gets null even
// while a crowd exists, and its callers take their fallbacks.
CrowdSimulation* CrowdOf(int32_t slot) {
    if (slot < 0) return nullptr;
    NavigationSystem* system = NavigationSystem::Find();
    return system ? &system->crowd() : nullptr;
}

}  // namespace

void NavMeshAgent::OnEnable() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<NavigationSystem>().crowd().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // The slot is cleared after the removal, so it is still set while RemoveAgent runs, and
    // outside the condition, so it is cleared even when the system is already gone.
    if (NavigationSystem* system = NavigationSystem::Find()) system->crowd().RemoveAgent(*this);
    crowdSlot_ = -1;
}

bool NavMeshAgent::isOnNavMesh() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd && crowd->IsOnMesh(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd && crowd->SetDestination(*this, target);
}

Vector3 NavMeshAgent::destination() const {
    if (const CrowdSimulation* crowd = CrowdOf(crowdSlot_)) {
        // An empty optional means no destination. The fall-through to nextPosition() also serves
        // an agent outside the crowd, which reports its transform's position.
        if (auto target = crowd->Destination(*this)) return *target;
    }
    return nextPosition();
}

bool NavMeshAgent::hasPath() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd && crowd->HasPath(*this);
}

bool NavMeshAgent::pathPending() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd && crowd->PathPending(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd ? crowd->PathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    // Infinity and not 0: a test such as remainingDistance() <= stoppingDistance would take 0 for
    // an arrival.
    return crowd ? crowd->RemainingDistance(*this) : Mathf::Infinity;
}

Vector3 NavMeshAgent::velocity() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd ? crowd->Velocity(*this) : Vector3::zero;
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    // Outside the crowd the velocity is dropped, not stored for the next time the agent is
    // enabled.
    if (CrowdSimulation* crowd = CrowdOf(crowdSlot_)) crowd->SetVelocity(*this, velocity);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd ? crowd->DesiredVelocity(*this) : Vector3::zero;
}

Vector3 NavMeshAgent::nextPosition() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd ? crowd->NextPosition(*this) : transform()->position();
}

Vector3 NavMeshAgent::steeringTarget() const {
    const CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd ? crowd->SteeringTarget(*this) : transform()->position();
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath result;
    if (const CrowdSimulation* crowd = CrowdOf(crowdSlot_)) crowd->GetPath(*this, result);
    return result;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    CrowdSimulation* crowd = CrowdOf(crowdSlot_);
    return crowd && crowd->Warp(*this, position);
}

void NavMeshAgent::ResetPath() {
    if (CrowdSimulation* crowd = CrowdOf(crowdSlot_)) crowd->ResetPath(*this);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (CrowdSimulation* crowd = CrowdOf(crowdSlot_)) crowd->Move(*this, offset);
}

}  // namespace engine
