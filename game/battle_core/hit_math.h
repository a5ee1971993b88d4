#pragma once

#include <cstdint>

// The hero's side of one hit on an enemy as arithmetic: the head-shot test, the hit's factors, the flat
// bonus, the critical and the spread. Every enemy's intake computes its figure here and keeps for itself
// only what differs (its sounds, effects and rules, and a raid boss's own base value).

// What the hero in play brings to every hit. Without a hero the factors are neutral (1) and the chances 0.
struct HeroFactors {
    // The hero's status exists: head shots need it.
    bool present = false;
    // The hero in play (its index and worn skin, -1 when unknown) and the player's attack type (1 melee,
    // 2 ranged, 3 magic).
    int32_t heroIdx = -1;
    int32_t skin = -1;
    int32_t attackType = 0;
    int32_t headShotRate = 0;      // percent
    int32_t criticalRate = 0;      // percent
    int32_t criticalDamage = 100;  // percent of the normal figure a critical hit deals
    // The flat bonuses: on bosses; on ordinary enemies, and more on ranged or melee ones.
    int32_t bossBonus = 0;
    int32_t normalBonus = 0;
    int32_t rangedBonus = 0;
    int32_t meleeBonus = 0;
    // The multipliers of elemental hits (fire, ice, poison, electricity), of jump attacks and of a magic
    // hero's other hits.
    float fireFactor = 1.0f;
    float iceFactor = 1.0f;
    float poisonFactor = 1.0f;
    float elecFactor = 1.0f;
    float jumpFactor = 1.0f;
    float magicFactor = 1.0f;
    // Skill 53's level (explosions) and hero 8's passive stacks.
    int32_t explosionSkill = 0;
    int32_t succubusPassive = 0;
    // Skills 17 and 18 make this basic or jump hit of a melee hero critical.
    bool skill17Critical = false;
    bool skill18Critical = false;
};

// One hit as the enemy receives it.
struct HitInput {
    // The hit code (0 basic, 1 jump attack, 2 elemental, 3 tick, 4 skill, 5 explosion, 6 lingering area,
    // 7 ultimate) and the element (0 none, 1 fire, 2 ice, 3 poison, 4 electricity).
    int32_t code = 0;
    int32_t element = 0;
    // The hit's factor and its base value (the ordinary enemy's is the hero's damage itself).
    float factor = 1.0f;
    double base = 0.0;
    // The caller's own critical (always critical) and its extra critical chance in percent.
    bool forcedCritical = false;
    float criticalChance = 0.0f;
    // The enemy: 0 ordinary, 1 boss, 2 member of a boss in several parts; 0 melee, 1 ranged.
    int32_t enemyType = 0;
    int32_t enemyAttackType = 0;
    // The enemy could still die of a head shot (an ordinary enemy without a standing shield, not yet hit).
    bool headShotChance = false;
    // The enemy is frozen, carries hero 13's skin-22 mark, stands in the hero's aura.
    bool iced = false;
    bool marked = false;
    bool inAura = false;
    // The raid bosses take the aura's factor before the element's and the skills', and count value plus
    // bonus as it is; an ordinary enemy takes it after the hero's own and clamps the sum into the int range
    // first (the two orders round differently, and each intake keeps its own).
    bool raidCount = false;
};

// The draws a hit takes from the run's generator, in the order the arithmetic takes them.
class HitRolls {
public:
    virtual ~HitRolls() = default;
    // A percent roll, 0 to 100.
    virtual float Percent() = 0;
    // The spread in percent, -5 to 5.
    virtual int32_t Spread() = 0;
};

// The engine's seeded generator.
class EngineHitRolls final : public HitRolls {
public:
    float Percent() override;
    int32_t Spread() override;
};

struct HitResult {
    // A head shot kills at once: nothing else is computed.
    bool headShot = false;
    bool critical = false;
    // The figure after the spread, at least 1.
    int32_t dealt = 0;
    // The last percent roll, if one was drawn.
    bool rolled = false;
    float lastRoll = 0.0f;
};

// The flat bonus the hero adds to a hit of this code on this enemy (none for elemental hits and ticks).
float FlatBonus(int32_t code, int32_t enemyType, int32_t enemyAttackType, const HeroFactors& hero);

// The hit's figure. The rolls are drawn in this order, each only where its step applies: the head-shot
// roll, the critical roll, the spread.
HitResult ComputeHit(const HitInput& in, const HeroFactors& hero, HitRolls& rolls);
