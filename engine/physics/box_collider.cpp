/*
 * Places the box in the world: the centre offset is scaled before it is turned, and the scaled
 * size is halved into extents.
 */
#include "engine/physics/box_collider.h"

namespace engine {

physics_detail::WorldShape BoxCollider::ComputeShape(const Vector3& position, const Quaternion& rotation,
                                                     const Vector3& scale) const {
    const Vector3 worldCenter = position + rotation * Vector3::Scale(scale, center.get());
    return physics_detail::WorldShape::Box(worldCenter, rotation, Vector3::Scale(size.get(), scale) * 0.5f);
}

}  // namespace engine
