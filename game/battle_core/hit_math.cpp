#include "game/battle_core/hit_math.h"

#include <algorithm>
#include <climits>

#include "engine/core/random.h"

namespace {

// A figure kept in 64 bits or a double while it is computed, then saturated into the int range
// (truncating towards zero).
int32_t Saturate(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(value);
}
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool BasicOrJump(int32_t code) {
    return code == 0 || code == 1;
}

float ElementFactor(int32_t element, const HeroFactors& hero) {
    switch (element) {
        case 1:
            return hero.fireFactor;
        case 2:
            return hero.iceFactor;
        case 3:
            return hero.poisonFactor;
        case 4:
            return hero.elecFactor;
        default:
            return 1.0f;
    }
}

// The hit's factor after the hero's marks, elements, skills and passives. The steps keep their order (float
// products round differently in another).
float Factor(const HitInput& in, const HeroFactors& hero) {
    float a = in.factor;
    const bool aura = ((hero.heroIdx == 12 && hero.skin == 25) || hero.heroIdx == 16) && in.inAura;
    if (hero.heroIdx == 13 && hero.skin == 22 && in.marked) a += 0.3f;
    if (in.raidCount && aura) a *= 1.1f;
    if (in.code == 2 && hero.present && in.element >= 1 && in.element <= 4)
        a *= ElementFactor(in.element, hero);
    if (in.code == 5 && hero.explosionSkill > 0) a += 0.25f * static_cast<float>(hero.explosionSkill);
    if (hero.heroIdx == 6 && in.iced) a *= 1.2f;
    if (hero.heroIdx == 8 && hero.present) a *= 1.0f + 0.02f * static_cast<float>(hero.succubusPassive);
    if (!in.raidCount && aura) a *= 1.1f;
    if (in.code == 1) {
        if (hero.present) a *= hero.jumpFactor;
    } else if (in.code != 2 && in.code != 3 && hero.present && hero.attackType == 3) {
        a *= hero.magicFactor;
    }
    return a;
}

}  // namespace

float EngineHitRolls::Percent() {
    return engine::Random::Range(0.0f, 100.0f);
}

int32_t EngineHitRolls::Spread() {
    return engine::Random::Range(-5, 6);
}

float FlatBonus(int32_t code, int32_t enemyType, int32_t enemyAttackType, const HeroFactors& hero) {
    if (code == 2 || code == 3 || !hero.present) return 0.0f;
    if (enemyType != 0) return static_cast<float>(hero.bossBonus);
    float bonus = static_cast<float>(hero.normalBonus);
    if (enemyAttackType == 1)
        bonus += static_cast<float>(hero.rangedBonus);
    else if (enemyAttackType == 0)
        bonus += static_cast<float>(hero.meleeBonus);
    return bonus;
}

HitResult ComputeHit(const HitInput& in, const HeroFactors& hero, HitRolls& rolls) {
    HitResult out;
    const int32_t code = in.code;
    // 1. Head shot: by a basic or jump attack on an enemy that could still die of one.
    if (in.headShotChance && BasicOrJump(code) && hero.present && hero.headShotRate >= 1) {
        out.rolled = true;
        out.lastRoll = rolls.Percent();
        if (out.lastRoll < static_cast<float>(hero.headShotRate)) {
            out.headShot = true;
            return out;
        }
    }

    // 2. The base value by the factor, and the flat bonus, each truncated.
    const float a = Factor(in, hero);
    int64_t value = static_cast<int64_t>(Saturate(static_cast<double>(a) * in.base)) +
                    Saturate(static_cast<double>(FlatBonus(code, in.enemyType, in.enemyAttackType, hero)));
    if (!in.raidCount) value = Saturate(value);

    // 3. Critical: elemental hits, ticks and lingering areas never roll; hero 6 in skin 11 rolls 10 more on
    // a frozen enemy; skills 17 and 18 make a melee hero's basic and jump hits critical.
    bool critical = false;
    if (code != 2 && code != 3 && code != 6) {
        float chance = in.criticalChance;
        if (hero.heroIdx == 6 && hero.skin == 11 && in.iced) chance += 10.0f;
        out.rolled = true;
        out.lastRoll = rolls.Percent();
        critical = out.lastRoll <= chance + static_cast<float>(hero.present ? hero.criticalRate : 0);
    }
    critical = critical || in.forcedCritical;
    if (!critical && hero.present && BasicOrJump(code) && hero.attackType == 1)
        critical = hero.skill17Critical || hero.skill18Critical;
    if (critical) {
        const double criticalDamage = hero.present ? hero.criticalDamage : 100;
        value = Saturate(static_cast<double>(value) * criticalDamage * 0.01);
    }
    out.critical = critical;

    // 4. Spread of -5 to +5 percent; every hit deals at least 1.
    const int32_t r = rolls.Spread();
    out.dealt = std::max(1, Saturate((1.0 + 0.01 * r) * static_cast<double>(value)));
    return out;
}
