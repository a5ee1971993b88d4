#include "game/foundation/scenes/loading_progress.h"

#include <gtest/gtest.h>

namespace {

// Every phase of the bar waits for the eased fraction to reach its target; whatever the frame time
// and starting point, it must get there in a bounded number of frames.
TEST(LoadingProgress, EasingAlwaysReachesItsTargetExactly) {
    const float frameTimes[] = {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f, 0.001f, 0.37f};
    const float targets[] = {0.5f, 0.9f, 1.0f, 0.7f};
    const float starts[] = {0.0f, 0.1234567f, 0.4999f, 0.89f};
    for (float dt : frameTimes) {
        for (float target : targets) {
            for (float start : starts) {
                LoadingProgress bar;
                bar.calcFloat = start;
                int32_t frames = 0;
                while (!bar.Reached(target) && frames < 100000) {
                    bar.Ease(target, dt);
                    ++frames;
                }
                EXPECT_TRUE(bar.Reached(target)) << "dt " << dt << " target " << target << " start " << start;
                EXPECT_EQ(bar.calcFloat, target);
            }
        }
    }
}

TEST(LoadingProgress, EasesByTheShareOfTheRampTime) {
    LoadingProgress bar;
    bar.Ease(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(bar.calcFloat, 0.125f);
    bar.Ease(0.5f, 0.25f);  // time 0.5: half of the remaining 0.375
    EXPECT_FLOAT_EQ(bar.calcFloat, 0.3125f);
    bar.Ease(0.5f, 10.0f);  // the share is clamped to 1
    EXPECT_EQ(bar.calcFloat, 0.5f);
}

TEST(LoadingProgress, ZeroOrInvalidFrameTimeDoesNotMoveTheRamp) {
    LoadingProgress bar;
    bar.Ease(0.5f, 0.0f);
    bar.Ease(0.5f, -1.0f);
    EXPECT_EQ(bar.time, 0.0f);
    EXPECT_EQ(bar.calcFloat, 0.0f);
}

TEST(LoadingProgress, PercentTextTruncates) {
    EXPECT_EQ(LoadingProgress::PercentText(0.4999f), "49%");
    EXPECT_EQ(LoadingProgress::PercentText(0.0f), "0%");
    EXPECT_EQ(LoadingProgress::PercentText(0.5f), "50%");
    EXPECT_EQ(LoadingProgress::PercentText(1.0f), "100%");
}

}  // namespace
