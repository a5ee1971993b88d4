#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/account/record/battle_stats.h"
#include "game/account/record/player_status_info.h"
#include "game/battle_core/character_status.h"

namespace engine {
class Animator;
class MaterialPropertyBlock;
class Renderer;
}  // namespace engine

class DarkElfPassive;
class HarpyPassive;
class HeroSkin22Passive;
class HeroSkin25Passive;
class Hero16Passive;
class InfoSlotManager;
class LichPassive;
class PlayerController;
class PlayerHpBar;
class SkillBuffEffect;

// The hero's status in a battle scene: its in-run stats built from the 50 stat slots of the player
// record, the operations that change them during the run, and the damage intake every enemy hit ends
// in. One per scene, reached through `instance`.
//
// The stats are read and written as the fields below; a read or a write has no side effect, and every
// change that must recompute something goes through an operation.
class PlayerStatus : public CharacterStatus {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    static PlayerStatus* instance;

    static constexpr int32_t kSkillCount = 80;

    PlayerStatus();
    ~PlayerStatus() override;

    // ---- in-run stats ----
    int32_t Damage = 0;              // attack points, the base of every hero hit
    int32_t UltimageDamage = 0;      // flat points added to ultimate hits
    float UltimateDamageFactor = 1;  // multiplier of ultimate hits
    int32_t UltimateCoolDown = 0;    // percent cut of the ultimate cool-down (at most 70)
    float UltimateCool = 30;         // seconds of cool-down after each ultimate
    int32_t UltimateCount = 5;       // most ultimate charges
    int32_t myCurrentUltimateCount = 5;
    int32_t CriticalRate = 0;    // percent chance of a critical hit
    int32_t CriticalDamage = 0;  // percent of the normal damage a critical hit deals
    int32_t myMaxHp = 1000;
    int32_t myCurrentHp = 1000;
    int32_t EvasionRate = 0;           // percent chance to evade a hit
    int32_t HealingIncrease = 0;       // heal of an in-run level-up
    int32_t HealingHeartIncrease = 0;  // extra heal of a heart
    int32_t MeleeTypeAddtionalDamage = 0;
    int32_t RanageTypeAddtionalDamage = 0;
    int32_t BossAddtionalDamage = 0;
    int32_t NomalTypeAddtionalDamage = 0;
    int32_t MeleeTypeHitDamageDecrease = 0;  // percent less damage taken
    int32_t RanageTypeHitDamageDecrease = 0;
    int32_t BossHitDamageDecrease = 0;
    int32_t NomalTypeHitDamageDecrease = 0;
    int32_t TrapHitDamageDecrease = 0;
    float FireAddtionalDamage = 1;  // multipliers of elemental hits
    float IceAddtionalDamage = 1;
    float PoisonAddtionalDamage = 1;
    float ElecAddtionalDamage = 1;
    int32_t HeadShotRate = 0;
    int32_t VampireRate = 0;

    int32_t CurrentHp() const { return myCurrentHp; }
    int32_t MaxHp() const { return myMaxHp; }
    int32_t CurrentUltimateCount() const { return myCurrentUltimateCount; }
    // True while no invincibility of any kind runs and the hero is not in a jump attack's air time.
    bool CanDamaged() const;

