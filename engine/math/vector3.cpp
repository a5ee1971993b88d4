/*
 * Moves a point towards a target like a damped spring, carrying the velocity from one step to the
 * next in the caller's currentVelocity.
 */
#include "engine/math/vector3.h"

namespace engine {

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negated test so that a NaN deltaTime also returns here, with currentVelocity
    // untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // With smoothTime 0.5 and deltaTime 0.25, omega is 4 and x is 1, so decay is 1 / 2.715, about
    // 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 limitedTarget = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;

    // Stop at the target rather than overshoot it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Vector3::zero;
    }
    return output;
}

}  // namespace engine
