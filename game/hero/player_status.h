#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"

class PlayerHpBar;

// The hero's stat component in a stage: its battle stats come from the battle stat snapshot. The stage
// reads its in-run level and experience, its health and its lives, and heals it through
// IncreasePlayerCurrentHp; the damage intake belongs to the hero's own battle code.
class PlayerStatus : public engine::Behaviour {
public:
    static PlayerStatus* instance;

    bool living = true;              // the hero is alive
    bool isOnHero12Passive = false;  // hero 12's passive is running
    int32_t Damage = 0;              // the hero's damage in the run
    int32_t resurrectionCount = 0;   // revives in the run

    int32_t state = 0;         // character state, 0 idle
    int32_t level = 1;         // in-run level
    int32_t currentExp = 0;    // in-run experience towards the next level
    int32_t requireExp = 300;  // in-run experience the current level needs
    int32_t myCurrentHp = 1000;
    int32_t myMaxHp = 1000;
    int32_t lifeCount = 1;
    int32_t HealingIncrease = 0;       // heal of an in-run level-up
    int32_t HealingHeartIncrease = 0;  // extra heal of a heart
    std::array<int32_t, 80> playerSkills{};
    // Battle stats an enemy's damage intake reads.
    int32_t HeadShotRate = 0;      // percent
    float CriticalRate = 0.0f;     // percent points
    int32_t CriticalDamage = 200;  // percent of the damage a critical hit deals
    float BossAddtionalDamage = 0.0f;
    float NomalTypeAddtionalDamage = 0.0f;
    float RanageTypeAddtionalDamage = 0.0f;
    float MeleeTypeAddtionalDamage = 0.0f;
    float FireAddtionalDamage = 1.0f;  // damage factors of elemental hits
    float IceAddtionalDamage = 1.0f;
    float PoisonAddtionalDamage = 1.0f;
    float ElecAddtionalDamage = 1.0f;
    float jumpAttackDamageFactor = 1.0f;
    float magicAttackDamageFactor = 1.0f;
    engine::Ref<PlayerHpBar> myHpBar;
    engine::Ref<engine::GameObject> levelUpEffect;

    int32_t CurrentHp() const { return myCurrentHp; }
    int32_t MaxHp() const { return myMaxHp; }

    // Revives the hero: alive again and the run's stage state back to Start; `byRuby` marks a revive
    // paid for (by ruby or advertisement).
    void Resurrection(bool byRuby);
    // Damage intake from an enemy (contact or attack). The stand-in lowers the health by dmg, not below 0;
    // the hero's own intake rules (dodge, defence, death) replace it.
    void Damaged(int32_t enemyType, int32_t dmg, int32_t enemyAttackType, bool isSimple, bool isSlow,
                 bool isPercent);
    // Heals by value up to the maximum; nothing while dead or during hero 12's passive.
    void IncreasePlayerCurrentHp(int32_t value);
    // Recomputes the maximum health (the stage's stand-in keeps the value it has).
    void SetPlayerMaxHp(bool fromSave) {}
    void SetPlayerIdle() { state = 0; }
    // Hero passives the stage calls at room changes and clears (the hero's battle code fills them in).
    void ResetHarpyPassive() {}
    void ResetDarkElfPassive() {}
    void BowPassive() {}
    void HeroSkin22() {}
    void ResetAttackCount18() {}
    void HeroPassive5() {}
    void OnHeroPassiveEffect() {}
    void OffHeroPassiveEffect() {}

    // ---- What the enemy framework reads and calls of the hero (least behaviour; the hero's battle code
    // ---- gives them their rules)
    // Basic attacks that start an element's effect on the enemy hit; a jump attack chains once.
    bool basicAttackFire = false;
    bool basicAttackIce = false;
    bool basicAttackPoison = false;
    bool basicAttackElec = false;
    bool canJumpAttackElec = false;
    float elementalDamageFactor = 0.0f;  // added to 1 in the damage of element ticks
    int32_t succubusPassive = 0;         // hero 8's stacks
    int32_t attackCount17 = 0;           // basic attacks counted by random skill 17
    int32_t attackCount18 = 0;           // basic attacks counted by random skill 18
    float VampireRate = 0.0f;            // life steal per kill, percent
    int32_t vampireHealCount = 0;
    int32_t executionCount = 0;  // hero 13's executions
    // Templates of the hero's passive and skin effects placed on enemies (locks, stuns, marks).
    const engine::Prefab* heroPassiveEffect = nullptr;
    const engine::Prefab* heroSkinEffect = nullptr;
    // Heals by life steal after a kill.
    void VampireHp() { ++vampireHealCount; }
    // Hero 9's skin-3 damage against the last enemy of a room.
    int32_t HeroSkin3(int32_t dmg) { return dmg; }
    // Hero 13's execution of an enemy at position, a boss or not.
    void HeroPassvie13(const engine::Vector3& position, bool isBoss) {
        (void)position;
        (void)isBoss;
        ++executionCount;
    }
    // Kill passives of heroes 2, 8 and 12.
    void HeroPassive2() {}
    void HeroPassive8() {}
    void Hero12PassiveResurrection() {}
    bool HeroPassvie12() { return true; }
    void UpdateHeroPassive12() {}
    // Hero 12's skin-25 aura on an enemy.
    void SetHeroSkin25Passive(bool on) { (void)on; }

    // ---- Values the stage's run end and run save read before the hero's battle code sets them (least
    // behaviour; the hero's code owns and fills them) ----
    int32_t goldIncrease = 100;      // percent of the run's gold the result reports (100 unchanged)
    int32_t userExpIncrease = 100;   // percent of the run's account experience the result reports
    bool isRubyResurrection = true;  // the run's single revive offer is still available
    int32_t ultimateCount = 0;       // ultimate charges
    bool isEquipResItem = false;     // the armour's one extra life is still available
    bool isEquipItem33 = false;      // the ring's survive-at-1-HP is still available
    int32_t devilCount = 0;          // devil bargains taken

protected:
    void Awake() override;
    void OnDestroy() override;
};
