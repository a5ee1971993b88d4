#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center`, turned with its object; its world size is size times the scale.
class BoxCollider : public Collider {
public:
    ColliderSetting<Vector3> size{this, Vector3::one};

protected:
    physics_detail::WorldShape ComputeShape(const Vector3& position, const Quaternion& rotation,
                                            const Vector3& scale) const override;
};

}  // namespace engine
