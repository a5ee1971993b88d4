#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The raid's numbers as pure functions: the damage accounting, the reward tiers, the daily entry
// bookkeeping and the result request's figures.
namespace raid_rules {

inline constexpr int32_t kMaxHeroCount = 3;
inline constexpr float kLimitTime = 120.0f;
// A total above this takes no more hits.
inline constexpr int64_t kDamageCeiling = 2100000000;
inline constexpr int32_t kUnrankedRank = 99999;
inline constexpr int32_t kUnrankedBonusRubies = 1000;
inline constexpr int32_t kPaidEntryRubies = 100;

// One counted hit: while the total is at most the ceiling before it, the hit is added to the total and to
// the running turn's figure, both in 64 bits and saturated into the int range (so no hit wraps either);
// `turn` outside 0..2 (no turn running) counts nothing. Answers whether the hit counted.
bool AddDamage(int32_t& total, std::array<int32_t, kMaxHeroCount>& heroDamages, int32_t turn, int32_t dmg);

struct Reward {
    int32_t raidTokens = 0;
    int32_t rubies = 0;
};
// The tier table by total damage.
Reward RewardFor(int64_t total);
// The tier reward, and on an "OK" reply only the unranked bonus when the player's raid rank is 99999.
Reward ResultReward(int64_t total, bool replyOk, int32_t myRaidRank);

// The daily entry bookkeeping of a successful start: the day's free entry, then the season pass's, then up
// to two paid entries.
struct Entry {
    int32_t raidModeCount = 0;
    bool seasonPassTaken = false;
    int32_t rubiesTaken = 0;
};
Entry AfterStart(int32_t raidModeCount, bool seasonPassTaken);
// Whether the lobby lets the player enter: not when the count is 3 or more and the pass entry is taken,
// and not for a paid entry without 100 rubies.
bool CanEnter(int32_t raidModeCount, bool seasonPassTaken, int32_t rubies);

// The result request's figures for one slot of the line-up (all 0 for an empty slot).
struct Slot {
    int32_t heroIndex = 0;  // hero + 1
    int32_t heroSkin = 0;   // skin + 1, 0 without a skin
    int32_t point = 0;
    int32_t atk = 0;
    int32_t hp = 0;
};
// heroIdx -1 is an empty slot; skin -1 is no skin.
Slot SlotFigures(int32_t heroIdx, int32_t skin, int32_t point, int32_t atk, int32_t hp);

// The number of turns: the position of the last filled slot plus one (at least 1).
int32_t MaxHeroCount(const std::array<int32_t, kMaxHeroCount>& selectedRaidHeroIdx);

}  // namespace raid_rules
