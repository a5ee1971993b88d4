#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Keeps an effect on the ground under the object it follows: every physics step, while enabled, the
// effect stands at the root's x and z, 0.2 above the ground. Without a root it stays where it is.
class PlayerEffectPos : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rootTransform;
    engine::Vector3 calcVec;

    void SetRoot(engine::Transform* root) { rootTransform = root; }

protected:
    void FixedUpdate() override;
};
