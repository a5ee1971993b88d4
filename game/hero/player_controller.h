#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "game/battle_core/controller.h"

namespace engine {
class Animator;
class AnimatorController;
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class BattleEnemy;
class Hero16ActiveManager;
class HeroSkin17Passive;
class HeroSkin21Passive;
class HeroSkin23PassiveManager;
class JumpAttackEffectManager;
class SlashManager;
class Hero18Passive;
class Hero19Passive;
class Hero21Passive;
class JoyStick;
class PlayerArrow;
class PlayerCurveBullet;
class PlayerMagicBall;
class PlayerMagicBallSplit;
class PlayerProjectile;
class PlayerStatus;
class PlayerSword;
class PlayerSwordJudgmentManager;
class PlayerWindCutter;
class PlayerFireBolt;
class PlayerIceNova;
class UltimateJoystick;

namespace engine {
class Prefab;
}  // namespace engine

// The hero's behaviour in every battle scene but PvP: its set-up by weapon type and hero, the frame and
// physics loops that walk it with the stick, pick and face its target and start its attacks, the
// animation parameters that show its state, and the calls the stage makes between rooms, at death and
// at revival.
class PlayerController : public Controller {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // Layers of the targeting ray: the enemies (melee), plus the walls (magic), plus the obstacles
    // (ranged).
    static constexpr int32_t kMeleeTargetLayers = 1 << 8;
    static constexpr int32_t kRangedTargetLayers = (1 << 8) | (1 << 9) | (1 << 19);
    static constexpr int32_t kMagicTargetLayers = (1 << 8) | (1 << 9);
    // The attack-speed cap.
    static constexpr float kMaxAttackSpeed = 2.5f;

    // ---- wired on the template ----
    std::array<std::shared_ptr<const engine::AnimatorController>, 6> controllers;
    std::array<engine::Ref<engine::Transform>, 2> weaponPos;
    engine::Ref<engine::GameObject> attackRange;
    engine::Ref<engine::GameObject> jumpAttackRange;
    std::vector<engine::Ref<engine::Transform>> spawnPos;
    engine::Ref<engine::CapsuleCollider> myCollider;
    engine::Ref<engine::CapsuleCollider> flyCollider;
    std::array<engine::Ref<engine::GameObject>, 2> aimingMarks;
    engine::Ref<engine::ParticleSystem> playerMoveParticle;
    engine::Ref<engine::ParticleSystem> playerMoveParticle2;
    engine::Ref<engine::GameObject> dashEffect;
    // The hero model's colour-variant switcher (its material set): puts the variant of the given order on
    // the model. The template wires it; a model without variants leaves it empty.
    std::function<void(int32_t chromaOrder)> chroma_manager;

    // ---- set when created or on the first frame ----
    engine::Ref<JoyStick> joyStick;
    engine::Ref<UltimateJoystick> ultimateStick;
    engine::Ref<engine::GameObject> elementals;
    engine::Ref<engine::GameObject> swords;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerStatus> playerStatus;
    int32_t targetLayer = kMeleeTargetLayers;
    engine::Ref<engine::GameObject> weaponModel;
    engine::Ref<engine::GameObject> playerUltimate;

    // ---- the basic attacks' shots and effects (made on the first frame) ----
    // The projectile template of the ranged and magic classes and the pools of the shots; pools only grow.
    const engine::Prefab* playerProjectile = nullptr;
    const engine::Prefab* playerMagicBallSplit = nullptr;
    const engine::Prefab* playerCurveBullet = nullptr;
    std::vector<engine::Ref<PlayerArrow>> playerArrowList;
    std::vector<engine::Ref<PlayerMagicBall>> playerMagicBallList;
    std::vector<engine::Ref<PlayerMagicBallSplit>> playerMagicBallSplitList;
    std::vector<engine::Ref<PlayerCurveBullet>> playerCurveBullets;
    // The melee weapon's swing hit test, enabled between a swing's event and its end event.
    engine::Ref<PlayerSword> sword;
    // Melee: the two slash effects; ranged: the muzzle effect.
    std::vector<engine::Ref<engine::GameObject>> playerAttackEffectArr;
    engine::Ref<engine::ParticleSystem> playerAttackEffect;
    // The shot points and directions of the current volley (ranged) or cast (entry 0, magic).
    std::vector<engine::Vector3> spawnPosList;
    std::vector<engine::Vector3> spawnDir;
    int32_t projectileId = -1;
    engine::Vector3 targetPos;
    engine::Vector3 target2Pos;
    bool isMultiyTarget = false;
    // The jump attack: the ground point of the arming ray (then of the last enemy hit), its flight speed
    // and the current and previous distances to the landing point.
    engine::Vector3 jumpAttackPos;
    float jumpAttackSpeed = 0.0f;
    float tempFloat1 = 0.0f;
    float tempFloat2 = 0.0f;

