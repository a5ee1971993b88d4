#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/rendering/material_property_block.h"
#include "game/pvp/battle/pvp_game_state.h"
#include "game/pvp/units/pvp_hero_status_info.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class PvpHero;
class PvpHeroController;
class PvpHpBar;
class PvpPlayerInfo;
class PvpSkillBuffEffect;

// The numbers and the life of one PvP unit: attack, health, critical hits, dodge, damage reduction,
// speeds and ranges, the active counter, the shields and the timed effects, the moment of death and the
// rebuild at the next summon of the same hero. Every harm to the unit goes through `Damaged`, every
// heal through `RecoveryHp`.
class PvpHeroStatus : public engine::Behaviour {
public:
    using HeroState = PvpHeroState;

    // Attack types as hits carry them.
    static constexpr int32_t kMelee = 1, kArrow = 2, kMagic = 3, kMagicSplash = 4, kElementDot = 6,
                             kSkillHit = 7, kMaxHpShare = 8, kHero18Bullet = 9;

    engine::Ref<PvpHero> pvpHero;
    int32_t heroIdx = 0;
    int32_t heroGrade = 0;
    int32_t heroStar = 1;
    HeroState heroState = HeroState::Idle;
    std::array<PvpHeroStatusInfo, 7> statusInfos{};
    int32_t attackType = 1;
    bool isLiving = true;
    int32_t myDamage = 0;
    int32_t myMaxHp = 0;
    int32_t myCurrentHp = 0;
    int32_t myDodgeRate = 0;
    float myAttackSpeed = 1.0f;
    float myFindTargetRange = 3.0f;
    float myEnemyAttackRange = 2.5f;
    float myCastleAttackRange = 10.0f;
    float moveSpeed = 1.75f;
    float currentMoveSpeed = 1.75f;
    int32_t criticalRate = 0;
    int32_t criticalDamge = 0;
    float recoveryFactor = 1.0f;
    bool canAttack = true;
    bool canMove = true;
    engine::Ref<PvpHeroController> myController;
    bool isMyHero = true;
    engine::Ref<PvpHpBar> myHpBar;
    bool isSpawnDelay = true;
    std::array<int32_t, 33> mySkills{};
    bool isFire = false, isIce = false, iced = false, isPoison = false, isElec = false, isCharm = false;
    float fireDotTime = 0.25f, iceTime = 1.0f, iceDelayTime = 4.0f, poisonDelay = 1.0f, elecTime = 0.25f;
    float damagDecreasFloat = 1.0f;
    int32_t myElementalType = 0;
    std::array<engine::Ref<engine::GameObject>, 4> elementalEffects;
    float magicExplosionRange = 3.0f;
    std::vector<engine::Ref<engine::GameObject>> skillEffects;
    bool hasShield = false;
    engine::Ref<engine::GameObject> shieldEffect, shieldDestroyEffect;
    int32_t currentShield = 0;
    float shieldDelay = 3.0f;
    bool isOnHero17Active = false;
    int32_t hero17ActiveShield = 0, hero17ActiveMaxShield = 0;
    float hero17ActiveDelay = 5.0f;
    engine::Ref<engine::GameObject> hero17ActiveEffect, hero20ActiveEffect;
    bool isMagicBallCor = false;
    float magicBallRemainDelay = 0.5f;
    int32_t rageFactor = 50;
    int32_t skill7Cnt = 0;
    engine::Ref<engine::GameObject> hitEffect;
    float hitEffectDelay = 0.5f;
    bool isOnHitEffect = false;
    engine::Ref<engine::GameObject> charmEffect;
    bool canUseActive = false;
    int32_t tempDamage = 0;
    bool isOnHeroBuff1 = false, isOnHeroBuff14 = false, isOnHeroBuff19 = false, isOnHeroBuff21 = false;
    int32_t attackCount = 0;
    int32_t passiveSkillCnt = 0;
    bool inHero16Passive = false;
    bool isOnHero0Active = false, isOnHero11Active = false, isOnHero18Active = false,
         isOnHero20Active = false;
    engine::MaterialPropertyBlock materialPropertyBlock;
    engine::Color outlineColor;
    float outlineWidth = 0.0f;
    engine::Ref<engine::Renderer> myBodyMesh;
    engine::Ref<engine::GameObject> selectedHeroBuffEffect;
    // The aura of the battle skills in force (part of the unit template; may be absent).
    engine::Ref<PvpSkillBuffEffect> mySkillBuffEffect;

    // First summon and re-summon builds.
    void Init(int32_t heroIdx, int32_t heroStar, bool isMine, PvpHero* pvpHero, engine::Renderer* myMesh);
    void ReSpawnHero(int32_t heroIdx, int32_t heroStar, bool isMine);

    void UpdateDamage(int32_t percent);
    void UpdateMaxHp(int32_t percent);
    void UpdateAttackSpeed(int32_t percent);
    void UpdateCriRate(int32_t points);
    void UpdateCriDamge(int32_t percent);
    void UpdateDamageDecrease(int32_t percent);
    void UpdateDodgeRate(int32_t points);
    void HeroBuff12();
    void RecoveryHp(int32_t amount, bool isRevival);
    // The damage intake: every harm to the unit.
    void Damaged(int32_t heroIdx, float damageFactor, int32_t attackType, int32_t dmg, int32_t criticalRate,
                 int32_t criticalDamage, int32_t elemental);
    void DeadHero();
    void SetHpBar(PvpHpBar& bar);
    void SetHeroEndGame();
    void SETHEROSTATUS_TUTORIAL(bool isMine);
    void SetSelectedHeroBuffEffect();

