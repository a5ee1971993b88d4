#include <gtest/gtest.h>

#include "tests/app/chapter_run.h"

namespace {

TEST(Chapter7Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 6 has a hero strong enough for the undead chapter.
    const RunOutcome first = RunChapter(6, 7, 9000, 400000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.log, RecordedLog("chapter7_seed7.log"));
    const RunOutcome second = RunChapter(6, 7, 9000, 400000);
    EXPECT_EQ(first.log, second.log);
}

}  // namespace
