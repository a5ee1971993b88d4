#include "game/enemies/raid/dragon_boss_rules.h"

#include <algorithm>

namespace dragon_rules {

Difficulty DifficultyFor(int64_t heroDamage) {
    if (heroDamage < 300000) return {1, 0.01f};
    if (heroDamage < 2000000) return {2, 0.025f};
    return {3, 0.05f};
}

int32_t AttackDamage(int32_t current, int32_t totalAttackCnt, float maxHpDmgPercent, int32_t heroMaxHp,
                     bool weakened) {
    int64_t damage = current;
    if (!weakened) {
        // The share is taken in single precision, as the game's figures are (0.01 of 10,000 is 100).
        const int64_t share = static_cast<int64_t>(maxHpDmgPercent * static_cast<float>(heroMaxHp));
        damage = kBaseDamage + static_cast<int64_t>(kDamageStep) * totalAttackCnt + share;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(damage, INT32_MIN, kDamageCap));
}

namespace {

int32_t NoRepeat(PatternState& s, const std::function<int32_t(int32_t, int32_t)>& draw) {
    // One of the patterns 0 to 6 other than the previous one, drawn from the candidates directly.
    const bool excluded = s.preRandomNum >= 0 && s.preRandomNum <= 6;
    int32_t p = draw(0, excluded ? 6 : 7);
    if (excluded && p >= s.preRandomNum) ++p;
    s.preRandomNum = p;
    return p;
}

}  // namespace

int32_t ChoosePattern(PatternState& s, const std::function<int32_t(int32_t, int32_t)>& draw) {
    const int32_t e = s.orbCount;
    int32_t pattern = -1;
    if (e >= 8 && draw(0, 100) < 8 * e) {
        pattern = kExplosionPattern;
    } else if (s.attackCount >= 5 && draw(0, 100) < 12 * e) {
        pattern = 0;
        s.attackCount = 0;
        s.preRandomNum = 0;
    } else if (s.useUltimateCnt > 1 || e > 0 || s.preRandomNum == kUltimatePattern) {
        pattern = NoRepeat(s, draw);
    } else if (draw(0, 100) < 30) {
        pattern = kUltimatePattern;
        s.preRandomNum = kUltimatePattern;
        ++s.useUltimateCnt;
    } else {
        pattern = NoRepeat(s, draw);
    }
    // Each hero's first attack is the roar, whatever was drawn.
    if (s.isOnlyPeerAttack) {
        pattern = kPeerPattern;
        s.preRandomNum = kPeerPattern;
        s.isOnlyPeerAttack = false;
    }
    return pattern;
}

}  // namespace dragon_rules
