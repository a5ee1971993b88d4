#include "game/modes/tower/tower_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

namespace {

using namespace tower_rules;

// Draws from a seeded generator, as the run's generator would: R(a, b) from a to b - 1.
Draw Seeded(std::mt19937& gen) {
    return [&gen](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b - 1)(gen); };
}

// Draws that answer the listed values first (kept within the range asked), then the lowest value.
Draw Scripted(std::deque<int32_t> values) {
    return [values](int32_t a, int32_t b) mutable {
        if (values.empty()) return a;
        const int32_t v = values.front();
        values.pop_front();
        return std::clamp(v, a, b - 1);
    };
}

int32_t CountIf(const std::array<int32_t, kPathLength>& path, bool (*test)(int32_t)) {
    return static_cast<int32_t>(std::count_if(path.begin(), path.end(), test));
}

TEST(TowerPathDraw, SpecialRoomChanceRisesAtFifteenHundredPoints) {
    // b = 45 is no special room out of 100, but draws from 60 once the run holds 1500 points: the script
    // answers 45 either way, so only the range tells them apart.
    struct Case {
        int32_t points;
        int32_t b;
        bool special;
    };
    for (const Case c : {Case{1499, 39, true}, Case{1499, 40, false}, Case{1500, 39, true}}) {
        const auto path = DrawPathTypes(c.points, 0, 0, Scripted({c.b, 0, 99, 99}));
        const bool hasSpecial = CountIf(path, [](int32_t t) { return t >= kMerchant && t <= kDevil; }) == 1;
        EXPECT_EQ(hasSpecial, c.special) << c.points << " " << c.b;
    }
    // The range itself: 1499 points draws b from 0 to 99, 1500 from 0 to 59.
    int32_t top = -1;
    DrawPathTypes(1500, 0, 0, [&top](int32_t a, int32_t b) {
        if (top < 0) top = b;
        return a;
    });
    EXPECT_EQ(top, 60);
    top = -1;
    DrawPathTypes(1499, 0, 0, [&top](int32_t a, int32_t b) {
        if (top < 0) top = b;
        return a;
    });
    EXPECT_EQ(top, 100);
}

TEST(TowerPathDraw, OverManySeedsThePathsKeepTheirLimits) {
    std::mt19937 gen(48);
    for (int32_t run = 0; run < 3000; ++run) {
        const int32_t devils = run % 4;
        const int32_t bosses = run % 5;
        const auto path = DrawPathTypes(run % 3000, devils, bosses, Seeded(gen));
        const int32_t other = CountIf(path, [](int32_t t) { return t != kNormal; });
        EXPECT_LE(other, 4);
        EXPECT_LE(CountIf(path, [](int32_t t) { return t >= kMerchant && t <= kDevil; }), 1);
        EXPECT_LE(CountIf(path, [](int32_t t) { return t == kElite; }), 2);
        EXPECT_LE(CountIf(path, [](int32_t t) { return t >= kSaleMerchant; }), 1);
        const bool merchant = CountIf(path, [](int32_t t) { return t == kMerchant; }) > 0;
        if (merchant) {
            EXPECT_EQ(CountIf(path, [](int32_t t) { return t == kSaleMerchant; }), 0);
        }
        if (devils >= 3) {
            EXPECT_EQ(CountIf(path, [](int32_t t) { return t == kDevil; }), 0);
        }
        if (bosses >= 4) {
            EXPECT_EQ(CountIf(path, [](int32_t t) { return t == kRandomBoss; }), 0);
        }
        for (int32_t t : path) EXPECT_TRUE(t >= kNormal && t <= kRandomBoss) << t;
    }
}

TEST(TowerPathDraw, WithThreeDevilsMerchantAndAngelSplitFortyToThirty) {
    // c is drawn from 0 to 69: 0..39 a merchant, 40..69 an angel, never a devil.
    for (const auto& [drawn, type] :
         {std::pair{39, kMerchant}, std::pair{40, kAngel}, std::pair{69, kAngel}}) {
        const int32_t c = drawn;
        int32_t cTop = 0;
        int32_t call = 0;
        const auto path = DrawPathTypes(0, 3, 0, [&](int32_t a, int32_t b) {
            ++call;
            if (call == 1) return 0;  // b: a special room
            if (call == 2) {
                cTop = b;
                return c;
            }
            return a == 0 && b == 100 ? 99 : a;  // no elite, no hidden node; swaps of entry 0 with itself
        });
        EXPECT_EQ(cTop, 70);
        EXPECT_EQ(path[0], type) << c;
    }
}

TEST(TowerPathDraw, NodeMarksComeFromAtlasTwentyThree) {
    struct Case {
        int32_t type;
        bool passed;
        int32_t sprite;
    };
    for (const Case c : {Case{1, false, 3}, Case{1, true, 2}, Case{5, false, 11}, Case{5, true, 10},
                         Case{6, false, 13}, Case{10, true, 12}})
        EXPECT_EQ(NodeSprite(c.type, c.passed), c.sprite) << c.type;
}

