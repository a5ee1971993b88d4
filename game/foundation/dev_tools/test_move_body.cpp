#include "game/foundation/dev_tools/test_move_body.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void TestMove::Awake() {
    engine::Application::SetTargetFrameRate(60);
}

void TestMove::Update() {
    if (!isFixed) Step(engine::Time::deltaTime(), false);
}

void TestMove::FixedUpdate() {
    if (isFixed) Step(engine::Time::deltaTime(), true);
}

void TestMove::test() {
    isFixed = !isFixed;
    if (TestCam_pts* cam = testcam.get()) cam->isfixupdate = !cam->isfixupdate;
}

void TestMove::test_chraracter() {
    isChara = !isChara;
}

float TestMove::Heading(float z) {
    // A leg ends on arrival, give or take the rounding of the steps that led there.
    constexpr float kArrived = 1e-4f;
    if (!flag && z >= kFarZ - kArrived) flag = true;
    if (flag && z <= kNearZ + kArrived) flag = false;
    return flag ? kNearZ : kFarZ;
}

void TestMove::StopBody() {
    if (engine::Rigidbody* body = rb.get()) body->velocity = engine::Vector3::zero;
}

void TestMove::Step(float seconds, bool fixedStep) {
    const float z = transform()->position().z;
    const float goal = Heading(z);
    // Never past the end it heads for, so each leg ends exactly at 0 or 18.
    const float dz =
        std::fabs(goal - z) <= kSpeed * seconds ? goal - z : std::copysign(kSpeed * seconds, goal - z);
    const engine::Vector3 motion(0.0f, 0.0f, dz);
    if (isChara) {
        if (engine::CharacterController* chara = controller.get()) {
            StopBody();
            chara->Move(motion);
            return;
        }
    }
    engine::Rigidbody* body = rb.get();
    if (!fixedStep && body) {
        // The body walks at the speed during the physics steps; the ends are checked each frame.
        body->velocity = engine::Vector3(0.0f, 0.0f, goal > z ? kSpeed : -kSpeed);
        return;
    }
    StopBody();
    transform()->Translate(motion, engine::Space::World);
}
