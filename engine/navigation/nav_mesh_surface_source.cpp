/*
 * Hands a walkable box to a build as eight world-space corners with its area index, and stays
 * listed with the navigation system while enabled.
 */
#include "engine/navigation/nav_mesh_surface_source.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

void NavMeshSurfaceSource::AppendTo(NavMeshBuildInput& input) const {
    const Transform* t = transform();
    const Vector3 half = size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int32_t i = 0; i < 8; ++i) {
        // Each corner is transformed on its own, which keeps the object's rotation and uneven
        // scale; the bits of i pick the signs.
        const Vector3 local = center + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                               (i & 4) ? half.z : -half.z);
        corners[static_cast<size_t>(i)] = t->TransformPoint(local);
    }
    input.AddBoxCorners(corners, true, area);
}

void NavMeshSurfaceSource::OnEnable() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<NavigationSystem>().AddSurfaceSource(*this);
}

void NavMeshSurfaceSource::OnDisable() {
    if (NavigationSystem* system = NavigationSystem::Find()) system->RemoveSurfaceSource(*this);
}

}  // namespace engine