    // ---- further run state ----
    float baseAttackSpeed = 1.2f;
    float calcMoveSpeed = 0.0f;  // the sum of the running speed changes
    int32_t level = 1;
    int32_t requireExp = 300;
    int32_t currentExp = 0;
    int32_t goldIncrease = 100;
    int32_t userExpIncrease = 100;
    float jumpAttackDamageFactor = 0.0f;
    float magicAttackDamageFactor = 1.0f;
    float magicExplosionRange = 0.0f;
    engine::Vector3 explosionEffectScale{0.5f, 0.5f, 0.5f};
    engine::Vector3 explosionRemainEffectScale{1.0f, 1.0f, 1.0f};
    float elementalDamageFactor = 0.0f;
    float playerJumpAttackRange = 2.0f;
    float playerJumpRange = 7.0f;
    bool canJumpAttackElec = true;
    bool basicAttackFire = false;
    bool basicAttackIce = false;
    bool basicAttackPoison = false;
    bool basicAttackElec = false;
    float maxHpPercentFactor = 0.0f;  // share of the maximum HP added to hits in hell chapters
    int32_t lifeCount = 1;
    std::array<int32_t, kSkillCount> playerSkills{};
    int32_t devilCount = 0;
    bool isEquipResItem = false;
    bool isEquipItem33 = false;
    bool isRubyResurrection = false;
    int32_t rageFactor = 50;
    int32_t axePassiveFactor = 50;
    int32_t resurrectionCount = 0;  // revives in the run
    bool isHero9Star5 = false;
    std::vector<bool> activeCntCheckArr;
    int32_t activeCheckArrIdx = 0;
    int32_t succubusPassive = 0;

    // Wait lengths.
    float hitDelayTime = 1.0f;
    float jumpAttackInvinDelayTime = 0.5f;
    float invincibilityTime = 2.0f;
    float invincibilityWaitTime = 8.0f;
    float resurrectionTime = 3.0f;
    float healEffectTime = 2.0f;
    float bowPassiveTime = 3.0f;
    float hero11PassiveTime = 10.0f;
    float hero12PassiveTime = 1.0f;

    // ---- damage intake state ----
    bool isHitCor = false;
    bool isInvincibilityCor = false;
    bool isJumpAttacktInvincibilityCor = false;
    bool isResurrectionCor = false;
    bool isUltimateInvincibilityCor = false;
    bool hasMagicShield = false;
    int32_t calcVal = 0;
    float calcFloat = 0.0f;
    bool endSlow = true;
    bool isDragonPeer = false;
    // Hero-specific states the intake reads (their rules come with the hero passives).
    bool isOnHero12Passive = false;
    bool isLight = false;             // hero 11's light state
    int32_t hero17PassiveShield = 0;  // points left on hero 17's shield
    bool isOnHero17PassiveShield = false;

    // ---- wired on the template ----
    engine::Ref<PlayerHpBar> myHpBar;
    engine::Ref<PlayerController> controller;
    engine::Ref<engine::GameObject> divine;
    engine::Ref<engine::GameObject> jumpAttackDivine;
    engine::Ref<engine::GameObject> raidDivine;
    engine::Ref<engine::GameObject> dragonBossDebuff;
    engine::Ref<engine::GameObject> levelUpEffect;
    std::vector<engine::Ref<engine::Renderer>> myMeshes;
    engine::Ref<engine::Renderer> myFace;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    // ---- stats ----
    // Computes every stat from the stat slots (on the first frame).
    void InitPlayerStatus();
    // Changes attack by value percent (isRange: the ranged class's own slot, not below -50) and
    // recomputes Damage.
    void SetPlayerDamage(int32_t value, bool isRange);
    // Recomputes MaxHp after slot 20 changed; a rise raises CurrentHp by as much unless isLoad.
    void SetPlayerMaxHp(bool isLoad);
    // Adds to the running speed changes; the speed stays within 1 to 9.
    void SetCurrentMoveSpeed(float value);
    void ResetCurrentMoveSpeed();
    // Adds value (negative to spend) to the ultimate charges, kept within 0 to UltimateCount.
    void SetCurrentUltimateCount(int32_t value, bool isPlayConditionMsg);
    // The next tag of a shot counting towards a hero active's gauge.
    int32_t GetCheckArrIdx();
    // The stat slot the formulas read: the fixed set in the dungeon and survival modes, the hero's own
    // copy of the player record's slot otherwise (null outside 0 to 49). The run's bonuses go here.
    PlayerStatusInfo* StatSlot(int32_t index);
    // The hero's copy of the record's stat slots, with the run's bonuses. It is taken from the record the
    // first time the hero's stats are read (its first frame's stat build at the latest) and is the hero's
    // own from then on. The attack and movement speeds live here in every mode.
    const BattleStats& Stats() const;
    // Percentage sum of slot `index` as the run sees it: the standing hero's copy; before a hero stands,
    // the record's own slot (what the hero will copy). 0 without either.
    static int32_t RunSumCalc(int32_t index);
    // The run's battle copy as the stage reads it: the standing hero's, else a fresh one of the record's
    // (empty without a record).
    static BattleStats RunStats();
    void SetPlayerIdle() { state = CharacterState::Idle; }

