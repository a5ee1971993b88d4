#pragma once

#include <cstdint>
#include <functional>

// The raid dragon's numbers as pure functions: its difficulty from the current hero's damage, the damage of
// its attacks and its weighted pattern choice.
namespace dragon_rules {

inline constexpr int32_t kBaseDamage = 500;
inline constexpr int32_t kDamageStep = 70;
inline constexpr int32_t kDamageCap = 5000;
inline constexpr int32_t kPeerPattern = 8;
inline constexpr int32_t kUltimatePattern = 7;
inline constexpr int32_t kExplosionPattern = 9;

// The difficulty (1 to 3) and the share of the hero's maximum HP added to the attacks, from the damage the
// current hero has dealt: under 300,000 gives 1 and 0.01, under 2,000,000 gives 2 and 0.025, else 3 and 0.05.
struct Difficulty {
    int32_t level = 1;
    float maxHpDmgPercent = 0.01f;
};
Difficulty DifficultyFor(int64_t heroDamage);

// The damage of the n-th attack of a turn: 500 + 70 n + the share of the hero's maximum HP (truncated),
// unless hero 20's weakening holds the value (`current` stays); in every case at most 5,000.
int32_t AttackDamage(int32_t current, int32_t totalAttackCnt, float maxHpDmgPercent, int32_t heroMaxHp,
                     bool weakened);

// What the pattern choice reads and what it changes.
struct PatternState {
    int32_t orbCount = 0;        // live orbs on the field (E)
    int32_t attackCount = 0;     // attacks since the last forced normal attack
    int32_t useUltimateCnt = 0;  // meteor ultimates chosen with the current hero
    int32_t preRandomNum = 0;    // the last pattern of the no-repeat draw
    bool isOnlyPeerAttack = false;
};
// The pattern of an attack (0 to 9); `state` gets the choice's counters (attackCount and preRandomNum after
// a forced normal attack, useUltimateCnt and preRandomNum after an ultimate, the peer flag cleared), not the
// attack counts of the attack itself. `draw(lo, hi)` is a uniform integer draw from [lo, hi) (the run's
// random). The no-repeat draw takes one of the patterns 0 to 6 other than the previous one.
int32_t ChoosePattern(PatternState& state, const std::function<int32_t(int32_t, int32_t)>& draw);

}  // namespace dragon_rules
