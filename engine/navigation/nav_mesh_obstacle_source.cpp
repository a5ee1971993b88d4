/*
 * Writes a fixed obstacle into a build input as a non-walkable world-space shape, either eight box
 * corners or a cylinder, and stays registered with the navigation system while enabled.
 * Registering does not start a build; the shape is read when a build collects its input.
 */
#include "engine/navigation/nav_mesh_obstacle_source.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

void NavMeshObstacleSource::AppendTo(NavMeshBuildInput& input) const {
    const Transform* t = transform();
    if (shape == NavMeshObstacleShape::Box) {
        const Vector3 half = size * 0.5f;
        std::array<Vector3, 8> corners;
        for (int32_t i = 0; i < 8; ++i) {
            const Vector3 local = center + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                   (i & 4) ? half.z : -half.z);
            corners[static_cast<size_t>(i)] = t->TransformPoint(local);
        }
        input.AddBoxCorners(corners, false);
        return;
    }
    const Vector3 scale = t->lossyScale();
    // The cylinder stays round, so the larger horizontal scale wins: radius 0.5 under scale (2, 1,
    // 3) gives 1.5.
    const float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    input.AddCylinder(t->TransformPoint(center), r, std::fabs(height * scale.y), false);
}

void NavMeshObstacleSource::OnEnable() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<NavigationSystem>().AddObstacleSource(*this);
}

void NavMeshObstacleSource::OnDisable() {
    if (NavigationSystem* system = NavigationSystem::Find()) system->RemoveObstacleSource(*this);
}

}  // namespace engine
