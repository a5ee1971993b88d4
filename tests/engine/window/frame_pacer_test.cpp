// Pacing against a wall clock that the test moves: sleeps until each frame is due, reports the time that
// really passed, and does not race to catch up after a long stall.
#include "engine/window/frame_pacer.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, EachFrameWaitsForItsTurnAndReportsTheRealTime) {
    int64_t now = 1000000;
    std::vector<int64_t> sleeps;
    engine::FramePacer pacer(
        0.02f, 0.25f, [&] { return now; },
        [&](int64_t micros) {
            sleeps.push_back(micros);
            now += micros;
        });
    EXPECT_FLOAT_EQ(pacer.NextFrame(), 0.02f);  // the first frame: one frame time

    const struct {
        const char* what;
        int64_t work;    // microseconds the frame's work took
        int64_t sleep;   // expected sleep (0: none)
        float reported;  // expected seconds
    } frames[] = {
        {"quick frame waits", 5000, 15000, 0.02f},
        {"no work waits a whole frame", 0, 20000, 0.02f},
        {"a slow frame does not wait", 30000, 0, 0.03f},
        {"after a slow frame, the next is due a frame on", 0, 10000, 0.01f},
        {"a stall counts as the longest frame", 2000000, 0, 0.25f},
        {"and the schedule starts again from there", 0, 20000, 0.02f},
    };
    for (const auto& f : frames) {
        sleeps.clear();
        now += f.work;
        EXPECT_NEAR(pacer.NextFrame(), f.reported, 1e-4f) << f.what;
        if (f.sleep == 0) {
            EXPECT_TRUE(sleeps.empty()) << f.what;
        } else {
            ASSERT_EQ(sleeps.size(), 1u) << f.what;
            EXPECT_EQ(sleeps[0], f.sleep) << f.what;
        }
    }
}

}  // namespace
