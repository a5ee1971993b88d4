/*
 * Works out the tiger's damage, pattern and rage decrements from arguments alone, with randomness
 * passed in as `draw`. ChoosePattern returns the updated counters instead of storing them, so the
 * caller must feed them back for the limits on rages and ultimates to hold.
 */
#include "game/enemies/raid/tiger_boss_rules.h"

#include <algorithm>
#include <vector>

namespace tiger_rules {

int32_t GrownDamage(int32_t current, int32_t totalAttackCnt, bool raging, bool weakened) {
    int64_t d = current;
    if (!weakened) {
        // At count 3 this gives 500 + 210 = 710, and 923 while raging. A weakened boss skips the
        // growth but not the cap.
        d = kBaseDamage + static_cast<int64_t>(kDamageStep) * std::max(totalAttackCnt, 0);
        if (raging) d = static_cast<int64_t>(static_cast<double>(d) * 1.3);
    }
    return static_cast<int32_t>(std::min<int64_t>(d, kDamageCap));
}

int32_t HitDamage(int32_t damage, int32_t heroMaxHp, int32_t percent) {
    const int64_t add = static_cast<int64_t>(heroMaxHp) * percent / 100;
    return static_cast<int32_t>(std::clamp<int64_t>(damage + add, INT32_MIN, INT32_MAX));
}

PatternChoice ChoosePattern(const PatternInput& in, const std::function<int32_t(int32_t, int32_t)>& draw) {
    PatternChoice out{0, in.rageCnt, in.useUltimateCnt};
    const int32_t n = in.attackCount;
    // The rage tests come before the multiple-of-four rule, so attack 4 starts a rage instead of
    // drawing from {1, 2}. Using >= lets a second rage that falls due during the first start
    // later.
    if (n >= 4 && in.rageCnt == 0) {
        out.pattern = 7;
        out.rageCnt = 1;
        return out;
    }
    if (n >= 11 && in.rageCnt == 1 && !in.raging) {
        out.pattern = 7;
        out.rageCnt = 2;
        return out;
    }
    std::vector<int32_t> set;
    if (n % 4 == 0) {
        set = {1, 2};
    } else {
        // Pattern 0 is a candidate below 5 units, and pattern 6 drops out after two uses.
        for (int32_t p = in.distance < 5.0f ? 0 : 1; p <= 6; ++p)
            if (p != 6 || in.useUltimateCnt < 2) set.push_back(p);
    }
    const int32_t size = static_cast<int32_t>(set.size());
    int32_t picked = set[static_cast<size_t>(std::clamp(draw(0, size), 0, size - 1))];
    // Redrawn while it repeats the previous pattern; after many repeats the next candidate is taken so a
    // fixed draw can never hold the boss.
    for (int32_t tries = 0; picked == in.preRandomNum; ++tries) {
        if (tries >= 64) {
            const auto at = std::find(set.begin(), set.end(), picked) - set.begin();
            // The index wraps: in {1, 2}, a stuck 2 at index 1 gives (1 + 1) % 2 = 0, so pattern
            // 1.
            picked = set[static_cast<size_t>((at + 1) % size)];
            break;
        }
        picked = set[static_cast<size_t>(std::clamp(draw(0, size), 0, size - 1))];
    }
    out.pattern = picked;
    if (picked == 6) ++out.useUltimateCnt;
    return out;
}

int32_t RageDrop(int32_t hitKind, int32_t heroAttackType) {
    if (hitKind == 0) return (heroAttackType == 1 || heroAttackType == 2) ? 1 : 2;
    if (hitKind == 1) return 3;
    return 1;
}

}  // namespace tiger_rules
