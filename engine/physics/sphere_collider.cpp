/*
 * Places the sphere in the world from its local center and radius.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

physics_detail::WorldShape SphereCollider::ComputeShape(const Vector3& position, const Quaternion& rotation,
                                                        const Vector3& scale) const {
    // A sphere must stay round, so the largest absolute scale counts: (1, -3, 2) turns radius 0.5
    // into 1.5.
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 worldCenter = position + rotation * Vector3::Scale(scale, center.get());
    return physics_detail::WorldShape::Sphere(worldCenter, std::fabs(radius.get()) * s);
}

}  // namespace engine
