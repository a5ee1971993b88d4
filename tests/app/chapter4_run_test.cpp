// A whole chapter 4 stage run, headless, at 60 frames per second: the scripted player of
// content/data/scripts/chapter1_run.txt fights the ice chapter's rooms to the boss and the result.
#include <gtest/gtest.h>

#include "tests/app/chapter_run.h"

namespace {

TEST(Chapter4Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 3 has a stronger hero again.
    const RunOutcome first = RunChapter(3, 7, 6000, 240000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.log, RecordedLog("chapter4_seed7.log"));
    const RunOutcome second = RunChapter(3, 7, 6000, 240000);
    EXPECT_EQ(first.log, second.log);
}

}  // namespace
