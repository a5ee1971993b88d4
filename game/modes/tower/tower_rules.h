#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The tower's fixed rules, kept apart from the scene so that they read as their tables: how a path of
// nine floors is drawn, the merchant's prices, the points of a kill, the hit factor by floor, the raid
// tokens of a result and the texts of the run clock and the result record.
namespace tower_rules {

inline constexpr int32_t kTopFloor = 100;
inline constexpr int32_t kPathLength = 9;

// Node types of a path floor (what the floor holds).
enum NodeType : int32_t {
    kNormal = 1,
    kElite = 2,
    kMerchant = 3,
    kAngel = 4,
    kDevil = 5,
    kSaleMerchant = 6,
    kHiddenNormal = 7,
    kEncounter = 8,
    kHiddenElite = 9,
    kRandomBoss = 10,
};

// Draws R(a, b): an integer from a to b - 1 (the run's seeded generator in the game, a script in tests).
using Draw = std::function<int32_t(int32_t, int32_t)>;

// One path's node types: the special room, up to two elites and the hidden node, shuffled 60 times.
// `devilStageCnt` and `bossStageCnt` are the devil and random-boss rooms built so far in the run.
std::array<int32_t, kPathLength> DrawPathTypes(int32_t topPoint, int32_t devilStageCnt, int32_t bossStageCnt,
                                               const Draw& draw);

// The sprite of a node's mark in atlas 23: the open or the passed look.
int32_t NodeSprite(int32_t nodeType, bool passed);

// The boss of each section (entry k for floor 10k + 10) and the random-boss lists by difficulty, from the
// shuffled boss list; the fixed bosses of floors 50, 70 and 100 replace the draws there.
struct BossOrder {
    std::array<int32_t, 10> bossIdx{};
    std::vector<int32_t> randomBosses0;
    std::vector<int32_t> randomBosses1;
};
// `bossList` is shuffled in place (60 swaps); `difficultyOf` gives a boss's difficulty.
BossOrder MakeBossOrder(std::vector<int32_t>& bossList, const std::function<int32_t(int32_t)>& difficultyOf,
                        const Draw& draw, const std::array<int32_t, 3>& fixedBosses,
                        const std::array<int32_t, 3>& fixedSections);

// The room template of boss id a (1 to 40): chapter (a - 1) / 5 + 1, its boss a - 5 (c - 1); empty past.
std::string BossRoomPath(int32_t bossId);

// The tower points a kill's first ball carries on floor f: a boss f div 10 x 50 + 50, any other kill
// 10 + R(-1, 2). A ball the live tower takes back from its pool pays by the floor's node instead: a boss
// 100, a kill on an elite node (not a boss floor) 20 + R(-1, 2), any other 10 + R(-1, 2).
int32_t KillBallPoints(int32_t floor, bool isBoss, bool eliteNode, bool reused, const Draw& draw);
// The in-run experience of every ball of a kill: R(20, 40).
inline constexpr int32_t kBallExpLow = 20;
inline constexpr int32_t kBallExpHigh = 40;

// The hit factor of a floor: the share of the hero's maximum HP added to each hit.
float MaxHpPercentFactor(int32_t floor);

// The Top_Enemy_Info row of a summon on a floor: min(floor, 100), one less on a boss floor.
int32_t SummonRow(int32_t floor);

// Half a value rounded to the nearest integer, halves to even.
int32_t HalfToEven(int32_t value);

// The raid tokens a submitted floor grants.
int32_t RaidTokens(int32_t floor);

// The result record of a run time: "hh:mm:ss" of whole seconds.
std::string RecordText(float seconds);
// The run clock's text: "hh : mm : ss".
std::string ClockText(float seconds);
// The skill list of the result: ids joined by ",".
std::string SkillListText(const std::vector<int32_t>& ids);

// The merchant's goods: 0 heal 30 %, 1 full heal, 2 two ultimate charges, 3 a skill (by its grade 1 to 5).
int32_t GoodsPrice(int32_t goodsType, bool sale);
int32_t SkillPrice(int32_t grade, bool sale);

// How many enemies a room of floor F in slot S holds: min(R(a + 5, a + 7), 12) with a = (F + S) / 15.
int32_t RoomEnemyCount(int32_t floor, int32_t slot, const Draw& draw);

}  // namespace tower_rules
