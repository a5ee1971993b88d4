// The chapter 5 stage run, headless: the scripted player fights through the dwarf-and-machine rooms to
// the dwarf gunner and the result, the same way twice for one seed.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/chapter_run.h"

namespace {

TEST(Chapter5Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 4 has a hero strong enough for the chapter.
    const RunOutcome first = RunChapter(4, 7, 12000, 480000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.log, RecordedLog("chapter5_seed7.log"));
    const RunOutcome second = RunChapter(4, 7, 12000, 480000);
    EXPECT_EQ(first.log, second.log);
}

}  // namespace
