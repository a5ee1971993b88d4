/*
 * Sets the goal weights on each pass: all zero while inactive, otherwise 1 for each bound target,
 * with an unbound one keeping its last weight.
 */
#include "game/castle/world/ik_contoller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

void IKContoller::Start() {
    animator = GetComponent<engine::Animator>();
}

void IKContoller::OnAnimatorIK(int layerIndex) {
    if (!animator) return;
    if (!ikActive) {
        lookWeight = 0.0f;
        leftHandPositionWeight = 0.0f;
        leftHandRotationWeight = 0.0f;
        return;
    }
    if (lookObj) lookWeight = 1.0f;
    if (rightHandObj) {
        leftHandPositionWeight = 1.0f;
        leftHandRotationWeight = 1.0f;
    }
}