    // ---- damage intake ----
    // Every hit an enemy, a bullet, an area or a trap lands on the hero.
    void Damaged(int32_t _enemyType, int32_t _dmg, int32_t _enemyAttackType, bool _isSimple, bool _isSlow,
                 bool _isPercent);
    // The percent of damage that gets through (100 - the cuts, the cut at most 50).
    int32_t CalcDecreaseDamage(int32_t enemyType, int32_t enemyAttackType);
    // One evasion roll; the value rolled is left in calcFloat.
    bool Evasion();
    void StartInvincibilityCoroutine();
    void StartJumpAttacktInvincibilityCoroutine();
    void StartUltimateInvincibilityCoroutine();
    void StartResurrectionInvincibility();
    void OnJumpAttackInvincibilityEffect();
    void ResetUltimateInvincibilityEffect();
    void StartInvincibilityBuff();
    void EndInvincibilityBuff();
    void SlowMove();
    void DragonPeerDebuff();
    void SetSlowRim();
    void ResetRimEffect();
    // Random skill 57's shield (the magic shield after ten seconds without a hit).
    void SetMagicShield();

    // ---- healing, death and revival ----
    // Revives the hero: alive again with full HP and the run's stage state back to Start. `isRuby` is
    // true for the revive panel's confirmed revive (the death stopped the hero's timed sequences), false
    // for the instant revive of a spare life.
    void Resurrection(bool isRuby);
    // Heals by value up to the maximum; nothing while dead or during hero 12's passive.
    void IncreasePlayerCurrentHp(int32_t value);
    // Life steal after a kill.
    void VampireHp();
    // The life-steal heal for a hit-point state and a rate: the maximum's share below half HP, twice
    // the missing share's from there on, and at least 5 x the rate.
    static int32_t VampireHeal(int32_t currentHp, int32_t maxHp, int32_t vampireRate);
    // Offers the paid revive once per run.
    void OnRubyResurrectionPanel();
    // The death animation's end: the death effect, then the revive offer.
    void PlayerDeathEffect();
    // The raid's forced defeat: the raid's end condition, and a raid boss's final attack.
    void RaidDeathReady();
    void RaidDeath();
    // Before a story scene inside a battle: the hero idles without its orbiting objects and its bar.
    void PlayStroy();

    // Healing, death and revival state.
    bool isPlayDeathAni = false;  // the revive plays the getting-up animation
    bool isDeathAni = false;      // a raid hero died without a paid revive
    engine::Ref<engine::GameObject> healEffect;
    bool isHero9Passive = false;
    bool isHero14Passive = false;
    // The longest the revive offer waits for the death animation's end event.
    static constexpr float kDeathEventLimit = 2.0f;

    // ---- the basic attacks' counters and rolls ----
    bool isMagicDamageUp = false;
    // Counts one attack for the critical counters of random skills 17 and 18.
    void UpdateAttackCount();
    // The crossbow's roll at each enemy a bolt hits: true with chance 50 percent.
    bool CrossBowPassive();
    // Hero actives' gauges counted by the shots and swings (player_status_actives.cpp).
    void UpdateHeroActive14(int32_t ballIdx);
    void UpdateHeroActive16(int32_t arrowIdx);
    void UpdateHeroActive19(int32_t ballIdx);
    void UpdateHeroActive21(int32_t arrowIdx);
    void UpdateHeroActive15(bool isJumpAttack);
    void UpdateHeroActive20(bool isJumpAttack);
    void ResetMagicBasicAttack();

    void ResetAttackCount18();
    // After an HP change while rage (random skill 12) is held.
    void RageSkill() { CalcRageFactor(); }
    void MagicBasicAttackUp();