    // ---- runtime state ----
    engine::Ref<BattleEnemy> target;
    std::vector<engine::Ref<BattleEnemy>> enemy;
    int32_t targetIdx = -1;
    float minDistance = 0.0f;
    engine::Vector3 moveDir;
    engine::Vector3 findTargetPos;
    engine::RaycastHit hitInfo;
    bool canRotate = true;
    bool canMove = true;
    bool canJumpAttack = false;
    bool jumpAttackCoroutine = false;  // a jump attack is under way
    bool isJumpAttack = false;         // the jump attack's air-time invincibility
    bool isDash = false;
    bool isEndDashAni = true;
    bool useUltimate = false;
    bool isEndWhirlwind = true;
    bool isOnHeroActive = false;
    float skill57Time = 0.0f;
    float skill58Time = 0.0f;
    float skill62Time = 0.0f;
    float skill63Time = 0.0f;
    float skill64Time = 0.0f;
    float skin12Time = 0.0f;
    engine::Vector3 elementalsPos;
    int32_t chromaOrder = -1;  // the colour variant the stage applied

    // ---- what the stage and the panels call ----
    void MovePlayerNextStage(const engine::Vector3& position);
    void MovePlayerNextStage(float x, float y, float z) { MovePlayerNextStage(engine::Vector3(x, y, z)); }
    void PlayerAnimControl();
    void FindTarget();
    void LookAtTarget();
    void TryAttack();
    void UpdatePlayerAttackSpeed();
    void EndJumpAttack();
    void StartDash();
    // Puts colour variant `order` on the hero's model.
    void Set_Chroma(int32_t order);
    void LoadSkillPrefab(int32_t skillId);
    void SetElementalPos();
    void SetSwordPos();
    void OffElemental();
    void PlayIdleAni();
    void PlayDeathAni();
    void DeadPlayer();
    void RaidDeadPlayer();
    void PlayResurrectionAni(bool playAnimation);
    void ResetPlayerFlag();
    // The sticks' ultimate action: aiming at a tenth of the game's speed until the aim is released.
    void UseUltimate();
    // The released aim: the weapon type's ultimate, its charges, invincibility and five-star bonus.
    void StartUltimate();
    // The stick re-checks the ultimate's readiness after the charges rose.
    void RecheckUltimate();
    // One step of walking with the stick.
    void Move();
    // The attack speed of a hero for an attack-speed sum (percent) and a base speed, capped at 2.5.
    static float AttackSpeedOf(float baseAttackSpeed, int32_t sumPercent);

    // ---- animation events of the attacks, jump attack, dash and ultimates ----
    void EndDashAni();
    void MeleeAttack1();
    void EndMeleeAttack1();
    void MeleeAttack2();
    void EndMeleeAttack2();
    void SetLongDistanceAttackPos();
    void LongDistanceAttack();
    void SetMagicAttackPos();
    void MagicAttack();
    void JumpAttackInvincibility();
    void ResetJumpAttackSpeed();
    void FlyColliderEnalbeFalse();
    // Arms or disarms the jump attack while the melee hero is dragged towards a distant target.
    void TryJumpAttack();
    void SwordUltimateAttack();
    void EndSwordUltimate();
    void StartWhirlwind();
    void WhirlwindAttack();
    void EndWhirlwind();
    void InstantiateBowUltimate();
    void EndBowUltimate();
    void StartCrossbowUltimate();
    void EndCrossbowUltimate();
    void StartIceNova();
    void EndNova();
    void StartMeteor();
    void EndMeteor();

    // ---- the shots of the basic attacks ----
    void ShootPlayerArrow(const engine::Vector3& position, const engine::Vector3& direction, int32_t arrowId);
    // One magic ball towards targetPos (ShootPlayerMagicBall2: towards target2Pos).
    void ShootPlayerMagicBall(const engine::Vector3& position, const engine::Vector3& direction,
                              int32_t ballId);
    void ShootPlayerMagicBall2(const engine::Vector3& position, const engine::Vector3& direction,
                               int32_t ballId);
    // A new split pool with one split (random skill 67 learned).
    void InitPlayerMagicBallSplit();
    // Two splits from an exploding ball, creating what the pool lacks.
    void ShootPlayerMagicBallSplit(const engine::Vector3& start);
    // The jump attack's landing effect at a point (height 0.01).
    void JumpAttackEffect(const engine::Vector3& position);
    // The landing effects and random skill 41's slash sets (melee heroes).
    engine::Ref<JumpAttackEffectManager> jumpAttackEffectManager;
    std::vector<engine::Ref<SlashManager>> slash4;
    std::vector<engine::Ref<SlashManager>> slash8;
    void OffJumpAttackInvincibility();
    void JumpAttackInvincibilitySkill();

