// The snapping slot row: the glide after a release, the slot it picks, the sizes while dragging and the
// jump of a tap.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/scene_parts.h"
#include "game/items/snap_carousel.h"
#include "tests/support/engine_test.h"

namespace {

// A row of three to five slots that counts its arrival updates and hidden widgets.
class TestRow : public SnapCarousel {
public:
    // Backs SlotRects. Entry k belongs to the position in scrollbarValues[k], so MakeRow adds one
    // rect per position.
    std::vector<engine::Ref<engine::RectTransform>> rects;
    int32_t arrivals = 0;
    int32_t arrivedAt = -1;
    int32_t hides = 0;

    std::vector<engine::Ref<engine::RectTransform>>& SlotRects() override { return rects; }
    // Copies selectedSlotIdx at the moment of the call, so a test sees the slot that was announced
    // and not one picked later.
    void UpdateInfo() override {
        ++arrivals;
        arrivedAt = selectedSlotIdx;
    }
    void HideActions() override { ++hides; }
};

class SnapCarouselTest : public test_support::EngineTest {
protected:
    // The last argument is the highest index that may be selected, not a number of slots: a fully
    // open row of three passes 2.
    TestRow* MakeRow(std::vector<float> positions, int32_t last) {
        engine::GameObject* root = content::scenes::Node("Row", nullptr);
        auto* row = root->AddComponent<TestRow>();
        for (size_t k = 0; k < positions.size(); ++k)
            row->rects.push_back(
                content::scenes::Node("Slot", root->transform())->GetComponent<engine::RectTransform>());
        // The move empties positions, so it has to follow the loop that reads its size.
        row->scrollbarValues = std::move(positions);
        row->selectedHeroSkinCount = last;
        return row;
    }
    static float Size(TestRow* row, int32_t k) { return row->rects[static_cast<size_t>(k)]->sizeDelta().x; }
    // Drags to `v` and lets the finger go.
    static void Release(TestRow* row, float v) {
        row->BeginDrag();
        row->SetScrollPosition(v);
        // EndDrag picks the slot and takes the first glide step before it returns, so the position
        // has moved before a frame is stepped.
        row->EndDrag();
    }
};

TEST_F(SnapCarouselTest, ReleaseGlidesFifteenPercentAFrameThenJumpsAndAnnouncesOnce) {
    TestRow* row = MakeRow({0.0f, 0.5f, 1.0f}, 2);
    Release(row, 0.2f);
    EXPECT_EQ(row->selectedSlotIdx, 0);
    EXPECT_NEAR(row->ScrollPosition(), 0.17f, 1e-6);
    // The distance to slot 0 shrinks to 85% per step: 0.2, then 0.17 inside EndDrag, then 0.1445
    // after the first stepped frame, which is seen[2]. The limit of 200 frames ends the loop if
    // the row never lands.
    std::vector<float> seen = {0.2f, row->ScrollPosition()};
    int32_t frames = 0;
    while (row->ScrollPosition() != 0.0f && frames < 200) {
        StepFrames(1);
        seen.push_back(row->ScrollPosition());
        ++frames;
    }
    ASSERT_EQ(row->ScrollPosition(), 0.0f);
    EXPECT_NEAR(seen[2], 0.1445f, 1e-6);
    // The jump comes in the first frame whose distance before the move is under 0.008.
    const float beforeJump = seen[seen.size() - 2];
    EXPECT_LT(beforeJump, SnapCarousel::kSnapEpsilon);
    EXPECT_GE(seen[seen.size() - 3], SnapCarousel::kSnapEpsilon);
    // Landing and announcing take separate frames: the position is already 0 here, and UpdateInfo
    // runs in the next frame.
    EXPECT_EQ(row->arrivals, 0);
    StepFrames(1);
    EXPECT_EQ(row->arrivals, 1);
    EXPECT_EQ(row->arrivedAt, 0);
    EXPECT_EQ(row->pageSounds, 1);
    EXPECT_EQ(Size(row, 0), 300.0f);
    EXPECT_EQ(Size(row, 1), 250.0f);
    StepFrames(5);
    EXPECT_EQ(row->arrivals, 1);
    EXPECT_EQ(row->hides, 1);
}

TEST_F(SnapCarouselTest, ReleasePicksTheNearestSlotWithinTheLastSelectable) {
    struct Case {
        const char* name;
        std::vector<float> positions;
        int32_t last;
        float released;
        int32_t slot;
    };
    // 0.25 is equally far from 0 and 0.5. 0.9 is nearest to slot 2, but the last selectable is 1.
    // 0.6 is 0.06 from 0.66 and 0.27 from 0.33, so slot 2 wins.
    const Case cases[] = {
        {"a tie picks the later slot", {0.0f, 0.5f, 1.0f}, 2, 0.25f, 1},
        {"past the last selectable slot", {0.0f, 0.5f, 1.0f}, 1, 0.9f, 1},
        {"below the start", {0.0f, 0.5f, 1.0f}, 2, -0.3f, 0},
        {"four positions", {0.0f, 0.33f, 0.66f, 1.0f}, 3, 0.6f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRow* row = MakeRow(c.positions, c.last);
        Release(row, c.released);
        EXPECT_TRUE(RunUntil([row] { return row->arrivals > 0; }, 500));
        EXPECT_EQ(row->arrivedAt, c.slot);
        EXPECT_EQ(row->ScrollPosition(), c.positions[static_cast<size_t>(c.slot)]);
    }
}

TEST_F(SnapCarouselTest, DragResizesThePairAroundTheFinger) {
    TestRow* row = MakeRow({0.0f, 0.5f, 1.0f}, 2);
    row->BeginDrag();
    row->SetScrollPosition(0.3f);
    StepFrames(2);
    // 0.3 is 60% of the way from slot 0 to slot 1. The sizes fit 300 - 0.6 * 50 = 270 and 200 +
    // 0.6 * 50 = 230.
    EXPECT_NEAR(Size(row, 0), 270.0f, 1e-3);
    EXPECT_NEAR(Size(row, 1), 230.0f, 1e-3);
    row->SetScrollPosition(-0.1f);
    StepFrames(2);
    EXPECT_EQ(Size(row, 0), 300.0f);
}

TEST_F(SnapCarouselTest, TapDuringASnapStopsItAndJumps) {
    TestRow* row = MakeRow({0.0f, 0.5f, 1.0f}, 2);
    Release(row, 0.4f);
    // 0.4 heads for slot 1. One step in EndDrag and two here leave about 0.061 of the distance
    // 0.1, still above the snap limit, so the glide is running.
    StepFrames(2);
    ASSERT_TRUE(row->IsSnapping());
    row->MovePage(2);
    EXPECT_FALSE(row->IsSnapping());
    EXPECT_EQ(row->ScrollPosition(), 1.0f);
    EXPECT_EQ(row->arrivals, 1);
    EXPECT_EQ(row->arrivedAt, 2);
    EXPECT_EQ(Size(row, 2), 300.0f);
    EXPECT_EQ(Size(row, 0), 250.0f);
    // Thirty frames are more than the stopped glide needed to land, so a leftover glide would show
    // as a second arrival.
    StepFrames(30);
    EXPECT_EQ(row->arrivals, 1);
}

}  // namespace
