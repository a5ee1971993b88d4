/*
 * Works out the raid's numbers from its arguments alone. Hits are counted into a running total,
 * the total is turned into a tiered reward, and the entry functions decide whether a start is
 * allowed and what it uses up. Sums are widened to 64 bits and clamped back, so a huge total stops
 * at the int limit instead of wrapping.
 */
#include "game/modes/raid/raid_rules.h"

#include <algorithm>
#include <cmath>

namespace raid_rules {

namespace {
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
int32_t CeilDiv(int64_t a, int64_t b) {
    return Saturate((a + b - 1) / b);
}
}  // namespace

bool AddDamage(int32_t& total, std::array<int32_t, kMaxHeroCount>& heroDamages, int32_t turn, int32_t dmg) {
    if (turn < 0 || turn >= kMaxHeroCount) return false;
    // The check looks at the total before the hit, so exactly 2,100,000,000 still takes one more,
    // and the clamp catches whatever passes INT32_MAX.
    if (static_cast<int64_t>(total) > kDamageCeiling) return false;
    total = Saturate(static_cast<int64_t>(total) + dmg);
    int32_t& mine = heroDamages[static_cast<size_t>(turn)];
    mine = Saturate(static_cast<int64_t>(mine) + dmg);
    return true;
}

Reward RewardFor(int64_t t) {
    if (t < 100000) return {5, 50};
    // The token part rounds up and the ruby part rounds down: 350000 gives 2 + 5 = 7 tokens and 3
    // + 50 = 53 rubies.
    if (t < 1000000) return {CeilDiv(t, 200000) + 5, Saturate(t / 100000) + 50};
    if (t < 10000000) return {Saturate(t / 1000000) + 10, Saturate((t - 1000000) / 1000000) + 60};
    if (t < 20000000) return {Saturate(t / 2000000) + 15, Saturate((t - 10000000) / 2000000) * 5 + 75};
    return {25, 100};
}

Reward ResultReward(int64_t total, bool replyOk, int32_t myRaidRank) {
    Reward r = RewardFor(total);
    if (replyOk && myRaidRank == kUnrankedRank) r.rubies += kUnrankedBonusRubies;
    return r;
}

Entry AfterStart(int32_t c, bool seasonPassTaken) {
    Entry e{c, seasonPassTaken, 0};
    if (c == 0) {
        e.raidModeCount = 1;
    } else if (!seasonPassTaken) {
        e.seasonPassTaken = true;
    } else if (c == 1 || c == 2) {
        e.rubiesTaken = kPaidEntryRubies;
        e.raidModeCount = c + 1;
    }
    return e;
}

bool CanEnter(int32_t c, bool seasonPassTaken, int32_t rubies) {
    if (c == 0 || !seasonPassTaken) return true;
    if (c >= 3) return false;
    return rubies >= kPaidEntryRubies;
}

Slot SlotFigures(int32_t heroIdx, int32_t skin, int32_t point, int32_t atk, int32_t hp) {
    if (heroIdx < 0) return {};
    return {heroIdx + 1, skin >= 0 ? skin + 1 : 0, point, atk, hp};
}

int32_t MaxHeroCount(const std::array<int32_t, kMaxHeroCount>& selected) {
    // An empty slot before a filled one still counts as a turn: {4, -1, 7} gives 3.
    int32_t count = 1;
    for (int32_t i = 0; i < kMaxHeroCount; ++i)
        if (selected[static_cast<size_t>(i)] >= 0) count = i + 1;
    return count;
}

}  // namespace raid_rules
