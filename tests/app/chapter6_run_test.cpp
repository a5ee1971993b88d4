// The chapter 6 stage run, headless: the scripted player fights through the fire-and-lava rooms to the
// balrog and the result, the same way twice for one seed.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/chapter_run.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(Chapter6Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 5 has a hero strong enough for the fire chapter.
    const RunOutcome first = RunChapter(5, 7, 15000, 560000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.log, RecordedLog("chapter6_seed7.log")) << Joined(first.log);
    const RunOutcome second = RunChapter(5, 7, 15000, 560000);
    EXPECT_EQ(first.log, second.log);
}

}  // namespace
