/*
 * Eases the camera by a share of the remaining way, in whichever of the two update callbacks
 * isfixupdate selects.
 */
#include "game/foundation/dev_tools/test_cam_pts.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"

void TestCam_pts::Awake() {
    if (!my_t) my_t = engine::Ref<engine::Transform>(transform());
}

float TestCam_pts::Fraction(float seconds, float rate) {
    // At rate 100 a frame of 0.01 s or longer gives 1, a jump straight to the target; at rate 10 a
    // step of 0.02 s gives 0.2.
    return engine::Mathf::Clamp(seconds * rate, 0.0f, 1.0f);
}

void TestCam_pts::LateUpdate() {
    if (!isfixupdate) Follow(FrameFraction(engine::Time::deltaTime()));
}

void TestCam_pts::FixedUpdate() {
    if (isfixupdate) Follow(FixedFraction(engine::Time::deltaTime()));
}

void TestCam_pts::Follow(float fraction) {
    engine::Transform* followed = follow_target.get();
    engine::Transform* moved = my_t.get();
    if (!followed || !moved) return;
    target_pos = engine::Vector3(0.0f, 50.0f, followed->position().z - 30.0f);
    moved->SetPosition(engine::Vector3::Lerp(moved->position(), target_pos, fraction));
}