    // ---- What the enemy framework reads of the hero's controller (the hero's battle code sets it)
    // The jump-attack sequence runs.
    bool isJumpAttackCoroutine = false;

    // ---- hero actives and the passive objects on the controller (player_controller_actives.cpp) ----
    // The actives bound to the stick's active button, and their early stop at death and revival.
    void StartHeroActive14();
    void StartHeroActive15();
    void StartHeroActive16();
    void StartHeroActive19();
    void StartHeroActive20();
    void StartHeroActive21();
    void StopHeroActive();
    // The active button: pressable, or not with the gauge's fill; the fill and its percentage only.
    void SetHeroActive(bool isOn, float value);
    void UpdateActiveButton(float value);
    // Hero 20's weakening of the current room's living enemies, and its end.
    void OnHeroActive20Debuff();
    void OffHeroActive20Debuff();
    // Hero 10's shockwave and hero 18's volley.
    void HeroPassive10();
    void HeroPassive18();
    engine::CoroutineHandle heroActiveContainer;
    engine::CoroutineHandle heroActiveContainer2;
    engine::Ref<Hero16ActiveManager> hero16Active;
    float hero16ActiveTime = 1.5f;
    float hero16ActiveTime2 = 0.5f;
    engine::Ref<engine::GameObject> heroPassive10Effect;
    std::vector<engine::Ref<Hero18Passive>> hero18PassiveEffects;
    engine::Ref<Hero19Passive> hero19Passive;
    engine::Ref<Hero21Passive> hero21Passive;

    // ---- ultimate aiming and travel
    engine::Vector3 ultimateDir;
    engine::Vector3 ultimatePos;
    engine::Vector3 whirlwindDir;
    int32_t cnt = 0;  // the whirlwind's hits so far
    // The hero's reach of the sword slash and the axe whirlwind (before the enemy's width).
    static float SwordUltimateRadius(int32_t hero, int32_t stars);
    static float WhirlwindRadius(int32_t hero, int32_t stars);
    // The equipped weapon's bonus to ultimate hits: (grade x 10 + 10) x level, 0 without a weapon.
    static int32_t UltimateWeaponBonus();
    // The five-star heroes' larger aiming marks and ultimate objects (on the first frame).
    void ApplyFiveStarUltimateSizes();

    // ---- random skills' objects: created once, on the skill's first pick (player_skill_casts.cpp)
    engine::Ref<PlayerWindCutter> windCutter;
    engine::Ref<PlayerFireBolt> fireBolt;
    engine::Ref<PlayerIceNova> iceNova;
    engine::Ref<PlayerSwordJudgmentManager> swordJudgment;
    // Random skill 71's roll after a swing or a landing: one chance in five of a judgment sword.
    void Skill71();
    // The timed casts of random skills 62, 63 and 64 (in the Start state, every frame).
    void UpdateSkillCasts(float dt);

    // ---- random skills' set-up on the controller (skill_manager_effects.cpp)
    // 69: the all-around swing effects under the two attack effects; 70: the landing effect of type 2.
    void SetMeleeAttackEffectSkill(int32_t skillId);
    // The landing effect's type (0 the weapon's own, 2 random skill 70's).
    int32_t jumpAttackEffectType = 0;
    std::vector<engine::Ref<engine::GameObject>> skill69Effects;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int32_t AttackClass() const;
    int32_t WeaponType() const;
    int32_t CurrentHero() const;
    bool HasSkill(int32_t id) const;
    void SetMoveDust(float rate);
    void ZeroVelocity();
    // Whether an enemy may be chosen: active, alive and not jumping.
    static bool Qualifies(const BattleEnemy* candidate);
    // Whether the ranged and magic classes may shoot at it now.
    static bool CanShootAt(const BattleEnemy* candidate);
    void CheckRoomBounds();
    // Binds the scene's sticks to this hero (when created, or on the first frame if the sticks came later).
    void BindSticks();
    // The dash's travel: along the flick (one-hand) or the stick's direction (two-hand).
    engine::Routine DashSequence(bool oneHand);
    // ---- ultimates (player_controller_ultimates.cpp) ----
    engine::Routine PointAimingSequence();
    engine::Routine DirectionAimingSequence();
    engine::Routine WhirlwindSequence();
    // The stick the aim is read from: the main stick one-handed, the ultimate stick two-handed.
    bool AimHeld() const;
    bool AimCanTarget() const;
    engine::Vector3 AimDir() const;
    BattleEnemy* NearestLivingEnemy() const;
    // The slash's and the whirlwind's hit: every enemy within radius + its width.
    void UltimateAreaHit(float radius, float factor);
    void EndOfUltimate();
    // Moves the body by `step` at the next physics step, adding to a move that step has not made yet
    // (a frame loop can run twice between two steps).
    void MoveBodyBy(const engine::Vector3& step);
    engine::Vector3 moveFrom_;
    engine::Vector3 moveTarget_;
    bool movePending_ = false;
    engine::CoroutineHandle aim_;
    engine::CoroutineHandle whirlwind_;
    // The attacks' set-up of the first frame: pools, the sword and the attack effects.
    void InitAttacks(int32_t weapon);
    void Swing(size_t effect);
    void EndSwing(size_t effect);
    void FireVolley();
    void CastMagic();
    void MarkCritical(PlayerProjectile& shot) const;
    void ShootMagicBallAt(const engine::Vector3& position, const engine::Vector3& direction, int32_t ballId,
                          const engine::Vector3& aim);
    void FireCurveBullets();
    engine::Routine DoubleVolley();
    engine::Routine DoubleCast();
    engine::Routine JumpAttackSequence();
    engine::Routine WaitForJumpEnd();

