#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

// Keeps its object on the floor (height 0.01) under a moving object, after every other per-frame update.
class BulletShadow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> bullet;
    engine::Vector3 desPos;

protected:
    void LateUpdate() override;
};
