/*
 * Checks how a line renderer stores its points and turns them into world positions and bounds. The
 * count is set first and decides which indices can be written; points then arrive one at a time or
 * as a list. With world space switched off, the object's transform is applied to the points, so
 * moving the object moves the line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/rendering_system.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::LineRenderer;
using engine::Vector3;

class LineRendererTest : public test_support::EngineTest {
protected:
    LineRendererTest() { line = GameObject::Create("WarningLine")->AddComponent<LineRenderer>(); }
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, PointsAreSetByIndexWithinTheCount) {
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPosition(1), Vector3::zero);
    line->SetPosition(0, Vector3(0.0f, 0.03f, 0.0f));
    line->SetPosition(1, Vector3(0.0f, 0.03f, 12.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(0.0f, 0.03f, 12.0f));

    // Outside the count: reported, nothing changes.
    line->SetPosition(2, Vector3(9.0f, 9.0f, 9.0f));
    line->SetPosition(-1, Vector3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(line->positionCount(), 2);
    // Reading past the count yields zero, so a caller can't tell a bad index from a point at the
    // origin.
    EXPECT_EQ(line->GetPosition(5), Vector3::zero);
    EXPECT_TRUE(engine::RenderingSystem::Get().HasReported("outside its 2 points"));

    // Growing keeps the points and adds zeros; shrinking drops the last ones.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(1), Vector3(0.0f, 0.03f, 12.0f));
    EXPECT_EQ(line->GetPosition(2), Vector3::zero);
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions(), std::vector<Vector3>{Vector3(0.0f, 0.03f, 0.0f)});
    // Erasing a line: every point to zero and no points.
    line->SetPosition(0, Vector3::zero);
    line->SetPositionCount(0);
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    // The count is clamped at both ends: -4 became 0 above, and ten over the maximum becomes the
    // maximum.
    line->SetPositionCount(LineRenderer::kMaxPositions + 10);
    EXPECT_EQ(line->positionCount(), LineRenderer::kMaxPositions);
}

TEST_F(LineRendererTest, SetPositionsCopiesWhatFitsTheCount) {
    line->SetPositionCount(2);
    line->SetPositions({Vector3(1.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f)});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(2.0f, 0.0f, 0.0f));
    // A list shorter than the count overwrites only the leading points: one entry replaces point 0
    // and leaves point 1 at x = 2.
    line->SetPositions({Vector3(7.0f, 0.0f, 0.0f)});
    EXPECT_EQ(line->GetPosition(0), Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(LineRendererTest, LocalSpacePointsMoveWithTheObject) {
    line->SetPositionCount(2);
    line->SetPosition(1, Vector3(0.0f, 0.0f, 5.0f));
    line->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    line->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(line->GetWorldPosition(1), Vector3(0.0f, 0.0f, 5.0f));  // world space by default

    line->useWorldSpace = false;
    // The quarter turn about y carries local (0, 0, 5) to (5, 0, 0), and the object's position
    // adds 10 to x.
    const Vector3 tip = line->GetWorldPosition(1);
    EXPECT_NEAR(tip.x, 15.0f, 1e-4f);
    EXPECT_NEAR(tip.z, 0.0f, 1e-4f);

    line->startWidth = line->endWidth = 0.2f;
    // Point 0 was never set, so it lies at the object's position, x = 10. Half the width, 0.1,
    // pads the box on each side.
    const engine::Bounds box = line->bounds();
    EXPECT_NEAR(box.min().x, 10.0f - 0.1f, 1e-4f);
    EXPECT_NEAR(box.max().x, 15.0f + 0.1f, 1e-4f);
}

}  // namespace
