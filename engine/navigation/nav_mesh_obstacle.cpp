/*
 * Turns an obstacle's local shape and its transform into a world-space volume, a convex ground
 * footprint with a height range, and registers the obstacle with the navigation system while it is
 * enabled. The volume is worked out afresh on each call, so two results can be compared to see
 * whether the obstacle changed.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {
constexpr int32_t kCircleSides = 16;
}  // namespace

Vector3 NavMeshObstacle::WorldCenter() const {
    return transform()->TransformPoint(center);
}

NavMeshVolume NavMeshObstacle::WorldVolume() const {
    NavMeshVolume volume;
    volume.area = kNavMeshNotWalkable;
    const Transform* t = transform();
    if (shape == NavMeshObstacleShape::Box) {
        const Vector3 half = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
        std::vector<Vector2> points;
        // Bits 0, 1 and 2 of i choose the sign on x, y and z: i = 5 is (+x, -y, +z).
        for (int32_t i = 0; i < 8; ++i) {
            const Vector3 local = center + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                   (i & 4) ? half.z : -half.z);
            const Vector3 corner = t->TransformPoint(local);
            points.emplace_back(corner.x, corner.z);
            volume.minY = i == 0 ? corner.y : std::min(volume.minY, corner.y);
            volume.maxY = i == 0 ? corner.y : std::max(volume.maxY, corner.y);
        }
        // A tilted box can project to a hexagon, so the footprint is the hull of all eight
        // corners.
        volume.footprint = ConvexHull2D(std::move(points));
        return volume;
    }
    const Vector3 scale = t->lossyScale();
    const Vector3 middle = WorldCenter();
    const float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    const float h = std::max(std::fabs(height) * std::fabs(scale.y), r * 2.0f);
    // Corners lie outside the circle so that the edges touch it instead of cutting into it: r = 1
    // puts them at about 1.02.
    const float outer = r / std::cos(Mathf::PI / kCircleSides);
    for (int32_t i = 0; i < kCircleSides; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSides;
        volume.footprint.emplace_back(middle.x + std::cos(angle) * outer, middle.z + std::sin(angle) * outer);
    }
    volume.minY = middle.y - h * 0.5f;
    volume.maxY = middle.y + h * 0.5f;
    return volume;
}

void NavMeshObstacle::OnEnable() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<NavigationSystem>().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationSystem* system = NavigationSystem::Find()) system->RemoveObstacle(*this);
}

}  // namespace engine