    // Timed effects the intake and the stat build start.
    void RecoveryHpBuff15();
    void HeroBuff8();
    void UpdateInHeroPassive(int32_t index, bool flag);
    void OffHeroPassiveCnt();
    void UpdatePassiveSkillCnt();
    bool canUseHeroActive();
    void UseHeroActive();
    void EndHeroActiveAni();
    // Battle skills: a use that begins (the counter of `idx` rises, its effect starts) and one that ends
    // (only while the counter is above 0). Skill 2 is an instant heal.
    void OnSkill(int32_t idx);
    void OffSkill(int32_t idx);
    // The rage bonus of battle skill 6, +1 % attack for every 2 % of health lost; recomputed after every
    // change of health while the skill is in force.
    void CalcRageSkill();
    // The summon protection's outline, and back to the material's own.
    void OnkInvincibilityEffect();
    void ResetInvincibilityEffect();

    // ---- timed hero effects (each guarded by its flag unless told otherwise) ----
    // An ice hit of hero 6 or of hero buff 6: a skill hit, then a freeze of `freezeTime` seconds when
    // the unit may be frozen, whether or not the hit landed.
    void IceAttack(int32_t attacker, float freezeTime, int32_t dmg, int32_t criticalRate,
                   int32_t criticalDamage);
    // Hero 8's charm: for 3 s the unit walks towards (x, y, z) at 0.3 and takes `value` % more damage.
    void CharmHero(float x, float y, float z, int32_t value);
    // Hero 0's active on its side's units: +`value` % attack (and +10 attack speed with hero buff 0) for
    // 3 s.
    void HeroActive0(int32_t value);
    // Hero 11's explosion on an enemy unit: shields broken with hero buff 11, a skill hit, then
    // −`value` % attack and half the healing for 3 s.
    void HeroActive11(int32_t value, int32_t dmg, int32_t criticalRate, int32_t criticalDamage);
    // Hero 17's shield of `value` on an own unit for 5 s (a heal of a fifth with hero buff 17).
    void HeroActive17(int32_t value);
    // Hero 20's debuff on an enemy unit: −`value` % attack for 5 s.
    void HeroActive20(int32_t value);
    // Hero buffs carried by units: 1 (−20 attack speed), 7 (+30 attack speed, stacking), 14 (half the
    // healing), 19 (+20 dodge), 21 (+25 attack speed), each for 3 s.
    void HeroBuff1();
    void HeroBuff7();
    void HeroBuff14();
    void HeroBuff19();
    void HeroBuff21();
    // An event of the tutorial battle's skill clip: the tutorial's skill step.
    void STARTACTIVETUTORIAL();

    int32_t GetDamage() const { return myDamage; }
    int32_t GetCriRate() const { return criticalRate; }
    int32_t GetCriDamage() const { return criticalDamge; }
    int32_t GetMaxHp() const { return myMaxHp; }
    int32_t GetCurrentHp() const { return myCurrentHp; }
    int32_t GetDodgeRate() const { return myDodgeRate; }
    int32_t GetHeroIdx() const { return heroIdx; }
    int32_t GetHeroStar() const { return heroStar; }
    bool GetIsOnActive() const;
    // Battle skill 7's sure critical: one attack in five while the skill is in force.
    bool IsOnSkill12() const { return mySkills[7] > 0 && skill7Cnt == 4; }
    // Hero 14's extra attack while its skill runs, and hero 21's passive shot (the hero's skill object).
    void HeroActiveAttack(const engine::Vector3& destination, bool onlyCastle);
    void HeroPassiveAttack();
    int32_t GetPassiveType() const;

    // The unit's side and the enemy side (null outside a battle).
    PvpPlayerInfo* OwnSide() const;
    PvpPlayerInfo* EnemySide() const;
    // Exists, is living, is active in the scene and is not jumping: a unit that an area or a chain reaches.
    static bool IsReachable(const PvpHeroStatus* unit);

protected:
    void Awake() override;

private:
    void BuildStats(bool firstSummon);
    // The rage value a of battle skill 6: half the health percentage, truncated.
    int32_t RageValue() const;
    void ApplySummonBonuses();
    void RecomputeDamage();
    void RecomputeMaxHp();
    engine::Routine SpawnDelay();
    engine::Routine MagicBallGate();
    engine::Routine Hero18Gate();
    engine::Routine HitFlash();
    engine::Routine Burn(int32_t dmg, int32_t attacker);
    engine::Routine Freeze(float frost);
    engine::Routine Poison(int32_t dmg, int32_t attacker);
    engine::Routine ElecVisual();
    engine::Routine SummonShield();
    engine::Routine Charm(engine::Vector3 direction, float slow, int32_t value);
    engine::Routine Hero0Active(int32_t value, bool withBuff);
    engine::Routine Hero11Active(int32_t value);
    engine::Routine Hero17Shield();
    engine::Routine Hero20Debuff(int32_t value);
    engine::Routine TimedAttackSpeed(bool* flag, int32_t percent, float seconds);
    engine::Routine TimedDodge(int32_t points);
    engine::Routine HeroBuff14Effect();
    engine::Ref<engine::GameObject> MakeEffect(const char* path, bool raised);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static float Roll();

    // Set while this unit takes hero 9's reflection of a hit it dealt: a reflected hit is never
    // reflected back, or two reflecting hero 9 units would pass one hit between them for ever.
    bool takingReflection_ = false;
};
