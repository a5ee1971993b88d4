#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center`. Its world radius is radius times the largest absolute scale component.
class SphereCollider : public Collider {
public:
    ColliderSetting<float> radius{this, 0.5f};

protected:
    physics_detail::WorldShape ComputeShape(const Vector3& position, const Quaternion& rotation,
                                            const Vector3& scale) const override;
};

}  // namespace engine
