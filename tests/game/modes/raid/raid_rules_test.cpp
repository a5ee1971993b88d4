/*
 * Checks the raid's arithmetic by calling raid_rules directly with literal inputs: rewards, damage
 * totals, entries and team slots. Nothing here creates a scene, a player or a backend, so a
 * failure points at the rules themselves. The tests share no state and can run in any order. Most
 * of them walk a table of cases, and the trace names the row that failed, because the loop goes on
 * after a failed EXPECT.
 */
#include "game/modes/raid/raid_rules.h"

#include <gtest/gtest.h>

namespace {

// The totals sit on both sides of each tested step: 99999 still pays 5 tokens and 50 rubies,
// 100000 pays 6 and 51. From 20000000 up to the largest 32-bit value the reward stays at 25 and
// 100.
TEST(RaidRules, RewardTiersAtTheirEdges) {
    struct Case {
        int64_t total;
        int32_t tokens, rubies;
    };
    const Case cases[] = {
        {0, 5, 50},        {99999, 5, 50},     {100000, 6, 51},    {999999, 10, 59},    {1000000, 11, 60},
        {9999999, 19, 68}, {10000000, 20, 75}, {19999999, 24, 95}, {20000000, 25, 100}, {2147483647, 25, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const raid_rules::Reward r = raid_rules::RewardFor(c.total);
        EXPECT_EQ(r.raidTokens, c.tokens);
        EXPECT_EQ(r.rubies, c.rubies);
    }
}

// A total of 100000 is worth 6 tokens and 51 rubies by the tiers. Only a successful result with
// rank 99999 adds 1000 rubies, giving 1051; either condition alone leaves 51. The tokens are the
// same in all four rows.
TEST(RaidRules, UnrankedBonusOnOkOnly) {
    struct Case {
        bool ok;
        int32_t rank;
        int32_t rubies;
    };
    const Case cases[] = {{true, 99999, 1051}, {false, 99999, 51}, {true, 12, 51}, {false, 12, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ok << " " << c.rank);
        const raid_rules::Reward r = raid_rules::ResultReward(100000, c.ok, c.rank);
        EXPECT_EQ(r.rubies, c.rubies);
        EXPECT_EQ(r.raidTokens, 6);
    }
}

TEST(RaidRules, HitsCountWhileTheTotalIsAtMostTheCeilingAndNeverWrap) {
    struct Case {
        int32_t total, turnBefore, dmg, turn;
        bool counts;
        int32_t totalAfter, turnAfter;
    };
    // The ceiling is compared with the total before the hit, so a hit at exactly 2100000000 is
    // still added. In the fourth row the sum would be 2200000000, beyond 2147483647, so the total
    // and the turn's own figure both stop at INT32_MAX.
    const Case cases[] = {
        {100, 100, 50, 0, true, 150, 150},
        {2100000000, 0, 5, 1, true, 2100000005, 5},                          // at the ceiling: still taken
        {2100000001, 0, 5, 1, false, 2100000001, 0},                         // above it: no more
        {2100000000, 2100000000, 100000000, 2, true, INT32_MAX, INT32_MAX},  // past 32 bits: saturated
        {100, 0, 50, 3, false, 100, 0},                                      // no turn running
        {100, 0, 50, -1, false, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " + " << c.dmg);
        int32_t total = c.total;
        std::array<int32_t, 3> turns{};
        // Turns 3 and -1 are passed to AddDamage on purpose but must not index the array here, so
        // those rows check only the return value and the unchanged total.
        if (c.turn >= 0 && c.turn < 3) turns[static_cast<size_t>(c.turn)] = c.turnBefore;
        EXPECT_EQ(raid_rules::AddDamage(total, turns, c.turn, c.dmg), c.counts);
        EXPECT_EQ(total, c.totalAfter);
        if (c.turn >= 0 && c.turn < 3) {
            EXPECT_EQ(turns[static_cast<size_t>(c.turn)], c.turnAfter);
        }
    }
}

TEST(RaidRules, EntryBookkeepingFreeThenPassThenPaid) {
    struct Case {
        int32_t count;
        bool pass;
        int32_t countAfter;
        bool passAfter;
        int32_t rubies;
    };
    // Count and pass move separately: {1, false} uses the pass and leaves the count at 1, while
    // {1, true} raises it to 2 for 100 rubies. With the count at 3 nothing changes and nothing is
    // charged.
    const Case cases[] = {
        {0, false, 1, false, 0}, {0, true, 1, true, 0},   {1, false, 1, true, 0},
        {1, true, 2, true, 100}, {2, true, 3, true, 100}, {3, true, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.pass);
        const raid_rules::Entry e = raid_rules::AfterStart(c.count, c.pass);
        EXPECT_EQ(e.raidModeCount, c.countAfter);
        EXPECT_EQ(e.seasonPassTaken, c.passAfter);
        EXPECT_EQ(e.rubiesTaken, c.rubies);
    }
    // The last argument is the ruby balance. It matters only once the free entry and the pass are
    // gone: exactly 100 is enough, 99 is not, and at count 3 no balance helps.
    EXPECT_TRUE(raid_rules::CanEnter(0, true, 0));
    EXPECT_TRUE(raid_rules::CanEnter(2, false, 0));
    EXPECT_TRUE(raid_rules::CanEnter(2, true, 100));
    EXPECT_FALSE(raid_rules::CanEnter(2, true, 99));
    EXPECT_FALSE(raid_rules::CanEnter(3, true, 5000));
}

TEST(RaidRules, SlotFiguresAndTurnCount) {
    // Hero -1 marks an empty slot, and every figure becomes 0 whatever else was passed. Filled
    // slots store the index plus one, so hero 0 becomes 1 and can't be mistaken for an empty slot;
    // skins shift the same way, -1 to 0 and 9 to 10.
    const raid_rules::Slot empty = raid_rules::SlotFigures(-1, 4, 9, 9, 9);
    EXPECT_EQ(empty.heroIndex, 0);
    EXPECT_EQ(empty.heroSkin, 0);
    EXPECT_EQ(empty.point, 0);
    EXPECT_EQ(empty.atk, 0);
    EXPECT_EQ(empty.hp, 0);
    const raid_rules::Slot noSkin = raid_rules::SlotFigures(0, -1, 7, 8, 9);
    EXPECT_EQ(noSkin.heroIndex, 1);
    EXPECT_EQ(noSkin.heroSkin, 0);
    EXPECT_EQ(raid_rules::SlotFigures(14, 9, 1, 2, 3).heroSkin, 10);
    // A team with no heroes still counts as 1, the same as a team of one.
    EXPECT_EQ(raid_rules::MaxHeroCount({-1, -1, -1}), 1);
    EXPECT_EQ(raid_rules::MaxHeroCount({3, -1, -1}), 1);
    EXPECT_EQ(raid_rules::MaxHeroCount({3, 5, -1}), 2);
    EXPECT_EQ(raid_rules::MaxHeroCount({3, 5, 7}), 3);
}

}  // namespace
