/*
 * Drives the developer test components through a simulated world, stepping frames of a fixed
 * length and comparing positions, texture offsets and material values with numbers worked out by
 * hand. The fixtures choose the frame time at construction, because the results depend on how
 * frames line up with the 0.02 s physics step. Components are wired after AddComponent and before
 * the first StepFrames, so their first update already sees the references. Expected values
 * therefore change if a frame time, a start position or the number of stepped frames changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "game/foundation/dev_tools/material_test.h"
#include "game/foundation/dev_tools/material_test_2.h"
#include "game/foundation/dev_tools/test.h"
#include "game/foundation/dev_tools/test_cam_pts.h"
#include "game/foundation/dev_tools/test_move_body.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vector3;

// One fixed step of 0.02 s per frame, so per-frame and per-step moves line up.
test_support::WorldOptions Frames(float seconds) {
    test_support::WorldOptions options;
    options.frameTime = seconds;
    return options;
}

TEST(TestCamPtsFraction, IsClampedPerFrameAndPerPhysicsStep) {
    struct Case {
        float seconds;
        float perFrame;
        float perStep;
    };
    // The per-frame fraction is seconds x 100 and the per-step fraction seconds x 10, both held
    // within 0 to 1. So 0.005 s gives 0.5 and 0.05, while 1/60 s would give 1.67 per frame and is
    // cut to 1. The negative time checks the lower bound.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f},  {0.001f, 0.1f, 0.01f}, {0.005f, 0.5f, 0.05f}, {1.0f / 60.0f, 1.0f, 1.0f / 6.0f},
        {0.02f, 1.0f, 0.2f}, {0.1f, 1.0f, 1.0f},    {0.5f, 1.0f, 1.0f},    {-0.1f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(TestCam_pts::FrameFraction(c.seconds), c.perFrame, 1e-6f);
        EXPECT_NEAR(TestCam_pts::FixedFraction(c.seconds), c.perStep, 1e-6f);
    }
}

class CameraFollowTest : public test_support::EngineTest {
protected:
    // At 0.002 s a frame covers only 0.2 of the way; from 0.01 s upwards the fraction is clamped
    // to 1 and the camera would jump to its goal in one frame, hiding the easing.
    CameraFollowTest() : EngineTest(Frames(0.002f)) {}

    void SetUp() override {
        followed = engine::GameObject::Create("Followed");
        // The three coordinates differ so that a mixed-up axis shows: the goal becomes (0, 50,
        // 10), which is 50 above the target and 30 behind it, and the target's x of 5 must not
        // appear in it.
        followed->transform()->SetPosition(Vector3(5, 0, 40));
        camera = engine::GameObject::Create("Camera");
        cam = camera->AddComponent<TestCam_pts>();
        cam->follow_target = followed->transform();
    }

    engine::GameObject* followed = nullptr;
    engine::GameObject* camera = nullptr;
    TestCam_pts* cam = nullptr;
};

TEST_F(CameraFollowTest, EasesTowardsAboveAndBehindTheTargetEachFrame) {
    // A 0.002 s frame moves a fifth of the way (0.002 x 100) after the frame's updates.
    StepFrames(1);
    // The camera starts at the origin, so the first frame gives y = 0.2 x 50 = 10 and z = 0.2 x 10
    // = 2.
    EXPECT_NEAR(camera->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().x, 0.0f, 1e-6f);
    EXPECT_EQ(cam->target_pos, Vector3(0, 50, 10));
    // Each frame leaves 0.8 of the remaining distance, so after 200 more the rest is far below the
    // tolerance.
    StepFrames(200);
    EXPECT_NEAR(camera->transform()->position().y, 50.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().z, 10.0f, 1e-3f);
}

TEST_F(CameraFollowTest, PerPhysicsStepMovesAFifthOfTheWayPerStepAndNotPerFrame) {
    cam->isfixupdate = true;
    // Nine frames of 0.002 s do not make a step of 0.02 s: nothing moves.
    StepFrames(9);
    EXPECT_EQ(camera->transform()->position(), Vector3::zero);
    StepFrames(1);  // the first step: 0.02 x 10 of the way
    EXPECT_NEAR(camera->transform()->position().y, 10.0f, 1e-3f);
    // Ten more frames make exactly one more step, which covers a fifth of the 40 units left: 10 +
    // 8 = 18.
    StepFrames(10);
    EXPECT_NEAR(camera->transform()->position().y, 18.0f, 1e-3f);
}

// A null target is a valid state: the component keeps running and leaves the camera where it is.
TEST_F(CameraFollowTest, WithoutATargetItStays) {
    cam->follow_target = nullptr;
    StepFrames(5);
    EXPECT_EQ(camera->transform()->position(), Vector3::zero);
}

class TestMoveTest : public test_support::EngineTest {
protected:
    // At 5 units per second a 0.02 s frame moves 0.1 units, so 18 units take 180 frames and a
    // round trip takes 360.
    TestMoveTest() : EngineTest(Frames(0.02f)) {}

    TestMove* Mover(const Vector3& at = Vector3(0, 1, 0)) {
        auto* object = engine::GameObject::Create("Mover");
        object->transform()->SetPosition(at);
        return object->AddComponent<TestMove>();
    }
    static float Z(const TestMove* m) { return m->transform()->position().z; }
};

TEST_F(TestMoveTest, WalksToEighteenAndBackAtFiveUnitsPerSecond) {
    // Set to another value first, so that the 60 read below can only come from adding the mover,
    // before any frame has run.
    engine::Application::SetTargetFrameRate(-1);
    TestMove* mover = Mover();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    float highest = 0.0f;
    float lowest = 0.0f;
    // 720 frames are two full round trips, so both turning points are passed more than once while
    // the extremes are recorded.
    for (int32_t frame = 1; frame <= 720; ++frame) {
        StepFrames(1);
        highest = std::max(highest, Z(mover));
        lowest = std::min(lowest, Z(mover));
        if (frame == 90) {
            EXPECT_NEAR(Z(mover), 9.0f, 1e-3f);
        }
        if (frame == 180) {
            EXPECT_NEAR(Z(mover), 18.0f, 1e-3f);
        }
        if (frame == 270) {
            EXPECT_NEAR(Z(mover), 9.0f, 1e-3f);
        }
        if (frame == 360) {
            EXPECT_NEAR(Z(mover), 0.0f, 1e-3f);
        }
        if (frame == 400) {
            EXPECT_NEAR(Z(mover), 4.0f, 1e-3f);  // and round again
        }
    }
    // The turn may not overshoot either end, beyond rounding; the sampled frames alone would miss
    // a brief excursion between them.
    EXPECT_LE(highest, 18.0f + 1e-4f);
    EXPECT_GE(lowest, -1e-4f);
    EXPECT_NEAR(mover->transform()->position().y, 1.0f, 1e-6f);
}

// Both methods flip a flag on each call. test() also passes the new step mode on to the camera, so
// that mover and camera keep moving in the same kind of update.
TEST_F(TestMoveTest, TogglesSwitchTheStepAndTheCameraAndTheController) {
    TestMove* mover = Mover();
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<TestCam_pts>();
    mover->testcam = cam;
    mover->test();
    EXPECT_TRUE(mover->isFixed);
    EXPECT_TRUE(cam->isfixupdate);
    mover->test();
    EXPECT_FALSE(mover->isFixed);
    EXPECT_FALSE(cam->isfixupdate);
    mover->test_chraracter();
    EXPECT_TRUE(mover->isChara);
    mover->test_chraracter();
    EXPECT_FALSE(mover->isChara);
    // Without a camera test the step still switches.
    mover->testcam = nullptr;
    mover->test();
    EXPECT_TRUE(mover->isFixed);
}

class TestMoveAt60Test : public test_support::EngineTest {
protected:
    // Frames of 1/60 s deliberately do not line up with steps of 0.02 s: 60 frames hold about 50
    // steps, so a mover that used the wrong delta time for its update would drift from the
    // expected speed.
    TestMoveAt60Test() : EngineTest(Frames(1.0f / 60.0f)) {}
};

TEST_F(TestMoveAt60Test, EveryWayOfMovingKeepsFiveUnitsPerSecond) {
    enum class Way { Frame, FixedStep, Body, Controller };
    for (Way way : {Way::Frame, Way::FixedStep, Way::Body, Way::Controller}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto* object = engine::GameObject::Create("Mover");
        auto* mover = object->AddComponent<TestMove>();
        if (way == Way::FixedStep) mover->isFixed = true;
        if (way == Way::Body) {
            auto* body = object->AddComponent<engine::Rigidbody>();
            // Without this the body would fall during the measured second.
            body->useGravity = false;
            mover->rb = body;
        }
        if (way == Way::Controller) {
            mover->controller = object->AddComponent<engine::CharacterController>();
            mover->isChara = true;
        }
        StepFrames(60);
        // One second at 5 units per second. The tolerance is just over one physics step of travel
        // (0.02 x 5 = 0.1), since a step may still be due when the last frame ends.
        EXPECT_NEAR(object->transform()->position().z, 5.0f, 0.11f);
        engine::Destroy(object);
        // Runs a frame after the destroy, so the old mover is gone before the next one starts at
        // the same place.
        StepFrames(1);
    }
}

TEST_F(TestMoveAt60Test, ThroughTheControllerAWallStopsIt) {
    auto* wall = engine::GameObject::Create("Wall");
    // The wall is 1 deep around z = 8.5, so its near face lies at 8.0 and the controller's centre
    // comes to rest 0.5 in front of it, at 7.5. Three seconds of free movement would reach 15,
    // well past the wall and still short of the turn at 18.
    wall->transform()->SetPosition(Vector3(0, 1, 8.5f));
    wall->AddComponent<engine::BoxCollider>()->size = Vector3(10, 4, 1);
    auto* object = engine::GameObject::Create("Mover");
    object->transform()->SetPosition(Vector3(0, 1, 0));
    auto* mover = object->AddComponent<TestMove>();
    auto* controller = object->AddComponent<engine::CharacterController>();
    mover->controller = controller;
    mover->isChara = true;
    StepSeconds(3.0f);
    EXPECT_NEAR(object->transform()->position().z, 7.5f, 0.02f);
    EXPECT_LE(object->transform()->position().z, 7.5f);
    // Through the transform instead it walks through.
    mover->test_chraracter();
    StepSeconds(1.0f);
    // One second from 7.5 leads to about 12.5, beyond the far face at 9.
    EXPECT_GT(object->transform()->position().z, 11.0f);
}

class MaterialTestTest : public test_support::EngineTest {};

TEST_F(MaterialTestTest, LaysOutTwentyFiveHundredCopiesWithTheirRimValues) {
    // Each copy gets its own renderer and a component already bound to it, so the values written
    // to one copy can be read back from that copy alone.
    engine::RegisterTemplate("Test/RimCube", [](engine::GameObject& root) {
        auto* mesh = root.AddComponent<engine::MeshRenderer>();
        mesh->SetSharedMaterial(std::make_shared<engine::Material>());
        root.AddComponent<Material_Test_2>()->mesh_test = mesh;
    });
    auto* origin = engine::GameObject::Create("Grid");
    // An origin away from zero shows that copies are placed relative to the grid object: x and z
    // count up from it and y is kept.
    origin->transform()->SetPosition(Vector3(10, 2, -5));
    origin->AddComponent<Material_Test>()->clone = engine::Resources::LoadPrefab("Test/RimCube");
    StepFrames(1);

    int32_t copies = 0;
    engine::GameObject* copy37 = nullptr;
    engine::GameObject* copyLast = nullptr;
    for (engine::GameObject* object : AllObjects()) {
        if (object->name != "RimCube(Clone)") continue;
        ++copies;
        const Vector3 p = object->transform()->position();
        // Column 3, row 7 lies at (10 + 3, 2, -5 + 7). The last copy, column 49 and row 49, lies
        // at (59, 2, 44).
        if (p == Vector3(13, 2, 2)) copy37 = object;
        if (p == Vector3(59, 2, 44)) copyLast = object;
    }
    EXPECT_EQ(copies, 2500);
    ASSERT_NE(copy37, nullptr);
    ASSERT_NE(copyLast, nullptr);
    const auto* mesh = copy37->GetComponent<engine::MeshRenderer>();
    EXPECT_NEAR(mesh->GetEffectiveFloat("_RimPower"), 1.57f, 1e-5f);  // n = 50 x 3 + 7
    const engine::Color rim = mesh->GetEffectiveColor("_RimColor");
    // Red is n / 2500, here 157 / 2500, and the rim power is n / 100. For the last copy n = 50 x
    // 49 + 49 = 2499, which gives 24.99 and 0.9996.
    EXPECT_NEAR(rim.r, 0.0628f, 1e-6f);
    EXPECT_EQ(rim.g, 1.0f);
    EXPECT_EQ(rim.b, 1.0f);
    EXPECT_EQ(rim.a, 1.0f);
    const auto* last = copyLast->GetComponent<engine::MeshRenderer>();
    EXPECT_NEAR(last->GetEffectiveFloat("_RimPower"), 24.99f, 1e-4f);
    EXPECT_NEAR(last->GetEffectiveColor("_RimColor").r, 0.9996f, 1e-5f);
    // The shared material is left untouched: the values sit in the property block.
    EXPECT_EQ(mesh->sharedMaterial()->changeCount(), 0);
}

TEST_F(MaterialTestTest, SettttValuesAndNoCloneDoesNothing) {
    auto* object = engine::GameObject::Create("One");
    auto* mesh = object->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* rim = object->AddComponent<Material_Test_2>();
    rim->Settttt(0);
    EXPECT_EQ(mesh->GetEffectiveFloat("_RimPower"), 0.0f);  // no renderer bound yet: only the block
    rim->mesh_test = mesh;
    rim->Settttt(2500);
    EXPECT_NEAR(mesh->GetEffectiveFloat("_RimPower"), 25.0f, 1e-5f);
    EXPECT_NEAR(mesh->GetEffectiveColor("_RimColor").r, 1.0f, 1e-6f);
    EXPECT_NEAR(rim->materialPropertyBlock.GetFloat("_RimPower"), 25.0f, 1e-5f);

    const size_t before = AllObjects().size();
    engine::GameObject::Create("Empty Grid")->AddComponent<Material_Test>();
    StepFrames(2);
    // Only the grid object itself was added: with no clone set, two frames create no copies.
    EXPECT_EQ(AllObjects().size(), before + 1);
}

class BeamTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterTemplate("Test/BeamStart", [](engine::GameObject&) {});
        engine::RegisterTemplate("Test/BeamEnd", [](engine::GameObject&) {});
        engine::RegisterTemplate("Test/BeamLine", [](engine::GameObject& root) {
            root.AddComponent<engine::LineRenderer>()->SetSharedMaterial(
                std::make_shared<engine::Material>());
        });
        auto* target = engine::GameObject::Create("Target");
        // Source and target are 12 apart along z; the texture scales expected below are that
        // length divided by the length scale.
        target->transform()->SetPosition(Vector3(0, 1, 12));
        auto* source = engine::GameObject::Create("Source");
        source->transform()->SetPosition(Vector3(0, 1, 0));
        beam = source->AddComponent<::Test>();
        beam->target = target->transform();
        beam->beamStartPrefab = engine::Resources::LoadPrefab("Test/BeamStart");
        beam->beamEndPrefab = engine::Resources::LoadPrefab("Test/BeamEnd");
        beam->beamLineRendererPrefab = engine::Resources::LoadPrefab("Test/BeamLine");
    }
    // Usable only after the first stepped frame, since the beam's line does not exist before then.
    std::shared_ptr<engine::Material> Material() { return beam->line->material(); }

    // The beam test class; spelled from the global scope, apart from the test framework's Test.
    ::Test* beam = nullptr;
};

TEST_F(BeamTest, StretchesTheTextureToTheBeamAndScrollsItEachFrame) {
    StepFrames(1);
    ASSERT_TRUE(beam->line);
    EXPECT_EQ(beam->line->GetPosition(0), Vector3(0, 1, 0));
    EXPECT_EQ(beam->line->GetPosition(1), Vector3(0, 1, 12));
    // The effects face each other.
    EXPECT_NEAR(beam->beamStart->transform()->forward().z, 1.0f, 1e-5f);
    EXPECT_NEAR(beam->beamEnd->transform()->forward().z, -1.0f, 1e-5f);
    EXPECT_EQ(Material()->mainTextureScale(), engine::Vector2(4.0f, 1.0f));  // 12 / 3
    const float before = Material()->mainTextureOffset().x;
    StepFrames(3);
    // Once per frame however short the repeat: 3 frames x 1/60 s x 8.
    EXPECT_NEAR(Material()->mainTextureOffset().x, before - 3.0f * 8.0f / 60.0f, 1e-4f);

    // Called directly, with no frame stepped, so line and texture must follow at once: a length of
    // 6 over the scale of 3 gives 2.
    beam->ShootBeamInDir(Vector3(0, 0, 0), Vector3(6, 0, 0));
    EXPECT_EQ(beam->line->GetPosition(1), Vector3(6, 0, 0));
    EXPECT_NEAR(Material()->mainTextureScale().x, 2.0f, 1e-6f);
}

TEST_F(BeamTest, ATimedUpdateUsesTheSettingsThenWaits) {
    StepFrames(1);
    beam->textureLengthScale = 6.0f;
    // Stops the repeating update, so that the new scale can only come from the coroutine started
    // next.
    beam->CancelInvoke();
    auto handle = beam->StartCoroutine(beam->tests(1.0f));
    EXPECT_NEAR(Material()->mainTextureScale().x, 2.0f, 1e-6f);  // at once: 12 / 6
    EXPECT_TRUE(handle.running());
    // Slightly longer than the 1 s wait, so the coroutine has passed it and finished.
    StepSeconds(1.1f);
    EXPECT_FALSE(handle.running());
}

}  // namespace
