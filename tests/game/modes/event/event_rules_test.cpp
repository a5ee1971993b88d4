// The event stages' numbers on their own: section values, room enemy counts, the boss pools and draws,
// the result figures, the special tokens and the room strip.
#include "game/modes/event/event_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/engine_test.h"

namespace {

using event_rules::Kind;

// The tests below call the event_rules functions directly with plain values, so an expected figure
// can be worked out by hand from the arguments beside it. Most of them walk a table of cases and
// print the case's inputs on a mismatch; a new rule is best covered by a row on each side of its
// boundary.
class EventRulesTest : public test_support::EngineTest {};

// Sets only the two values the pool tests vary; the other fields keep the defaults of EnemyInfo.
EnemyInfo Info(int32_t idx, int32_t attackType) {
    EnemyInfo e;
    e.enemyIdx = idx;
    e.enemyAttackType = attackType;
    return e;
}

// Each stat becomes three values, one per section, with factors 1, 1.1 and 1.3 on the base. Gold,
// experience and drop counts are the same in all three sections.
TEST_F(EventRulesTest, SectionValuesScaleStatsByTenAndThirtyPercentAndKeepRewards) {
    EventStageEnemyInfo row;
    row.enemyBaseDamage = 1000;
    row.enemyBaseHp = 333;
    // A small base shows the truncation: 7 x 1.1 = 7.7 gives 7, no stronger than section 0, and 7
    // x 1.3 = 9.1 gives 9.
    row.bossBaseDamage = 7;
    // The base itself fits in 32 bits, but 2100000000 x 1.1 = 2310000000 does not, so both raised
    // sections end at 2147483647.
    row.bossBaseHp = 2100000000;
    row.enemyGold = 10;
    row.enemyExp = 5;
    row.bossGold = 500;
    row.bossExp = 200;
    row.dropMin = 1;
    row.dropMax = 3;
    const event_rules::SectionValues v = event_rules::MakeSectionValues(row);
    struct Case {
        const char* name;
        std::array<int32_t, 3> got;
        std::array<int32_t, 3> want;
    };
    const Case cases[] = {
        {"enemy damage", v.enemyBaseDamage, {1000, 1100, 1300}},
        // 333 x 1.1 = 366.3 and 333 x 1.3 = 432.9, truncated toward zero.
        {"enemy hp", v.enemyBaseHp, {333, 366, 432}},
        {"boss damage", v.bossBaseDamage, {7, 7, 9}},
        // Past 32 bits the product is clamped, never wrapped.
        {"boss hp", v.bossBaseHp, {2100000000, 2147483647, 2147483647}},
        {"enemy gold", v.enemyGold, {10, 10, 10}},
        {"boss exp", v.bossExp, {200, 200, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
    for (const auto& range : v.dropValue) EXPECT_EQ(range, (std::array<int32_t, 2>{1, 3}));
    // Split parts take half, truncated.
    EXPECT_EQ(event_rules::ScaleTruncated(1100, 0.5f), 550);
    // 433 x 0.5 = 216.5 gives 216, where rounding up would give 217.
    EXPECT_EQ(event_rules::ScaleTruncated(433, 0.5f), 216);
}

// Two separate splits of the same room number: sections change at rooms 10 and 20, boss event
// tiers already at 3 and 6.
TEST_F(EventRulesTest, SectionsAndTiersOfRooms) {
    struct Case {
        int32_t room;
        int32_t section;
        int32_t tier;
    };
    // Rooms 30 and 33 stay in section 2. Dividing by ten would give 3, one past the end of the
    // three-entry section arrays.
    const Case cases[] = {{0, 0, 0},  {1, 0, 0},  {2, 0, 0},  {3, 0, 1},  {5, 0, 1},  {6, 0, 2}, {9, 0, 2},
                          {10, 1, 2}, {19, 1, 2}, {20, 2, 2}, {29, 2, 2}, {30, 2, 2}, {33, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(event_rules::SectionOf(c.room), c.section) << c.room;
        EXPECT_EQ(event_rules::BossEventTier(c.room), c.tier) << c.room;
    }
}

// The extra enemy comes at stages 7, 17 and 27, not at the tens, and is added to both ends of the
// range. Layout 1 melee starts at 5 to 7; stage 17 has passed two steps, which makes 7 to 9.
TEST_F(EventRulesTest, EnemyCountsGrowByOneEveryTenRooms) {
    struct Case {
        int32_t layout;
        int32_t stage;
        bool melee;
        int32_t low;
        int32_t high;
    };
    const Case cases[] = {
        {0, 0, true, 4, 5}, {1, 0, true, 5, 7}, {0, 0, false, 3, 4}, {1, 0, false, 4, 5},
        {0, 6, true, 4, 5}, {0, 7, true, 5, 6}, {1, 17, true, 7, 9}, {1, 27, false, 7, 8},
    };
    for (const Case& c : cases) {
        const auto [low, high] = event_rules::EnemyCountRange(c.layout, c.stage, c.melee);
        EXPECT_EQ(low, c.low) << c.layout << " " << c.stage << " " << c.melee;
        EXPECT_EQ(high, c.high) << c.layout << " " << c.stage << " " << c.melee;
    }
}

TEST_F(EventRulesTest, TheRoomBuiltForNumberNineWearsTheSecondBossLook) {
    // Built when the hero enters room 6, played as room 11.
    EXPECT_EQ(event_rules::DecorationSection(8), 0);
    // These bounds are not those of SectionOf, which still puts room 9 in section 0 and rooms 10
    // to 19 in section 1. Here 9 already gives 1 and 17 gives 2, and the result stays at 2 from
    // there on.
    EXPECT_EQ(event_rules::DecorationSection(9), 1);
    EXPECT_EQ(event_rules::DecorationSection(17), 2);
    EXPECT_EQ(event_rules::DecorationSection(27), 2);
    // Bosses come five to a chapter, with the chapter counted from 0 and the stage from 1. For
    // boss 23, (23 - 1) / 5 = 4 and the remainder 2 gives stage 3; boss 40 gives chapter 7, stage
    // 5.
    EXPECT_EQ(event_rules::ChapterOfBoss(23), 4);
    EXPECT_EQ(event_rules::StageOfBoss(23), 3);
    EXPECT_EQ(event_rules::ChapterOfBoss(40), 7);
    EXPECT_EQ(event_rules::StageOfBoss(40), 5);
}

// A pool filters twice, by attack type and by number, and keeps the order of its input.
TEST_F(EventRulesTest, PoolsKeepTheirKindAndOnlyNumbersWithRooms) {
    const std::vector<EnemyInfo> enemies = {Info(1, 0), Info(2, 999), Info(3, 1000), Info(104, 0),
                                            Info(0, 1)};
    // Attack types 0 and 999 both count as melee and 1000 as ranged. Numbers 104 and 0 are left
    // out although their attack types would fit.
    EXPECT_EQ(event_rules::EnemyPool(Kind::Melee, enemies), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(event_rules::EnemyPool(Kind::Range, enemies), (std::vector<int32_t>{3}));
    EXPECT_TRUE(event_rules::EnemyPool(Kind::Boss, enemies).empty());
    const std::vector<EnemyInfo> bosses = {Info(1, 2000), Info(2, 2000),  Info(3, 2001),  Info(5, 2000),
                                           Info(9, 2001), Info(11, 2999), Info(41, 2000), Info(12, 3000)};
    // Among bosses, melee takes type 2000 and ranged 2001, while the boss event takes the whole
    // span from 2000 to 2999, so 11 appears only there. Type 3000 is outside all three. Bosses 1,
    // 9 and 41 are dropped for their number, and 5 is missing from the boss event's pool alone,
    // since that event draws its chapter-ending boss separately.
    EXPECT_EQ(event_rules::BossPool(Kind::Melee, bosses), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(event_rules::BossPool(Kind::Range, bosses), (std::vector<int32_t>{3}));
    EXPECT_EQ(event_rules::BossPool(Kind::Boss, bosses), (std::vector<int32_t>{2, 3, 11}));
}

// The draw is random, so it is repeated, and sorted before comparing because the order may differ.
// With exactly three bosses in the pool, three distinct draws must be the pool itself.
TEST_F(EventRulesTest, MeleeBossesAreDistinctAndASmallPoolStillEnds) {
    for (int32_t round = 0; round < 20; ++round) {
        std::vector<int32_t> drawn = event_rules::DrawBosses(Kind::Melee, {4, 7, 12});
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int32_t>{4, 7, 12}));
    }
    // Two bosses only: the draw ends, with bosses of the pool.
    const std::vector<int32_t> small = event_rules::DrawBosses(Kind::Range, {6, 8});
    // Three places and two bosses: the first two must differ and the third has to repeat one. A
    // draw that kept waiting for an unused boss would never return here.
    ASSERT_EQ(small.size(), 3u);
    EXPECT_NE(small[0], small[1]);
    for (int32_t b : small) EXPECT_TRUE(b == 6 || b == 8) << b;
    EXPECT_TRUE(event_rules::DrawBosses(Kind::Melee, {}).empty());
}

// The first nine come from the pool without repeats. The tenth does not come from the pool, which
// holds no multiple of five; it is one of 5, 10 and so on up to 40.
TEST_F(EventRulesTest, BossEventTakesTenAndEndsOnAChaptersFifthBoss) {
    const std::vector<int32_t> pool = {2, 3, 4, 6, 7, 8, 11, 12, 13, 14, 16, 17};
    std::set<int32_t> lasts;
    for (int32_t round = 0; round < 60; ++round) {
        const std::vector<int32_t> drawn = event_rules::DrawBosses(Kind::Boss, pool);
        ASSERT_EQ(drawn.size(), 10u);
        EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.begin() + 9).size(), 9u) << "nine distinct";
        for (size_t i = 0; i < 9; ++i)
            EXPECT_NE(std::find(pool.begin(), pool.end(), drawn[i]), pool.end()) << drawn[i];
        EXPECT_EQ(drawn[9] % 5, 0);
        EXPECT_GE(drawn[9], 5);
        EXPECT_LE(drawn[9], 40);
        lasts.insert(drawn[9]);
    }
    // Eight last bosses are possible. Seeing more than three of them over sixty rounds shows that
    // the last one is really drawn and not fixed.
    EXPECT_GT(lasts.size(), 3u);
    // A pool shorter than ten is used again rather than read past its end.
    const std::vector<int32_t> shortRun = event_rules::DrawBosses(Kind::Boss, {2, 3});
    ASSERT_EQ(shortRun.size(), 10u);
    // Only the first nine are compared with the pool, as the tenth is again a chapter's fifth
    // boss.
    for (size_t i = 0; i < 9; ++i) EXPECT_TRUE(shortRun[i] == 2 || shortRun[i] == 3);
}

// A cleared run counts its current room, a lost one only the rooms before it. The gold bonus is a
// fifth, and melee adds a share of levelExp that depends on the rooms counted: 1 percent at 14, 3
// at 20, 5 at 30 and none at 9.
TEST_F(EventRulesTest, ResultFigures) {
    struct Case {
        const char* name;
        event_rules::ResultInput in;
        event_rules::ResultFigures want;
    };
    // Names the positional values of a case row, so the rows can stay on one line. The last value,
    // levelExp, is the requirement the melee percentage is taken from.
    const auto input = [](Kind kind, int32_t stage, bool cleared, int32_t gold, int32_t exp, bool noPass,
                          int32_t levelExp) {
        event_rules::ResultInput in;
        in.kind = kind;
        in.currentStage = stage;
        in.endedCleared = cleared;
        in.gold = gold;
        in.exp = exp;
        in.noPassBonus = noPass;
        in.levelExp = levelExp;
        return in;
    };
    // The expected figures stand in the order stageCount, currentStage, gold, exp. In the first
    // row 1000 gold x 1.2 = 1200 and 100 + 1 percent of 1000 = 110. A death in room 0 must stay at
    // 0 and not become -1, and 2000000000 x 1.2 is clamped to the 32-bit maximum.
    const Case cases[] = {
        // Dying in room 15: 14 rooms count, 1 percent of the level's 1000 experience.
        {"melee death in 15", input(Kind::Melee, 15, false, 1000, 100, false, 1000), {14, 14, 1200, 110}},
        {"switch 16 drops the pass bonus",
         input(Kind::Melee, 15, false, 1000, 100, true, 1000),
         {14, 14, 1000, 110}},
        // 3 percent of 1050 is 31.5: halves to even.
        {"melee death in 21", input(Kind::Melee, 21, false, 0, 0, false, 1050), {20, 20, 0, 32}},
        {"melee cleared", input(Kind::Melee, 30, true, 10, 0, false, 1000), {30, 30, 12, 50}},
        {"melee below ten", input(Kind::Melee, 9, true, 0, 7, false, 1000), {9, 9, 0, 7}},
        {"ranged takes no bonus", input(Kind::Range, 30, true, 0, 0, false, 1000), {30, 30, 0, 0}},
        {"death before room 1", input(Kind::Boss, 1, false, 5, 5, false, 0), {0, 0, 6, 5}},
        {"death in the start area", input(Kind::Boss, 0, false, 0, 0, false, 0), {0, 0, 0, 0}},
        {"gold past 32 bits", input(Kind::Range, 3, true, 2000000000, 0, false, 0), {3, 3, 2147483647, 0}},
    };
    for (const Case& c : cases) {
        const event_rules::ResultFigures got = event_rules::MakeResultFigures(c.in);
        EXPECT_EQ(got.stageCount, c.want.stageCount) << c.name;
        EXPECT_EQ(got.currentStage, c.want.currentStage) << c.name;
        EXPECT_EQ(got.gold, c.want.gold) << c.name;
        EXPECT_EQ(got.exp, c.want.exp) << c.name;
    }
}

// The grant is cut to what is left of the day's hundred: ten boss rooms are worth 20, but with 90
// already received only 10 are granted and the day stands at 100.
TEST_F(EventRulesTest, SpecialTokensStopAtTheDailyHundred) {
    struct Case {
        Kind kind;
        int32_t stageCount;
        int32_t daily;
        int32_t granted;
        int32_t dailyAfter;
    };
    // Tokens do not follow the rooms one by one in the melee and ranged events: 14 rooms give 5
    // and 30 give 15, which fits five for every ten rooms finished. The boss event gives 20 for
    // ten.
    const Case cases[] = {{Kind::Melee, 14, 0, 5, 5},    {Kind::Range, 30, 0, 15, 15},
                          {Kind::Boss, 10, 0, 20, 20},   {Kind::Boss, 10, 90, 10, 100},
                          {Kind::Boss, 10, 100, 0, 100}, {Kind::Melee, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto [granted, daily] = event_rules::SpecialTokens(c.kind, c.stageCount, c.daily);
        EXPECT_EQ(granted, c.granted) << c.stageCount << " " << c.daily;
        EXPECT_EQ(daily, c.dailyAfter) << c.stageCount << " " << c.daily;
    }
}

// Slot 2 is the current room, so a cell stands for room stage + slot - 2: stage 13 with slot 0 is
// room 11.
TEST_F(EventRulesTest, RoomStripMarksBossesAndAngels) {
    struct Case {
        Kind kind;
        int32_t stage;
        int32_t slot;
        std::string text;
        int32_t sprite;
        int32_t background;
    };
    // Numbered rooms carry text and sprite 0; angel rooms use sprite 1 and boss rooms sprite 2,
    // without text. Background -2 marks a cell outside the run, such as room 31 for stage 29 and
    // slot 4, and -1 an angel or boss room already passed. The boss event has no angels, so its
    // room 5 shows its number, and its only marked room is 10.
    const Case cases[] = {
        {Kind::Melee, 0, 1, "", 0, -2},  {Kind::Melee, 0, 3, "1", 0, 1},   {Kind::Melee, 5, 2, "", 1, 2},
        {Kind::Melee, 7, 0, "", 1, -1},  {Kind::Melee, 10, 2, "", 2, 3},   {Kind::Melee, 11, 1, "", 2, -1},
        {Kind::Melee, 29, 4, "", 0, -2}, {Kind::Melee, 13, 0, "11", 0, 4}, {Kind::Boss, 5, 2, "5", 0, 0},
        {Kind::Boss, 8, 3, "9", 0, 1},   {Kind::Boss, 8, 4, "", 2, 3},     {Kind::Boss, 9, 4, "", 0, -2},
    };
    for (const Case& c : cases) {
        const event_rules::StripCell cell = event_rules::StripCellOf(c.kind, c.stage, c.slot);
        EXPECT_EQ(cell.text, c.text) << c.stage << " " << c.slot;
        EXPECT_EQ(cell.stageSprite, c.sprite) << c.stage << " " << c.slot;
        EXPECT_EQ(cell.backgroundSprite, c.background) << c.stage << " " << c.slot;
    }
}

TEST_F(EventRulesTest, RoomNumbersGiveTheirKindsAndChapters) {
    struct Case {
        int32_t room;
        event_rules::RoomKind kind;
        bool changesChapter;
    };
    using event_rules::RoomKind;
    // Tens are tested before fives: 10 divides by both and must be a boss room. The chapter
    // changes in the room after a boss, at 11 and 21, but not in room 1, which has no boss before
    // it.
    const Case cases[] = {
        {1, RoomKind::Normal, false}, {5, RoomKind::Angel, false},   {10, RoomKind::Boss, false},
        {11, RoomKind::Normal, true}, {15, RoomKind::Angel, false},  {20, RoomKind::Boss, false},
        {21, RoomKind::Normal, true}, {29, RoomKind::Normal, false}, {30, RoomKind::Boss, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(event_rules::KindOfRoom(c.room), c.kind) << c.room;
        EXPECT_EQ(event_rules::ChangesChapter(c.room), c.changesChapter) << c.room;
    }
}

// The last two arguments are the melee gold and experience factors, 5 and 2, and the other kinds
// ignore them.
TEST_F(EventRulesTest, AKillsFirstBallPaysTheSectionsValuesAndTheMeleeFactors) {
    struct Case {
        Kind kind;
        int32_t gold, exp, u;
        int32_t paidGold, paidExp;
    };
    // The variation u is added to the gold before the factor: (30 - 1) x 5 = 145 and (30 + 1) x 5
    // = 155, so one step is worth five gold in melee. Experience has no variation, 12 x 2 = 24. In
    // the boss event the same step is worth one: 200 - 1 = 199.
    const Case cases[] = {
        {Kind::Melee, 30, 12, -1, 145, 24},
        {Kind::Melee, 30, 12, 1, 155, 24},
        {Kind::Range, 30, 12, 0, 30, 12},
        {Kind::Boss, 200, 80, -1, 199, 80},
        // Gold past 32 bits is clamped rather than wrapped.
        {Kind::Melee, 2147483647, 2147483647, 1, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        const event_rules::BallReward r = event_rules::KillBallReward(c.kind, c.gold, c.exp, c.u, 5, 2);
        EXPECT_EQ(r.gold, c.paidGold) << static_cast<int>(c.kind) << " " << c.gold;
        EXPECT_EQ(r.exp, c.paidExp) << static_cast<int>(c.kind) << " " << c.gold;
    }
}

// The boss event computes 1000 / 5 = 200. The other kinds ignore the requirement and take a drawn
// number instead.
TEST_F(EventRulesTest, InRunBallExperienceIsAFifthOfTheRequirementInTheBossEventOnly) {
    int32_t draws = 0;
    // Stands in for the random draw and counts its calls. It answers 33 only for the bounds 20 and
    // 40, so a call with other bounds returns -1 and fails the comparisons below.
    const event_rules::Draw draw = [&draws](int32_t a, int32_t b) {
        ++draws;
        return a == 20 && b == 40 ? 33 : -1;
    };
    EXPECT_EQ(event_rules::InRunBallExp(Kind::Boss, 1000, draw), 200);
    EXPECT_EQ(draws, 0) << "the boss event draws nothing";
    EXPECT_EQ(event_rules::InRunBallExp(Kind::Melee, 1000, draw), 33);
    EXPECT_EQ(event_rules::InRunBallExp(Kind::Range, 1000, draw), 33);
    EXPECT_EQ(draws, 2);
}

}  // namespace