    // ---- What the enemy framework reads and calls of the hero (least behaviour; the hero's battle code
    // ---- gives them their rules)
    int32_t attackCount17 = 0;  // basic attacks counted by random skill 17
    int32_t attackCount18 = 0;  // basic attacks counted by random skill 18
    int32_t vampireHealCount = 0;
    int32_t executionCount = 0;  // hero 13's executions
    // Templates of the hero's passive and skin effects placed on enemies (locks, stuns, marks).
    const engine::Prefab* heroPassiveEffect = nullptr;
    const engine::Prefab* heroSkinEffect = nullptr;
    // Hero 9's skin-3 damage against the last enemy of a room.
    int32_t HeroSkin3(int32_t dmg);
    // Hero 13's execution of an enemy at position, a boss or not.
    void HeroPassvie13(const engine::Vector3& position, bool isBoss);
    // Kill passives of heroes 2, 8 and 12.
    void HeroPassive2();
    void HeroPassive8();
    void Hero12PassiveResurrection();
    bool HeroPassvie12() const;
    void UpdateHeroPassive12();
    // Hero 12's skin-25 aura on an enemy.
    void SetHeroSkin25Passive(bool on);

    // ---- random skills: stat changes, rage, counters, the devil's price (player_status_skills.cpp) ----
    // Scene objects of the skills: 0 the rage aura, 1 the critical-ready aura of attack classes 1 and 3,
    // 2 that of attack class 2, 3 the survival burst effect.
    std::array<engine::Ref<engine::GameObject>, 4> skillEffects;
    int32_t skill72Cnt = 0;
    // Adds value to the in-run percent part of stat slot `slot`.
    void AddStatRandomP(int32_t slot, int32_t value);
    // Recomputes the stat derived from slot `slot` (critical rate 12, critical damage 16, ultimate
    // damage 4, evasion 23, heart healing 25, head shot 43, life steal 44).
    void RefreshSkillStat(int32_t slot);
    // Maximum HP changed by percent (slot 20); the floating text shows the change unless isLoad.
    void ChangeMaxHpBySkill(int32_t percent, bool isLoad);
    // Rage's pick: the bonus set from the current HP.
    void StartRage();
    // Rage follows HP: 50 - rageFactor percent of damage, one point per two points of HP missing.
    void CalcRageFactor();
    // The rage value of an HP state: the whole percentage halved, within 0..50.
    static int32_t RageFactorOf(int32_t currentHp, int32_t maxHp);
    // The devil's price: one trade more (maximum HP -20 percent); and on resume, every stored trade.
    void UpdateDevilCount();
    void InitDevilCount();
    // Random skill 72: its effect slot and counter icon; one kill counted.
    void SetSkillEffect();
    void Skill72();
    // Random skill 54: the magic explosion grows, with the effect scales of its steps.
    void AddMagicExplosionRange(float value);
    // The weapon type's base jump and magic factors of a run start (also before a resume's skills).
    void SetWeaponSkillFactors();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The formulas' sums over the slot source: F(i), P(i), M(i) = F x (100 + P) / 100.
    int64_t F(int32_t index);
    int64_t P(int32_t index);
    int32_t M(int32_t index);
    // The record's attack class (-1 without a weapon).
    int32_t AttackClass() const;
    int32_t WeaponType() const;
    int32_t CurrentHero() const;
    int32_t HeroStars() const;
    int32_t HeroSkin() const;
    int32_t ComputeMaxHp();
    void ComputeDamage();
    // The dungeon and survival modes' fixed slots (slot 21 and 22 still come from the record).
    void BuildFixedStatSet();
    void SetHp(int32_t value);
    void UpdateHpBar();
    void SaveHp();
    engine::Routine HealEffectSequence();
    engine::Routine DeathEventFallback();
    // The lethal hit's hand-over to the death handling.
    void PlayerDeath();
    void SetOutline(const engine::Color& color, float width);

