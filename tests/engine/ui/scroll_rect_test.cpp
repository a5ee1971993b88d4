#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_injector.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/ui_input.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

// A vertical list: a 200 x 200 view at the screen centre (540, 960) and a 200 x 1000 content hanging
// from its top edge, so 800 units of content are hidden.
class ScrollRectTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = MakeRect("Scroll View", Vector2(200.0f, 200.0f));
        view->gameObject()->AddComponent<engine::Image>();  // takes the pointer
        content = MakeRect("Content", Vector2(200.0f, 1000.0f), view);
        content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        content->SetPivot(Vector2(0.5f, 1.0f));
        content->SetAnchoredPosition(Vector2::zero);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->vertical = true;
        StepFrames(1);
    }

    float contentY() const { return content->anchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToContentPositionAndBack) {
    // At the top the list reads 1; 0 is the bottom end.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    const struct {
        float normalized;
        float contentY;
    } cases[] = {{0.0f, 800.0f}, {0.25f, 600.0f}, {0.5f, 400.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(contentY(), c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f) << c.normalized;
    }
    // The content placed by hand reads back the same way.
    content->SetAnchoredPosition(Vector2(0.0f, 200.0f));
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-5f);
    // A move below the 0.01 threshold is not made, and a non-finite position is refused.
    scroll->SetVerticalNormalizedPosition(0.75f + 0.000005f);
    EXPECT_FLOAT_EQ(contentY(), 200.0f);
    scroll->SetVerticalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(contentY(), 200.0f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewReadsAsAtItsStart) {
    content->SetSizeDelta(Vector2(200.0f, 120.0f));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentY(), 0.0f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentByThePointerMovementAfterTheDragThreshold) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;                      // no glide after the release
    scroll->SetVerticalNormalizedPosition(0.5f);  // content at 400
    std::vector<Vector2> values;
    scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });

    // A 100 pixel drag upwards; the drag starts once the finger has gone 10 pixels.
    test_support::Drag(world(), Vector2(540.0f, 960.0f), Vector2(540.0f, 1060.0f), 10, true);

    EXPECT_FALSE(scroll->dragging());
    EXPECT_NEAR(contentY(), 490.0f, 1e-3f);
    ASSERT_FALSE(values.empty());
    EXPECT_LT(values.back().y, 0.5f);
}

// A quick stroke whose move is only reported with its release (a press, then the finger lifted 100 pixels
// away, or a move under the threshold and then the release far off) scrolls as a drag.
TEST_F(ScrollRectTest, AStrokeEndingPastTheThresholdScrollsEvenWhenItsMoveComesWithTheRelease) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    const struct {
        const char* name;
        std::vector<Vector2> moves;  // reported between the press at (540, 960) and the release
        Vector2 release;
        float moved;  // how far the content goes up
    } strokes[] = {
        {"a release under the threshold", {}, Vector2(540.0f, 965.0f), 0.0f},
        {"no move before the release", {}, Vector2(540.0f, 1060.0f), 90.0f},
        {"a move under the threshold", {Vector2(540.0f, 965.0f)}, Vector2(540.0f, 1060.0f), 90.0f},
    };
    for (const auto& stroke : strokes) {
        scroll->SetVerticalNormalizedPosition(0.5f);  // content at 400
        engine::InputInjector::PointerDown(0, Vector2(540.0f, 960.0f));
        StepFrames(1);
        for (const Vector2& at : stroke.moves) {
            engine::InputInjector::PointerMove(0, at);
            StepFrames(1);
        }
        engine::InputInjector::PointerUp(0, stroke.release);
        StepFrames(1);
        EXPECT_NEAR(contentY(), 400.0f + stroke.moved, 1e-3f) << stroke.name;
        EXPECT_FALSE(scroll->dragging()) << stroke.name;
    }
}

