#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis (`direction` 0 = X, 1 = Y, 2 = Z) around `center`: `height` is the
// whole length including the two half-spheres. The world height is height times the absolute scale of
// that axis; the world radius is radius times the larger absolute scale of the other two axes. A
// height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    ColliderSetting<float> radius{this, 0.5f};
    ColliderSetting<float> height{this, 2.0f};
    ColliderSetting<int32_t> direction{this, 1};

protected:
    physics_detail::WorldShape ComputeShape(const Vector3& position, const Quaternion& rotation,
                                            const Vector3& scale) const override;
};

}  // namespace engine