    engine::CoroutineHandle dash_;
    engine::CoroutineHandle jump_;

    // ---- hero actives (player_controller_actives.cpp) ----
    // The passive and active objects made when the controller is created (heroes 16, 19) and on its
    // first frame (hero 21).
    void MakeHeroObjectsOnAwake();
    void MakeHeroObjectsOnStart();
    // Shows the status-row slot of an active (kind 3) and turns the button off.
    void BeginActive(int32_t hero);
    void EndActiveSlot(int32_t hero);
    bool CanStartActive() const;
    int32_t ActiveStars() const;
    void AddAttackSpeedSlot(int32_t value);
    void StopHeroActive14();
    void StopHeroActive15();
    void StopHeroActive16();
    void StopHeroActive19();
    void StopHeroActive20();
    void StopHeroActive21();
    engine::Routine HeroActive14();
    engine::Routine HeroActive15();
    engine::Routine HeroActive16();
    engine::Routine HeroActive16Second();
    engine::Routine HeroActive19();
    engine::Routine HeroActive20();
    engine::Routine HeroActive21();
    engine::Routine HeroSkin4Sequence();

public:
    // Random skill 41's slash set at the landing's last hit enemy.
    void LandingSlashes();
    // ---- the skins that change the dash ----
    engine::CoroutineHandle heroSkin4Container;
    bool isOnHeroSkin4 = false;  // skin 4's speed bonus is in force
    engine::Ref<HeroSkin21Passive> heroSkin21Effect;
    // Skin 4 (hero 11): +0.7 move speed for 3 s after each dash; its early stop.
    void HeroSkin4();
    void StopHeroSkin4();
    // Skin 21 (hero 18): a bomb at the hero's feet with chance 25 % at each dash start in a fought room.
    void HeroSkin21();

    // ---- the skins of the frame loop, the jump attack and the magic attack (player_controller_skins.cpp)
    engine::Ref<PlayerFireBolt> skin12Bullet;                         // skin 12's fire bolt (hero 8)
    float heroSkin14Delay = 0.15f;                                    // skin 14's strike delay (hero 9)
    std::vector<engine::Ref<::HeroSkin17Passive>> heroSkin17Effects;  // skin 17's clusters (hero 10)
    engine::Ref<HeroSkin23PassiveManager> heroSkin23Passive;          // skin 23's turrets (hero 19)
    // Skin 12: the fire bolt, made once; whether it exists.
    void InitHeroSkin12();
    bool HeroSkin12() const;
    // Skin 12's timer of the frame loop: every 6 s of a fought room the bolt flies at the target.
    void UpdateHeroSkin12(float dt);
    // Skin 3's glow and icon of the frame loop, shown while exactly one enemy of the room lives.
    void UpdateHeroSkin3();
    // Skin 14: the strike at a point 0.15 s after a jump attack's landing.
    void StartHeroSkin14(const engine::Vector3& point);
    // Skin 17: a cluster thrown at the landing point.
    void HeroSkin17Passive();
    // Skin 23: one chance in ten per magic attack of a turret.
    void HeroSkin23();

private:
    // The skins' objects of the controller's first frame.
    void MakeHeroSkinObjects();
    engine::Routine HeroSkin14(engine::Vector3 point);
};