TEST(TowerBossOrder, FixedBossesStandAtFloorsFiftySeventyAndHundred) {
    std::mt19937 gen(7);
    for (int32_t run = 0; run < 50; ++run) {
        std::vector<int32_t> bosses;
        for (int32_t id = 2; id <= 40; ++id) {
            if (id != 9 && id != 20 && id != 24 && id != 30) bosses.push_back(id);
        }
        const BossOrder order =
            MakeBossOrder(bosses, [](int32_t id) { return id % 2; }, Seeded(gen), {20, 24, 30}, {4, 6, 9});
        EXPECT_EQ(order.bossIdx[4], 20);
        EXPECT_EQ(order.bossIdx[6], 24);
        EXPECT_EQ(order.bossIdx[9], 30);
        for (int32_t id : order.bossIdx) EXPECT_NE(id, 1);
        // Every boss past the first ten goes to the random list of its difficulty, in list order.
        EXPECT_EQ(order.randomBosses0.size() + order.randomBosses1.size(), bosses.size() - 10);
        for (int32_t id : order.randomBosses0) EXPECT_EQ(id % 2, 0);
        for (int32_t id : order.randomBosses1) EXPECT_EQ(id % 2, 1);
    }
    EXPECT_EQ(BossRoomPath(7), "Stage/Ch2/Boss2");
    EXPECT_EQ(BossRoomPath(20), "Stage/Ch4/Boss5");
    EXPECT_EQ(BossRoomPath(30), "Stage/Ch6/Boss5");
    EXPECT_EQ(BossRoomPath(41), "");
}

TEST(TowerRules, HitFactorBySection) {
    const std::pair<int32_t, float> cases[] = {{1, 0.0f},   {49, 0.0f},  {50, 0.01f}, {59, 0.01f},
                                               {60, 0.02f}, {79, 0.03f}, {99, 0.05f}, {100, 0.1f}};
    for (const auto& [floor, factor] : cases) EXPECT_FLOAT_EQ(MaxHpPercentFactor(floor), factor) << floor;
}

TEST(TowerRules, SummonRowsAndHalvesToEven) {
    const std::pair<int32_t, int32_t> rows[] = {{30, 29}, {31, 31}, {100, 99}, {1, 1}, {120, 99}};
    for (const auto& [floor, row] : rows) EXPECT_EQ(SummonRow(floor), row) << floor;
    EXPECT_EQ(HalfToEven(5), 2);
    EXPECT_EQ(HalfToEven(7), 4);
    EXPECT_EQ(HalfToEven(720), 360);
}

TEST(TowerRules, RaidTokensOfTheSubmittedFloor) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 5},   {9, 5},   {49, 9},  {50, 10},
                                                 {79, 15}, {80, 17}, {99, 23}, {100, 25}};
    for (const auto& [floor, tokens] : cases) EXPECT_EQ(RaidTokens(floor), tokens) << floor;
}

TEST(TowerRules, RecordAndClockTexts) {
    EXPECT_EQ(RecordText(3725.9f), "01:02:05");
    EXPECT_EQ(RecordText(0.0f), "00:00:00");
    EXPECT_EQ(ClockText(3725.0f), "01 : 02 : 05");
    EXPECT_EQ(SkillListText({}), "");
    EXPECT_EQ(SkillListText({4, 12, 4}), "4,12,4");
}

TEST(TowerRules, MerchantPrices) {
    struct Case {
        int32_t goods;  // 0..2 fixed goods, 10 + grade a skill
        int32_t normal;
        int32_t sale;
    };
    const Case cases[] = {{0, 200, 160},  {1, 500, 400},  {2, 300, 240},  {11, 200, 160},
                          {12, 300, 240}, {13, 500, 400}, {14, 800, 640}, {15, 1000, 800}};
    for (const Case c : cases) {
        const auto price = [&c](bool sale) {
            return c.goods < 10 ? GoodsPrice(c.goods, sale) : SkillPrice(c.goods - 10, sale);
        };
        EXPECT_EQ(price(false), c.normal) << c.goods;
        EXPECT_EQ(price(true), c.sale) << c.goods;
    }
}

TEST(TowerRules, RoomsHoldFiveToTwelveEnemies) {
    std::mt19937 gen(3);
    for (int32_t slot = 1; slot <= 9; ++slot) {
        const int32_t n = RoomEnemyCount(1, slot, Seeded(gen));
        EXPECT_TRUE(n == 5 || n == 6) << n;
    }
    for (int32_t floor = 1; floor <= 100; ++floor) EXPECT_LE(RoomEnemyCount(floor, 9, Seeded(gen)), 12);
}

TEST(TowerRules, AKillsFirstBallPaysTowerPointsByFloorOrByNode) {
    struct Case {
        int32_t floor;
        bool boss, eliteNode, reused;
        int32_t u;  // the draw R(-1, 2), where one is made
        int32_t points;
    };
    const Case cases[] = {
        // A new ball pays by the floor: a boss 50 a section plus 50, any other kill 10 + u.
        {10, true, false, false, 1, 100},
        {40, true, false, false, 1, 250},
        {37, false, true, false, -1, 9},
        // A ball taken back from the pool pays by the node: a boss 100, an elite node 20 + u.
        {40, true, false, true, 1, 100},
        {37, false, true, true, 1, 21},
        {37, false, false, true, 0, 10},
        // On a boss floor an elite node pays as any other kill.
        {40, false, true, true, -1, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KillBallPoints(c.floor, c.boss, c.eliteNode, c.reused, Scripted({c.u})), c.points)
            << c.floor << " " << c.boss << " " << c.eliteNode << " " << c.reused;
    }
}

}  // namespace
