#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/design_data/enemy_design_records.h"

// The numbers of the event stages (melee, ranged and boss events), apart from the scene: the sections of
// the run, the stats and rewards of a difficulty, the enemy counts of a room, the boss draws and the
// figures of the result. `EventGameManager` plays them; they are kept here so each can be checked alone.
namespace event_rules {

enum class Kind : int32_t { Melee = 1, Range = 2, Boss = 3 };

// The kinds of the melee and ranged events' rooms: r a multiple of 10 the boss room, another multiple of 5
// an angel room, any other number a normal room. (Every room of the boss event is a boss room.)
enum class RoomKind : int32_t { Normal = 0, Boss = 1, Angel = 2 };
RoomKind KindOfRoom(int32_t room);
// Whether entering room r moves the melee and ranged events on to the next chapter's look and music
// (rooms 11 and 21).
bool ChangesChapter(int32_t room);

// Draws R(a, b): an integer from a to b - 1 (the run's seeded generator in the game, a script in tests).
using Draw = std::function<int32_t(int32_t, int32_t)>;

// The gold and experience a kill's first ball carries from the section's kill values `gold` and `exp`
// and the draw `u` (-1 to 1): the melee event pays factor x (gold + u) and factor x exp, the others
// gold + u and exp. Clamped to 32 bits.
struct BallReward {
    int32_t gold = 0;
    int32_t exp = 0;
};
BallReward KillBallReward(Kind kind, int32_t gold, int32_t exp, int32_t u, int32_t meleeGoldFactor,
                          int32_t meleeExpFactor);
// The in-run experience of every ball of a kill: a fifth of the hero's requirement in the boss event,
// else R(20, 40).
int32_t InRunBallExp(Kind kind, int32_t requireExp, const Draw& draw);

// Room counts: melee and ranged events have 30 rooms, the boss event 10.
int32_t RoomCount(Kind kind);

// The section of room r: r div 10 below 30, else 2.
int32_t SectionOf(int32_t room);

// A table value times a factor, taken in single precision and truncated toward zero (clamped to 32 bits).
int32_t ScaleTruncated(int32_t value, float factor);

// The per-section values of one difficulty row: stats x 1, 1.1 and 1.3; gold and experience the same in
// all three sections; the drop range of a scroll box.
struct SectionValues {
    std::array<int32_t, 3> enemyBaseDamage{};
    std::array<int32_t, 3> enemyBaseHp{};
    std::array<int32_t, 3> bossBaseDamage{};
    std::array<int32_t, 3> bossBaseHp{};
    std::array<int32_t, 3> enemyGold{};
    std::array<int32_t, 3> enemyExp{};
    std::array<int32_t, 3> bossGold{};
    std::array<int32_t, 3> bossExp{};
    std::array<std::array<int32_t, 2>, 3> dropValue{};
};
SectionValues MakeSectionValues(const EventStageEnemyInfo& row);

// The inclusive range of the enemy count of a normal room of `layout` (0: 14 slots, 1: 17 slots) built
// while the hero stands in room `currentStage`.
std::pair<int32_t, int32_t> EnemyCountRange(int32_t layout, int32_t currentStage, bool melee);

// The section whose boss gives a normal room its look: the room of build number p is played as room
// p + p div 5 (the angel rooms take every fifth number).
int32_t DecorationSection(int32_t buildNumber);

// The chapter (0 to 7) of boss number b, and its number within the chapter (1 to 5).
int32_t ChapterOfBoss(int32_t boss);
int32_t StageOfBoss(int32_t boss);

// The boss-event boss tier of room r: rooms 1 and 2 tier 0, 3 to 5 tier 1, 6 to 10 tier 2.
int32_t BossEventTier(int32_t room);

// The pools of the kind from the enemy tables, in table order. Enemies outside 1 to 103 (the template
// cache) and bosses outside 1 to 40 (the boss rooms) never reach a pool.
std::vector<int32_t> EnemyPool(Kind kind, const std::vector<EnemyInfo>& enemies);
std::vector<int32_t> BossPool(Kind kind, const std::vector<EnemyInfo>& bosses);

// The bosses of a fresh run from a non-empty pool: three distinct ones for melee and ranged (drawn from
// a shrinking copy of the pool, so a pool of three gives those three and a smaller pool repeats instead
// of drawing forever), ten for the boss event (the pool shuffled by 60 swaps, then the first ten,
// cycled when the pool is shorter; the tenth is always a chapter's fifth boss). Empty for an empty pool.
std::vector<int32_t> DrawBosses(Kind kind, std::vector<int32_t> pool);

// The equipment item of a boss-event box: below 30 of 100 an index 1 to 6, else 7 to 32.
int32_t DrawEquipmentIndex();

// The figures of the result, fixed once when the run ends.
struct ResultInput {
    Kind kind = Kind::Melee;
    int32_t currentStage = 0;
    bool endedCleared = false;
    int32_t gold = 0;  // goods counter 9 as collected
    int32_t exp = 0;   // goods counter 10 as collected
    int32_t goldIncrease = 100;
    int32_t userExpIncrease = 100;
    bool noPassBonus = false;  // server switch 16
    int32_t levelExp = 0;      // experience of the player's current level
};
struct ResultFigures {
    int32_t stageCount = 0;
    int32_t currentStage = 0;
    int32_t gold = 0;
    int32_t exp = 0;
};
ResultFigures MakeResultFigures(const ResultInput& in);

// Special tokens of an accepted result: (tokens granted, new daily total).
std::pair<int32_t, int32_t> SpecialTokens(Kind kind, int32_t stageCount, int32_t dailyBefore);

// One slot of the five-room strip: the text, the stage sprite, and the background sprite (-1: left as it
// is; -2: the stage sprite 0, as an empty slot shows).
struct StripCell {
    std::string text;
    int32_t stageSprite = 0;
    int32_t backgroundSprite = -1;
};
StripCell StripCellOf(Kind kind, int32_t currentStage, int32_t slot);

}  // namespace event_rules
