#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// Inverse kinematics for an animated model: looks at `lookObj` and puts the left hand on `rightHandObj`
// while `ikActive`. The goals are worked out in each inverse-kinematics pass of the animation.
class IKContoller : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    bool ikActive = false;
    engine::Ref<engine::Transform> rightHandObj;
    engine::Ref<engine::Transform> lookObj;

    // The goal weights of the last pass: look, left-hand position and rotation.
    float lookWeight = 0.0f;
    float leftHandPositionWeight = 0.0f;
    float leftHandRotationWeight = 0.0f;

    // One inverse-kinematics pass.
    void OnAnimatorIK(int layerIndex);

protected:
    void Start() override;
};
