/*
 * Checks the survival run's number rules by calling the rule functions directly, with no fixture,
 * scene or record behind them. Most tests walk a small table of cases and print the failing input,
 * while the token and minute tests step through each second of the clock. The wave sizes and the
 * token pace also appear in the manager's tests against a running stage, so changing either rule
 * touches both places.
 */
#include "game/modes/survival/survival_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace survival_rules;

TEST(SurvivalRules, TheClockShowsMinutesAndSecondsInTwoDigits) {
    struct Case {
        int32_t seconds;
        const char* shown;
    };
    // Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and shows "02 :
    // 05".
    for (const Case& c : {Case{0, "00 : 00"}, Case{9, "00 : 09"}, Case{65, "01 : 05"}, Case{300, "05 : 00"},
                          Case{3599, "59 : 59"}, Case{3600, "00 : 00"}, Case{3725, "02 : 05"}})
        EXPECT_EQ(ClockText(c.seconds), c.shown) << c.seconds;
}

TEST(SurvivalRules, TheClockPaysATokenEveryTenSeconds) {
    int32_t total = 0;
    for (int32_t second = 0; second <= 300; ++second) {
        total += TokensEarnedAt(second);
        if (second == 9) {
            EXPECT_EQ(total, 0);
        }
        if (second == 10) {
            EXPECT_EQ(total, 1);
        }
    }
    EXPECT_EQ(total, 30) << "the whole clock";
    // A negative multiple of ten pays nothing, so divisibility by ten alone is not enough.
    EXPECT_EQ(TokensEarnedAt(-10), 0);
}

TEST(SurvivalRules, EachWaveHasItsCountTypesAndPacing) {
    struct Case {
        int32_t level;
        int32_t count;
        std::array<int32_t, 3> types;  // plain, chargers, large
        size_t groups;
    };
    for (const Case& c :
         {Case{1, 10, {10, 0, 0}, 10}, Case{2, 20, {20, 0, 0}, 10}, Case{3, 20, {10, 10, 0}, 10},
          Case{4, 20, {0, 10, 10}, 10}, Case{5, 30, {10, 10, 10}, 11}}) {
        const auto groups = WaveGroups(c.level);
        int32_t count = 0;
        std::array<int32_t, 3> types{};
        for (const auto& g : groups) {
            for (int32_t t : g) {
                ++count;
                // The type is an unchecked index, so a wave may hold only types 0 to 2.
                ++types[static_cast<size_t>(t)];
            }
        }
        EXPECT_EQ(count, c.count) << c.level;
        EXPECT_EQ(types, c.types) << c.level;
        EXPECT_EQ(groups.size(), c.groups) << c.level;
    }
    // The last wave: the first wait after the second enemy, then after every third.
    const auto last = WaveGroups(5);
    // Types cycle 0, 1, 2 across the group borders: 2 + 9 * 3 + 1 = 30 enemies in 11 groups.
    EXPECT_EQ(last.front(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(last[1], (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(last.back(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(WaveGroups(0).empty());
    EXPECT_TRUE(WaveGroups(6).empty());
}

TEST(SurvivalRules, MinuteMarksGiveTheLevels) {
    for (int32_t s = 0; s <= 360; ++s) {
        const int32_t level = LevelReachedAt(s);
        // Zero means no mark was reached, which is also the answer at 0 s and at 360 s.
        if (s > 0 && s <= 300 && s % 60 == 0) {
            EXPECT_EQ(level, s / 60) << s;
        } else
            EXPECT_EQ(level, 0) << s;
    }
}

TEST(SurvivalRules, SpawnPointsArePulledOntoTheFieldsEdge) {
    struct Case {
        engine::Vector3 hero, dir;
        float distance;
        engine::Vector3 at;
    };
    // Each axis is limited to 30 on its own: in the last case x goes from -28 - 12 = -40 to -30
    // and z from 28 + 16 = 44 to 30.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 18.0f, {18, 0, 0}},
        {{25, 1, 0}, {1, 0, 0}, 18.0f, {30, 0, 0}},
        {{0, 0, -20}, {0, 0, -1}, 17.0f, {0, 0, -30}},
        {{-28, 0, 28}, {-0.6f, 0, 0.8f}, 20.0f, {-30, 0, 30}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 p = SpawnPoint(c.hero, c.dir, c.distance);
        EXPECT_FLOAT_EQ(p.x, c.at.x);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_FLOAT_EQ(p.z, c.at.z);
    }
}

TEST(SurvivalRules, AWaveChargerIsPlacedPlainOnlyWhileTheChargerCountEqualsTheLevel) {
    struct Case {
        int32_t chargers, level;
        bool wave, keeps;
    };
    // The match is exact: at level 3, a wave charger turns plain with 3 chargers but not with 4.
    for (const Case& c : {Case{0, 3, true, true}, Case{3, 3, true, false}, Case{4, 3, true, true},
                          Case{3, 3, false, true}, Case{9, 0, false, true}})
        EXPECT_EQ(KeepsCharger(c.chargers, c.level, c.wave), c.keeps) << c.chargers << " " << c.level;
}

TEST(SurvivalRules, LevelTablesHoldTheirEntriesAndTheirEnds) {
    EXPECT_EQ(EnemyDamage(0), 500);
    EXPECT_EQ(EnemyDamage(5), 1000);
    EXPECT_EQ(EnemyHp(0), 6000);
    EXPECT_EQ(EnemyHp(5), 25000);
    EXPECT_EQ(RequiredExp(1), 300);
    EXPECT_EQ(RequiredExp(20), 4000);
    EXPECT_EQ(RequiredExp(21), 1111111111);
    EXPECT_EQ(RequiredExp(40), 1111111111);
    EXPECT_EQ(RequiredExp(-1), 0);
}

}  // namespace
