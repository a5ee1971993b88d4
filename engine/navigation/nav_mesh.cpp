/*
 * Forwards the static calls to the current engine's NavigationSystem and holds no navigation state
 * of its own. The system is reached in two ways, through System() or through
 * NavigationSystem::Find(), and either can give null. A call then does nothing or answers with a
 * fallback: false, an empty input, default settings, an empty error or a cost of 1. Queries reset
 * the caller's result before the lookup, so a failed lookup leaves no data from an earlier call in
 * it.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/engine.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {

// Turns the engine's reference into a pointer, so that "no engine" becomes a null that callers can
// test in one expression.
NavigationSystem* System() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->System<NavigationSystem>() : nullptr;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int32_t areaMask) {
    hit = NavMeshHit{};
    NavigationSystem* system = System();
    return system && system->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int32_t areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    NavigationSystem* system = System();
    return system && system->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int32_t areaMask) {
    // With no engine this returns false, as a clear way does, but hit then keeps its defaults and
    // does not hold the target.
    hit = NavMeshHit{};
    NavigationSystem* system = System();
    return system && system->Raycast(sourcePosition, targetPosition, hit, areaMask);
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int32_t areaMask) {
    hit = NavMeshHit{};
    NavigationSystem* system = System();
    return system && system->FindClosestEdge(sourcePosition, hit, areaMask);
}

bool NavMesh::BuildFromScene() {
    NavigationSystem* system = System();
    return system && system->BuildFromScene();
}

bool NavMesh::Build(const NavMeshBuildInput& input) {
    NavigationSystem* system = System();
    return system && system->Build(input);
}

NavMeshBuildInput NavMesh::CollectSceneGeometry() {
    NavigationSystem* system = System();
    return system ? system->CollectSceneInput() : NavMeshBuildInput{};
}

const NavMeshBuildSettings& NavMesh::buildSettings() {
    // Static because the method returns a reference: the fallback has to outlive the call.
    static const NavMeshBuildSettings kDefaults;
    NavigationSystem* system = System();
    return system ? system->buildSettings() : kDefaults;
}

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) {
    if (NavigationSystem* system = System()) system->SetBuildSettings(settings);
}

void NavMesh::RemoveAllNavMeshData() {
    if (NavigationSystem* system = NavigationSystem::Find()) system->RemoveAllNavMeshData();
}

bool NavMesh::hasNavMesh() {
    NavigationSystem* system = NavigationSystem::Find();
    return system && system->hasNavMesh();
}

const std::string& NavMesh::lastError() {
    static const std::string kNone;
    NavigationSystem* system = NavigationSystem::Find();
    return system ? system->lastError() : kNone;
}

void NavMesh::SetAreaCost(int32_t area, float cost) {
    if (NavigationSystem* system = System()) system->SetAreaCost(area, cost);
}

float NavMesh::GetAreaCost(int32_t area) {
    NavigationSystem* system = NavigationSystem::Find();
    // Without a system the cost is the default of 1, which leaves a distance multiplied by it
    // unchanged.
    return system ? system->GetAreaCost(area) : 1.0f;
}

}  // namespace engine
