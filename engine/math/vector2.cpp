/*
 * Eases a 2D point towards a target one step per call, with the velocity carried between calls in
 * the caller's variable.
 */
#include "engine/math/vector2.h"

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x); it stays between 0 and 1 for positive x, so long steps remain stable.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // A far target is replaced by a nearer one, which caps the speed.
    const Vector2 limitedTarget = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = limitedTarget + (change + temp) * decay;

    // Stop at the target rather than overshoot it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Vector2::zero;
    }
    return output;
}

}  // namespace engine
