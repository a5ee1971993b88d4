#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/dev_tools/test_cam_pts.h"

// Developer movement test: walks its object back and forth along z between 0 and 18 at 5 units per
// second, once per frame or (isFixed) once per physics step, through the character controller (isChara)
// or else through the rigid body (per frame) or by moving the transform (per physics step).
class TestMove : public engine::Behaviour {
public:
    static constexpr float kSpeed = 5.0f;
    static constexpr float kFarZ = 18.0f;
    static constexpr float kNearZ = 0.0f;

    // True while it walks back towards z 0.
    bool flag = false;
    bool isFixed = false;
    bool isChara = false;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<TestCam_pts> testcam;

    // Switches between moving per frame and per physics step, and the camera test with it.
    void test();
    void test_chraracter();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Step(float seconds, bool fixedStep);
    // Turns round at either end; returns the z it heads for now.
    float Heading(float z);
    void StopBody();
};
