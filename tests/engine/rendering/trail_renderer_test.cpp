/*
 * Moves one object frame by frame and checks which points its trail keeps, how long they live and
 * how wide and coloured the trail is. The fixture builds a fresh object for each test, with a
 * trail lifetime of 0.5 s, which is 30 frames, and a least point distance of 0.1. The tests drive
 * it through Move and StepFrames, so the frame counts in them stand for point ages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/trail_renderer.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::TrailRenderer;
using engine::Vector3;

// Frames are 1/60 s.
class TrailRendererTest : public test_support::EngineTest {
protected:
    TrailRendererTest() {
        trail = GameObject::Create("Bullet")->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.1f;
    }
    // Moves the object by `step` and runs a frame, `frames` times.
    void Move(const Vector3& step, int32_t frames) {
        // The position changes before the frame runs, so that frame already sees the new place. A
        // trail that starts with Move has its first point one step away, not at the origin.
        for (int32_t i = 0; i < frames; ++i) {
            trail->transform()->SetPosition(trail->transform()->position() + step);
            StepFrames(1);
        }
    }
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsFollowTheMovementAndAgeOut) {
    StepFrames(1);
    ASSERT_EQ(trail->positionCount(), 1);  // where it stands
    EXPECT_EQ(trail->GetPosition(0), Vector3::zero);
    StepFrames(5);
    EXPECT_EQ(trail->positionCount(), 1);  // standing still adds nothing

    // Steps shorter than minVertexDistance gather until they reach it.
    Move(Vector3(0.04f, 0.0f, 0.0f), 3);
    // The steps reach 0.04, 0.08 and 0.12; only the last is at least 0.1 away from the point at
    // the origin.
    EXPECT_EQ(trail->positionCount(), 2);
    EXPECT_NEAR(trail->GetPosition(1).x, 0.12f, 1e-5f);
    Move(Vector3(1.0f, 0.0f, 0.0f), 10);
    EXPECT_EQ(trail->positionCount(), 12);
    const std::vector<Vector3> points = trail->GetPositions();
    EXPECT_NEAR(points.back().x, 10.12f, 1e-4f);
    // Index 0 is the oldest point and the highest index the newest.
    EXPECT_GT(trail->GetPointAge(0), trail->GetPointAge(11));

    // Every point lives `time` seconds of game time; then the trail is empty.
    StepFrames(20);
    // The first point is now 38 frames old (5 + 3 + 10 + 20) and gone, while the newest is only 20
    // frames old.
    EXPECT_LT(trail->positionCount(), 12);
    StepFrames(15);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(trail->GetPosition(0), Vector3::zero);  // outside the list
    // Still standing where the last point was added: the trail stays empty.
    StepFrames(60);
    EXPECT_EQ(trail->positionCount(), 0);
    Move(Vector3(0.0f, 0.0f, 0.5f), 1);
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, EmittingOffAddsNothingAndClearEmptiesAtOnce) {
    Move(Vector3(1.0f, 0.0f, 0.0f), 5);
    ASSERT_EQ(trail->positionCount(), 5);
    trail->emitting = false;
    Move(Vector3(1.0f, 0.0f, 0.0f), 5);
    EXPECT_EQ(trail->positionCount(), 5);  // the old points stay until they age out
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(trail->clearCount(), 1);

    // A pooled bullet: cleared, moved far away, emitting again: no line across the map.
    trail->transform()->SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    trail->emitting = true;
    StepFrames(1);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(100.0f, 0.0f, 0.0f));
}

TEST_F(TrailRendererTest, PausedGameFreezesTheTrail) {
    Move(Vector3(1.0f, 0.0f, 0.0f), 3);
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 these frames add no game time; at normal speed they would be 2 s, four lifetimes.
    StepFrames(120);
    EXPECT_EQ(trail->positionCount(), 3);
    engine::Time::SetTimeScale(1.0f);
    StepFrames(31);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, SwitchedOffTrailKeepsItsPointsAndDrawsNothingNew) {
    Move(Vector3(1.0f, 0.0f, 0.0f), 3);
    trail->SetEnabled(false);
    EXPECT_FALSE(trail->isVisible());
    Move(Vector3(1.0f, 0.0f, 0.0f), 3);
    EXPECT_EQ(trail->positionCount(), 3);
    trail->SetEnabled(true);
    // The places passed while switched off, 4 and 5, leave no points; the first frame after
    // switching on adds one at 6.
    StepFrames(1);
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_NEAR(trail->GetPosition(3).x, 6.0f, 1e-5f);
}

TEST_F(TrailRendererTest, WidthsColoursAndBounds) {
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->widthMultiplier = 0.5f;
    EXPECT_FLOAT_EQ(trail->WidthAt(0.0f), 0.2f);
    // Halfway from 0.4 to 0 is 0.2, and the multiplier 0.5 makes it 0.1. A position past the end,
    // such as 2, reads like the end.
    EXPECT_FLOAT_EQ(trail->WidthAt(0.5f), 0.1f);
    EXPECT_FLOAT_EQ(trail->WidthAt(2.0f), 0.0f);
    trail->startColor = engine::Color::red;
    trail->endColor = engine::Color(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(trail->ColorAt(0.5f).a, 0.5f);

    Move(Vector3(0.0f, 0.0f, 2.0f), 3);
    const engine::Bounds box = trail->bounds();
    // The points lie at z = 2, 4 and 6; the margin of 0.1 is half of the greatest width, 0.2.
    EXPECT_NEAR(box.min().z, 2.0f - 0.1f, 1e-5f);
    EXPECT_NEAR(box.max().z, 6.0f + 0.1f, 1e-5f);
}

TEST_F(TrailRendererTest, AutodestructRemovesTheObjectOnceItStandsStill) {
    trail->autodestruct = true;
    Ref<GameObject> go(trail->gameObject());
    Move(Vector3(1.0f, 0.0f, 0.0f), 20);
    EXPECT_TRUE(go);
    // The newest point is now 29 frames old, one short of its lifetime, so the object must still
    // exist.
    StepFrames(29);
    EXPECT_TRUE(go);
    EXPECT_TRUE(RunUntil([&] { return !go; }, 5));
}

}  // namespace
