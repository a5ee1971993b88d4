/*
 * Reduces a capsule to the two end points of its core segment plus a radius, all in world space,
 * for the pose and scale that the Collider base passes in.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

physics_detail::WorldShape CapsuleCollider::ComputeShape(const Vector3& position, const Quaternion& rotation,
                                                         const Vector3& scale) const {
    const Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    const int32_t axis = std::clamp<int32_t>(direction.get(), 0, 2);
    float axisScale = s.y;
    float sideScale = std::max(s.x, s.z);
    Vector3 localAxis = Vector3::up;
    if (axis == 0) {
        axisScale = s.x;
        sideScale = std::max(s.y, s.z);
        localAxis = Vector3::right;
    } else if (axis == 2) {
        axisScale = s.z;
        sideScale = std::max(s.x, s.y);
        localAxis = Vector3::forward;
    }
    const float worldRadius = std::fabs(radius.get()) * sideScale;
    // Half the distance between the two sphere centers: with height 2, radius 0.5 and scale 1 it
    // is 2 * 1 * 0.5 - 0.5 = 0.5. Without the clamp a short capsule would get a negative length
    // and swapped ends.
    const float halfCore = std::max(0.0f, std::fabs(height.get()) * axisScale * 0.5f - worldRadius);
    // The offset uses the signed scale, unlike the sizes, so a mirrored object mirrors its center
    // as well.
    const Vector3 worldCenter = position + rotation * Vector3::Scale(scale, center.get());
    const Vector3 worldAxis = rotation * localAxis;
    return physics_detail::WorldShape::Capsule(worldCenter - worldAxis * halfCore,
                                               worldCenter + worldAxis * halfCore, worldRadius);
}

}  // namespace engine
