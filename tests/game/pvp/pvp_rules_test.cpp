/*
 * Checks the battle's number rules as plain functions, without a scene or manager. The opponent's
 * rating and hero grade give a combat power, which feeds base attack and health; star factors then
 * scale those values. PvpHeroStatusInfo is tested beside them because its rounding decides the
 * same halves. The remaining tests cover round lengths, the timer bar and the gold paid each
 * round.
 */
#include "game/pvp/battle/pvp_rules.h"

#include <gtest/gtest.h>

#include "game/pvp/units/pvp_hero_status_info.h"

namespace {

using pvp_rules::DevilBuffs;

TEST(PvpCombatPower, FollowsThePlayersRatingBand) {
    // From 1400 the stored power is capped at 2000 and from 1600 at 4000, so 5000 becomes 2000 and
    // then 4000. From 2000 on, 7000 passes whole, but -20 is raised to 0. From 2400 a bonus
    // depends on grade: at 2700, grade 4 gets 100 + 500 = 600 and grade 5 gets 100 + 1000 = 1100.
    // Without a stored power, the bonus stands alone.
    const struct {
        int32_t rating;
        int32_t grade;
        std::optional<int32_t> combat;
        int32_t power;
    } cases[] = {
        {999, 6, 5000, -1000},      {999, 3, std::nullopt, -1000},
        {1000, 5, 5000, 0},         {1399, 5, 5000, 0},
        {1400, 5, 5000, 2000},      {1599, 5, 1500, 1500},
        {1600, 5, 5000, 4000},      {1999, 5, 3000, 3000},
        {2000, 5, -20, 0},          {2399, 5, 7000, 7000},
        {2400, 3, 100, 600},        {2400, 5, 100, 100},
        {2700, 4, 100, 600},        {2700, 5, 100, 1100},
        {2700, 6, 100, 100},        {3000, 6, 100, 1600},
        {2399, 3, std::nullopt, 0}, {2400, 4, std::nullopt, 500},
        {2400, 5, std::nullopt, 0}, {2999, 5, std::nullopt, 1000},
        {2999, 6, std::nullopt, 0}, {3000, 6, std::nullopt, 1500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pvp_rules::OpponentCombatPower(c.rating, c.grade, c.combat), c.power)
            << c.rating << " grade " << c.grade;
    }
}

// Owned heroes, skins and chromas arrive counted from 1, with 0 for none, and leave counted from
// 0, with -1 for none. Skin 3 becomes 2 and chroma 2 becomes 1. At rating 1500 the power 3000 is
// capped at 2000, while 900 stays.
TEST(PvpCombatPower, TheRosterReadsOwnedHeroesAndTreatsStoredZerosAsNone) {
    // Heroes 0 to 3; the opponent owns heroes 1 and 3 (numbers 2 and 4).
    const auto roster =
        pvp_rules::BuildOpponentRoster(1500, {3, 4, 5, 6}, {2, 4}, {0, 3}, {2, 9}, {900, 3000},
                                       /*skinRowCount=*/5, /*chromaRowCount=*/5);
    EXPECT_EQ(roster.skins, (std::vector<int32_t>{-1, -1, -1, 2}));
    EXPECT_EQ(roster.chromas, (std::vector<int32_t>{-1, 1, -1, -1}));  // 9 is beyond the table
    EXPECT_EQ(roster.combatPowers, (std::vector<int32_t>{0, 900, 0, 2000}));
    // Arrays of unequal length are read as far as all of them reach.
    const auto shortRoster =
        pvp_rules::BuildOpponentRoster(1500, {3, 4}, {1, 2}, {0}, {0, 0}, {700, 800}, 5, 5);
    // The skin list has a single entry, so reading stops after the first hero and the 800 of the
    // second is ignored.
    EXPECT_EQ(shortRoster.combatPowers, (std::vector<int32_t>{700, 0}));
}

TEST(PvpBaseStats, ScaleByCombatPowerGradeAndBuffs) {
    DevilBuffs none{};
    DevilBuffs buff0{}, buff2{}, buff4{}, buff6{}, buff8{};
    // Each array has exactly one buff switched on, so a changed stat can be traced to that buff.
    buff0[0] = buff2[2] = buff4[4] = buff6[6] = buff8[8] = 1;
    const struct {
        const char* name;
        int32_t cp, base, grade, attackType;
        const DevilBuffs* buffs;
        int32_t attack, hp;
    } cases[] = {
        // Rated 3000 against an opponent without the grade-6 hero: cp 1500; 712.5 rounds to 712.
        {"grade 6 at 3000", 1500, 600, 6, 2, &none, 712, 712},
        {"grade 6 health", 1500, 1000, 6, 2, &none, 1188, 1188},
        {"no combat power", 0, 800, 4, 1, &none, 800, 800},
        {"below 1000 lowers grade 3 by a fifth", -1000, 500, 3, 1, &none, 400, 400},
        {"another grade takes the power itself", 300, 800, 2, 1, &none, 300, 300},
        {"buff 0 and 4 for everyone", 0, 500, 4, 2, &buff0, 600, 500},
        {"buff 4", 0, 500, 4, 2, &buff4, 500, 600},
        {"buff 2 for archers only", 0, 500, 4, 2, &buff2, 650, 500},
        {"buff 2 not for mages", 0, 500, 4, 3, &buff2, 500, 500},
        {"buff 6 health of archers", 0, 500, 4, 2, &buff6, 500, 650},
        {"buff 8 on grade 3", 0, 500, 3, 1, &buff8, 600, 600},
        {"buff 8 not on grade 4", 0, 500, 4, 1, &buff8, 500, 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pvp_rules::BaseAttack(c.cp, c.base, c.grade, c.attackType, *c.buffs), c.attack) << c.name;
        EXPECT_EQ(pvp_rules::BaseHp(c.cp, c.base, c.grade, c.attackType, *c.buffs), c.hp) << c.name;
    }
}

// Attack grows by 1.4 and 1.8, health by 1.5 and 2. 712 x 1.4 = 996.8 is cut to 996. Precision
// matters: 1.4f lies just under 1.4, and its float product with 1000 rounds to 1400, whereas a
// double product would be cut to 1399. Stars outside 1 to 3 give no value.
TEST(PvpBaseStats, StarFactorsTruncateInSinglePrecision) {
    EXPECT_EQ(pvp_rules::StarAttack(712, 2), 996);
    EXPECT_EQ(pvp_rules::StarHp(1188, 2), 1782);
    EXPECT_EQ(pvp_rules::StarAttack(1000, 1), 1000);
    EXPECT_EQ(pvp_rules::StarAttack(1000, 2), 1400);
    EXPECT_EQ(pvp_rules::StarAttack(1000, 3), 1800);
    EXPECT_EQ(pvp_rules::StarHp(1000, 2), 1500);
    EXPECT_EQ(pvp_rules::StarHp(1000, 3), 2000);
    EXPECT_EQ(pvp_rules::StarAttack(1000, 0), std::nullopt);
    EXPECT_EQ(pvp_rules::StarHp(1000, 4), std::nullopt);
}

TEST(PvpHeroStatusInfo, RoundsHalvesToEven) {
    // 5 x 50% = 2.5 goes down to 2, but 7 x 50% = 3.5 goes up to 4. Rounding halves away from zero
    // would give 3 for the first and -3 for the last.
    const struct {
        int32_t base, per, value;
    } cases[] = {{1425, 50, 712}, {2375, 50, 1188},  {5, 50, 2},  {7, 50, 4},
                 {1, 150, 2},     {1000, 120, 1200}, {-5, 50, -2}};
    for (const auto& c : cases) {
        PvpHeroStatusInfo info;
        info.Init(c.base, c.per);
        EXPECT_EQ(info.GetCalcValue(), c.value) << c.base << " x " << c.per;
    }
    PvpHeroStatusInfo info;
    info.Init(999, 100);
    // This changes the stored base itself: 999 x 1.5 = 1498.5, kept as 1498.
    info.MultBaseValue(1.5f);
    EXPECT_EQ(info.baseValue, 1498);
}

TEST(PvpRoundClock, SevenSecondRoundsThenTenSecondRounds) {
    // Runs the clock as the manager does, in 0.5 s steps, and records the ticks.
    int32_t round = 1;
    float time = 0.0f;
    float elapsed = 0.0f;
    float tickOf15 = 0.0f, tickOf16 = 0.0f, tickOf31 = 0.0f;
    // The time limit ends the loop even if a round never ticks. Steps of 0.5 add up exactly in a
    // float, so the ticks fall on whole seconds.
    while (round < 31 && elapsed < 1000.0f) {
        time += 0.5f;
        elapsed += 0.5f;
        if (pvp_rules::IsRoundTick(round, time)) {
            time = 0.0f;
            ++round;
            if (round == 15) tickOf15 = elapsed;
            if (round == 16) tickOf16 = elapsed;
            if (round == 31) tickOf31 = elapsed;
        }
    }
    EXPECT_FLOAT_EQ(tickOf15, 14 * 7.0f);
    EXPECT_FLOAT_EQ(tickOf16, 15 * 7.0f);  // round 15 still lasts 7 s; from round 16 on, 10 s
    // Fifteen rounds of 7 s and fifteen of 10 s: 105 + 150 = 255.
    EXPECT_FLOAT_EQ(tickOf31, 255.0f);
    EXPECT_EQ(pvp_rules::RoundText(16), "ROUND 16 / 30");
    // In short rounds the bar ends slightly under its full 1050, at about 1043.7, because the
    // factor 0.142 is a little less than 1/7.
    EXPECT_FLOAT_EQ(pvp_rules::TimerBarWidth(1, 7.0f), 7.0f * 0.142f * 1050.0f);
    EXPECT_FLOAT_EQ(pvp_rules::TimerBarWidth(16, 10.0f), 1050.0f);
}

// The amounts fit 25 plus 50 per level: 75 at level 1 and 275 at level 5. Level 2 would give 125,
// and buff 11 adds 30.
TEST(PvpRoundGold, PaysByLevelAndBuff11) {
    EXPECT_EQ(pvp_rules::RoundGold(1, false), 75);
    EXPECT_EQ(pvp_rules::RoundGold(5, false), 275);
    EXPECT_EQ(pvp_rules::RoundGold(2, true), 155);
}

}  // namespace
