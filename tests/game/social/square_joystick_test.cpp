// The plaza's walking stick: its dead zone, the knob's clamp, the world direction through the camera
// pivot, the release, and the same through the window's pointer path.
#include "game/social/plaza/square_joystick.h"

#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "engine/math/quaternion.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kRadius = 100.0f;
// The screen centre, where the stick's base stands.
const Vector2 kCentre(540.0f, 960.0f);

// A stick of radius 100 at the screen centre over a full-screen touch area, built as the plaza scene
// builds it: wired while inactive, then woken.
class SquareJoystickTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::RectTransform* area = MakeRect("Square Joystick", Vector2(1080.0f, 1920.0f));
        area->gameObject()->SetActive(false);
        area->gameObject()->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        stick = area->gameObject()->AddComponent<SquareJoystick>();
        stick->joystick = MakeRect("Stick", Vector2(2.0f * kRadius, 2.0f * kRadius), area);
        stick->background =
            MakeRect("Background", Vector2(2.0f * kRadius, 2.0f * kRadius), stick->joystick.get());
        stick->handle = MakeRect("Handle", Vector2(80.0f, 80.0f), stick->joystick.get());
        stick->joystick->gameObject()->SetActive(false);
        stick->guideJoystick = MakeRect("Guide", Vector2(2.0f * kRadius, 2.0f * kRadius), area)->gameObject();
        pivot = engine::GameObject::Create("Cam Pivot")->transform();
        stick->camPivot = pivot;
        area->gameObject()->SetActive(true);
        StepFrames(1);
    }

    SquareJoystick* stick = nullptr;
    engine::Transform* pivot = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SquareJoystickTest, TheDeadZoneIsAThirdOfTheBaseAndTheKnobStopsAtItsEdge) {
    EXPECT_FLOAT_EQ(stick->radius, kRadius);
    EXPECT_FLOAT_EQ(stick->handleDis, 33.0f);
    const struct {
        float distance;
        bool drags;
        float knob;  // the knob's distance from the centre
    } cases[] = {{20.0f, false, 20.0f},
                 {32.9f, false, 32.9f},
                 {33.0f, true, 33.0f},
                 {80.0f, true, 80.0f},
                 {250.0f, true, kRadius}};
    for (const auto& c : cases) {
        stick->Press();
        stick->Drag(Vector2(0.6f * c.distance, -0.8f * c.distance));
        EXPECT_EQ(stick->isDrag, c.drags) << c.distance;
        EXPECT_NEAR(stick->handle->anchoredPosition().magnitude(), c.knob, 1e-3f) << c.distance;
        EXPECT_NEAR(stick->dir.x, 0.6f, 1e-4f) << c.distance;
        EXPECT_NEAR(stick->dir.y, -0.8f, 1e-4f) << c.distance;
        stick->EndDrag();
    }
}

TEST_F(SquareJoystickTest, TheWalkingDirectionFollowsTheCameraPivot) {
    const struct {
        float yaw;  // the pivot's turn about the vertical, degrees
        Vector2 knob;
        Vector3 moveDir;
    } cases[] = {
        {0.0f, Vector2(0.0f, 60.0f), Vector3(0.0f, 0.0f, 1.0f)},   // up walks away from the camera
        {0.0f, Vector2(60.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)},   // right walks right
        {90.0f, Vector2(0.0f, 60.0f), Vector3(1.0f, 0.0f, 0.0f)},  // the camera turned right
        {90.0f, Vector2(60.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)},
        {180.0f, Vector2(0.0f, -60.0f), Vector3(0.0f, 0.0f, 1.0f)},
    };
    for (const auto& c : cases) {
        pivot->SetRotation(engine::Quaternion::Euler(0.0f, c.yaw, 0.0f));
        stick->Press();
        stick->Drag(c.knob);
        SCOPED_TRACE(c.yaw);
        ExpectNear(stick->moveDir, c.moveDir);
        stick->EndDrag();
    }
}

TEST_F(SquareJoystickTest, PastTheDeadZoneTheStickWalksUntilReleaseAndKeepsItsLastDirection) {
    // Nothing moves before a press.
    stick->Drag(Vector2(0.0f, 90.0f));
    EXPECT_FALSE(stick->isDrag);
    stick->Press();
    EXPECT_TRUE(stick->joystick->gameObject()->activeSelf());
    EXPECT_FALSE(stick->guideJoystick->activeSelf());
    stick->Drag(Vector2(0.0f, 50.0f));
    ASSERT_TRUE(stick->isDrag);
    // Back near the centre: still walking, towards the knob's new side.
    stick->Drag(Vector2(5.0f, 0.0f));
    EXPECT_TRUE(stick->isDrag);
    ExpectNear(stick->moveDir, Vector3(1.0f, 0.0f, 0.0f));
    stick->EndDrag();
    EXPECT_FALSE(stick->isTouch);
    EXPECT_FALSE(stick->isDrag);
    EXPECT_EQ(stick->dir, Vector3::zero);
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2::zero);
    EXPECT_EQ(stick->joystick->anchoredPosition3D(), stick->originPos);
    EXPECT_FALSE(stick->joystick->gameObject()->activeSelf());
    EXPECT_TRUE(stick->guideJoystick->activeSelf());
    // The direction is kept for whoever reads it after the release.
    ExpectNear(stick->moveDir, Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(SquareJoystickTest, APointerDragOnTheAreaMovesTheKnobAndTheLiftReleasesIt) {
    // The stick's base stands where the test built it: the drag is measured from the base's centre.
    stick->joystick->SetAnchoredPosition(Vector2::zero);
    engine::InputInjector::PointerDown(0, kCentre);
    StepFrames(1);
    EXPECT_TRUE(stick->isTouch);
    for (int32_t i = 1; i <= 5; ++i) {
        engine::InputInjector::PointerMove(0, kCentre + Vector2(0.0f, 30.0f * static_cast<float>(i)));
        StepFrames(1);
    }
    EXPECT_TRUE(stick->isTouch);
    EXPECT_TRUE(stick->isDrag);
    EXPECT_NEAR(stick->handle->anchoredPosition().y, kRadius, 1e-3f);
    ExpectNear(stick->moveDir, Vector3(0.0f, 0.0f, 1.0f));
    engine::InputInjector::PointerUp(0, kCentre + Vector2(0.0f, 150.0f));
    StepFrames(1);
    EXPECT_FALSE(stick->isTouch);
    EXPECT_FALSE(stick->isDrag);
}

}  // namespace