    engine::Routine HitInvincibility();
    engine::Routine InvincibilityCycle();
    engine::Routine JumpAttackInvincibility();
    engine::Routine UltimateInvincibility();
    engine::Routine ResurrectionInvincibility();
    engine::Routine SlowSequence();
    engine::Routine DragonPeerSequence();

    // The run's copy, taken on first use (see Stats); empty until then.
    mutable BattleStats stats_;
    mutable bool statsTaken_ = false;
    std::vector<PlayerStatusInfo> fixedSlots_;
    bool useFixedSlots_ = false;
    std::unique_ptr<engine::MaterialPropertyBlock> materialPropertyBlock_;
    engine::CoroutineHandle hitCor_;
    engine::CoroutineHandle invincibilityCor_;
    engine::CoroutineHandle jumpAttackCor_;
    engine::CoroutineHandle ultimateCor_;
    engine::CoroutineHandle resurrectionCor_;
    engine::CoroutineHandle slowCor_;
    engine::CoroutineHandle dragonPeerContainer;
    bool deathEffectShown_ = false;

    // ---- the stage's status row ----
public:
    // Whether the once-per-run revives of heroes 9 and 14 are still to come (the stored keys "Passive9"
    // and "Passive14" equal 1); kept in step with the keys, the status row shows their icon from them.
    bool HeroPassvie9 = false;
    bool HeroPassvie14 = false;

    // ---- hero and weapon passives, their cycles and revives (player_status_passives.cpp) ----
    // State of the passives; reset with the hero object.
    bool isOnBowPassive = false;
    bool isHero9PassiveCor = false;
    int32_t hero12PassiveCnt = 0;
    bool canResurrectionHero12Passive = false;
    bool isOnPassive14Effect = false;
    bool isOnActive14Effect = false;
    bool isHero15Passive = false;
    int32_t hero15PassiveRemainTime = 0;
    bool isOnHero17Passive = false;
    int32_t hero17PassiveTime = 1;
    int32_t hero17PassiveShieldTime = 0;
    float heroPassive17Delay = 1.0f;
    engine::Ref<engine::GameObject> heroPassive17Effect;
    int32_t hero12DeathCount = 0;  // counted seconds left of hero 12's last stand
    // The range auras of heroes 4, 7 and 16 and hero 13's execution effects.
    engine::Ref<DarkElfPassive> darkElfPassive;
    engine::Ref<HarpyPassive> harpyPassive;
    engine::Ref<Hero16Passive> hero16Passive;
    engine::Ref<LichPassive> lichPassive;
    // The hero's passive effect objects (element 0 is the one shown and hidden by the stages), its extra
    // template (HUD overlays, hero 18's volley) and hero 14's effect animation.
    std::vector<engine::Ref<engine::GameObject>> heroPassiveEffects;
    const engine::Prefab* heroPassivePrefab = nullptr;
    engine::Ref<engine::Animator> heroEffectAnimator;

    void HeroPassive1();
    bool HeroPassive3() const;
    void SetEffectHeroPassive3();
    bool HeroPassive4() const;
    void ResetDarkElfPassive();
    void ResetHarpyPassive();
    void HeroPassive5();
    void HeroPassive6();
    bool HeroPassive7() const;
    void HeroPassive11();
    void OnHeroPassive12();
    void OnHeroPassive14(bool isLoad);
    void HeroPassive15();
    void OffHero17PassiveShield();
    void OnHeroPassiveEffect();
    void OffHeroPassiveEffect();
    void SetHeroEffect(int32_t idx, bool isOn);
    void AxePassive();
    void BowPassive();
    // The shield cycle of hero 17 (also a raid teammate's of a line-up holding hero 17).
    void StartHero17Passive();
    // The revive branches of heroes 9, 14, 11, 12 and 15 inside a revive, and the paid revive's undo
    // of the sequences the death stopped.
    void PassivesOnResurrection(bool isRuby);
    // Hero 12's death branch: true when the death became the last stand.
    bool TryHero12LastStand();
    // Hero 17's shield taking a hit: true when it took it.
    bool Hero17ShieldTakes(int32_t damage);
    // The raid line-up passive of a raid hero's set-up: the stored countdown of hero 17's shield is
    // dropped, and with hero 17 in the line-up every other hero runs the shield cycle. (The line-up's
    // hero 16 bonus is part of the stat set-up.)
    void ApplyRaidLineUpPassives(bool lineUpHasHero17);
    // Stored integer keys read as outside input: a value outside [lo, hi] reads as the default.
    static int32_t StoredInt(const char* key, int32_t fallback, int32_t lo, int32_t hi);

