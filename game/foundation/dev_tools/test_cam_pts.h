#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Developer camera-follow test: eases its object towards a point 50 units up and 30 units behind the
// followed object, after each frame's updates or, with isfixupdate, once per physics step.
class TestCam_pts : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> follow_target;
    engine::Ref<engine::Transform> my_t;
    // The point it eases towards, recomputed at each move.
    engine::Vector3 target_pos;
    bool isfixupdate = false;

    // The share of the way it moves in one call, for a frame (or fixed step) of that length.
    static float FrameFraction(float seconds) { return Fraction(seconds, kFrameRate); }
    static float FixedFraction(float seconds) { return Fraction(seconds, kFixedRate); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    static constexpr float kFrameRate = 100.0f;
    static constexpr float kFixedRate = 10.0f;
    static float Fraction(float seconds, float rate);
    void Follow(float fraction);
};
