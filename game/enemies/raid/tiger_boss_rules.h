#pragma once

#include <cstdint>
#include <functional>

// The tiger boss's numbers as pure functions: its damage growth, its pattern choice and the rage's count.
namespace tiger_rules {

inline constexpr int32_t kBaseDamage = 500;
inline constexpr int32_t kDamageStep = 70;
inline constexpr int32_t kDamageCap = 5000;
inline constexpr int32_t kRagePoints = 30;

// The boss's damage at the m-th attack of a turn: 500 + 70 m, times 1.3 (truncated) while raging, unless
// hero 20's weakening holds the real value (`current` stays); in every case at most 5000.
int32_t GrownDamage(int32_t current, int32_t totalAttackCnt, bool raging, bool weakened);

// A hit on the hero: the boss's damage plus `percent` percent of the hero's maximum HP, truncated and
// saturated.
int32_t HitDamage(int32_t damage, int32_t heroMaxHp, int32_t percent);

// What the attack sequence's pattern choice reads.
struct PatternInput {
    int32_t attackCount = 0;     // the new attack count of the turn (n)
    int32_t rageCnt = 0;         // rages started in the turn
    bool raging = false;         // the boss is raging now
    float distance = 0.0f;       // boss-to-hero distance
    int32_t useUltimateCnt = 0;  // afterimage ultimates used in the turn
    int32_t preRandomNum = -1;   // the previous pattern
};
struct PatternChoice {
    int32_t pattern = 0;
    int32_t rageCnt = 0;         // after the choice
    int32_t useUltimateCnt = 0;  // after the choice
};
// The pattern of an attack. `draw(lo, hi)` is a uniform integer draw from [lo, hi) (the run's random);
// candidates are drawn until one differs from the previous pattern. The candidate set never holds only the
// previous pattern, so the redraw always ends; it is bounded all the same.
PatternChoice ChoosePattern(const PatternInput& in, const std::function<int32_t(int32_t, int32_t)>& draw);

// How much one counted hit lowers the rage counter: a basic hit 1 for melee and ranged heroes (attack types
// 1 and 2) and 2 for others, a jump hit 3, any other kind 1.
int32_t RageDrop(int32_t hitKind, int32_t heroAttackType);

}  // namespace tiger_rules