    // ---- hero actives' gauges (player_status_actives.cpp) ----
    int32_t hero14ActiveCnt = 100;
    int32_t hero15ActiveCnt = 100;
    int32_t hero16ActiveCnt = 150;
    int32_t hero19ActiveCnt = 100;
    int32_t hero20ActiveCnt = 100;
    int32_t hero21ActiveCnt = 150;
    // The gauge's size of an active hero (0 for the others) and its stored key.
    static int32_t ActiveGaugeFull(int32_t hero);
    static const char* ActiveGaugeKey(int32_t hero);
    int32_t* ActiveGauge(int32_t hero);
    // Stage start: the gauges from their keys, the button's state and the attack-id rings.
    void InitHeroActive();
    void UseHeroActive14();
    void UseHeroActive15();
    void UseHeroActive16();
    void UseHeroActive19();
    void UseHeroActive20();
    void UseHeroActive21();

    // ---- skins (player_status_skins.cpp) ----
    float heroSkin13Delay = 0.3f;
    float heroSkin16Delay = 1.0f;
    bool isOnHeroSkin16Cor1 = false;
    int32_t HeroSkin16Cor1Time = 0;
    bool isOnHeroSkin16Cor2 = false;
    int32_t HeroSkin16Cor2Time = 0;
    engine::Ref<engine::GameObject> heroSkinEffectObject;  // the worn skin's effect object
    void HeroSkin16(int32_t type);
    void StartHeroSkin13();
    // The aura played on the hero for each pick (made at stage start, not in the tutorial's stage).
    engine::Ref<SkillBuffEffect> skillBuffEffect;
    // Skin 22's marking layer (hero 13), made at the first room start; skin 25's aura (hero 12), taken
    // from the skin's effect object at set-up.
    engine::Ref<HeroSkin22Passive> heroSkin22Passive;
    engine::Ref<HeroSkin25Passive> heroSkin25Passive;
    // Skin 22 at each room start: the layer made once and one marking pass at once.
    void HeroSkin22();
    // The raid's hero switch: the leaving hero's skin objects of skin 22, 23, 24 or 25 turned off.
    void OffHeroSkin(int32_t skin);

private:
    void UseActiveGauge(int32_t hero);
    void ShotGauge(int32_t hero, int32_t idx);
    void MeleeGauge(int32_t hero, bool isJumpAttack);
    bool IsHero(int32_t idx) const { return CurrentHero() == idx; }
    bool TwoStars() const { return HeroStars() >= 2; }
    InfoSlotManager* InfoSlots() const;
    void PassiveEffect(size_t element, bool shown);
    engine::Routine BowPassiveSequence();
    engine::Routine Hero9PassiveBuff();
    engine::Routine Hero11Clock();
    void Hero11Step();
    engine::Routine Hero12LastStand();
    engine::Routine Hero15Buff();
    engine::Routine HeroPaasive17Timer();
    engine::Routine HeroSkin13();
    engine::Routine HeroSkin16Cor1();
    engine::Routine HeroSkin16Cor2();
    void EndHero15Buff();
    engine::CoroutineHandle bowCor_;
    engine::CoroutineHandle hero9Cor_;
    engine::CoroutineHandle hero11Cor_;
    engine::CoroutineHandle hero12Cor_;
    engine::CoroutineHandle hero15Cor_;
    engine::CoroutineHandle hero17Cor_;
    engine::CoroutineHandle skin16Cor1_;
    engine::CoroutineHandle skin16Cor2_;
};