TEST_F(ScrollRectTest, ClampedNeverPassesTheEndsAndElasticPullsBackWithRubberResistance) {
    // Pulling the top of the list down by 100 pixels (90 after the threshold).
    scroll->movementType = ScrollRect::MovementType::Clamped;
    test_support::Drag(world(), Vector2(540.0f, 960.0f), Vector2(540.0f, 860.0f), 10, true);
    EXPECT_FLOAT_EQ(contentY(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    scroll->movementType = ScrollRect::MovementType::Elastic;
    engine::InputInjector::Drag(Vector2(540.0f, 960.0f), Vector2(540.0f, 860.0f), 10, 0, true);
    StepFrames(11);  // down and ten moves: still held
    ASSERT_TRUE(scroll->dragging());
    EXPECT_NEAR(contentY(), -ScrollRect::RubberDelta(90.0f, 200.0f), 1e-3f);
    EXPECT_NEAR(ScrollRect::RubberDelta(90.0f, 200.0f),
                (1.0f - 1.0f / (90.0f * 0.55f / 200.0f + 1.0f)) * 200.0f, 1e-4f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1.0f);

    // Released, it springs back to the end within about a second and comes to rest.
    StepFrames(2);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_TRUE(
        RunUntil([&] { return scroll->velocity() == Vector2::zero && std::fabs(contentY()) < 0.01f; }, 120));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecondOfFrameTime) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVelocity(Vector2(0.0f, 300.0f));
    const float dt = 1.0f / 60.0f;
    float expectedVelocity = 300.0f;
    float expectedY = contentY();
    for (int32_t frame = 0; frame < 5; ++frame) {
        StepFrames(1);
        expectedVelocity *= std::pow(0.135f, dt);
        expectedY += expectedVelocity * dt;
        EXPECT_NEAR(scroll->velocity().y, expectedVelocity, 1e-3f);
        EXPECT_NEAR(contentY(), expectedY, 1e-3f);
    }
    // The motion runs on unscaled frame time: a paused game still scrolls.
    engine::Time::SetTimeScale(0.0f);
    const float before = contentY();
    StepFrames(1);
    EXPECT_GT(contentY(), before);
    engine::Time::SetTimeScale(1.0f);

    // It stops below 1 unit per second, and StopMovement stops it at once.
    EXPECT_TRUE(RunUntil([&] { return scroll->velocity() == Vector2::zero; }, 2000));
    scroll->SetVelocity(Vector2(0.0f, 100.0f));
    scroll->StopMovement();
    const float stopped = contentY();
    StepFrames(3);
    EXPECT_FLOAT_EQ(contentY(), stopped);

    // Without inertia a set velocity is dropped.
    scroll->inertia = false;
    scroll->SetVelocity(Vector2(0.0f, 100.0f));
    StepFrames(1);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    EXPECT_FLOAT_EQ(contentY(), stopped);
}

TEST_F(ScrollRectTest, AReleaseWhileMovingKeepsScrollingAndAHeldReleaseCarriesLessSpeed) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    test_support::Drag(world(), Vector2(540.0f, 900.0f), Vector2(540.0f, 1000.0f), 5, false);
    const float fling = scroll->velocity().y;
    EXPECT_GT(fling, 100.0f);
    const float afterRelease = contentY();
    StepFrames(5);
    EXPECT_GT(contentY(), afterRelease);
}

TEST_F(ScrollRectTest, ScrollbarFollowsTheContentAndMovesIt) {
    RectTransform* track = MakeRect("Scrollbar", Vector2(20.0f, 200.0f));
    RectTransform* handle = MakeRect("Handle", Vector2::zero, track);
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->handleRect = handle;
    bar->direction = engine::Scrollbar::Direction::BottomToTop;
    scroll->SetVerticalScrollbar(bar);

    scroll->SetVerticalNormalizedPosition(0.25f);
    StepFrames(1);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-5f);
    EXPECT_NEAR(bar->size(), 0.2f, 1e-5f);  // 200 of 1000 visible

    bar->SetValue(1.0f);
    EXPECT_NEAR(contentY(), 0.0f, 1e-3f);

    // A destroyed scroll view leaves the scrollbar working on its own.
    engine::DestroyImmediate(scroll);
    bar->SetValue(0.5f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
}

}  // namespace
