#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/framework/enemy_controller.h"

class CerberosBossFireRemainBullet;
class CerverosController;
class DragonBossCurveBullet;
class IprisBossFireTrap;
class LavaGolemBossWarningBullet;
class RotateAroundBullet;
class SpreadParabolaBullet;
class StopGuidedBullet;
class TempBullet;
class TrailMaker;

namespace chapter6 {

// The most draws one pattern choice makes; the last is taken as it comes.
inline constexpr int32_t kMaxDraws = 101;
// A draw from `draw` again until it differs from `previous`, at most kMaxDraws draws in all.
int32_t DrawOther(const std::function<int32_t()>& draw, int32_t previous);
// The hold after a boss's attack: `longer` against a hero of attack class 1, else `normal`.
float BossRest(float normal, float longer);
// Frames in one second at a frame time of `frameTime`: the nearest integer to 1 / frameTime, halves to
// even; 0 for a frame time of 0 or less (no frame count can be taken from such a frame).
int32_t FramesPerSecond(float frameTime);

// A watch over a boss's clip chain: armed whenever a trigger is set, re-armed by each clip event that goes
// on with the chain, and done at the chain's end. A chain that stops for `limit` seconds calls `onMissing`.
class ChainWatch {
public:
    engine::Routine Arm(std::function<void()> onMissing, float limit);
    void Done() { ++generation_; }
    bool armed() const { return armed_; }

private:
    int32_t generation_ = 0;
    bool armed_ = false;
};

}  // namespace chapter6

// The balrog: a melee boss that calls up pairs of Cerveros and orders every living one to spit fire. The
// first attack is the summon; each summon blocks the next for 13 s.
class BalrogBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = -1;  // 0 blow, 1 flaming blow, 2 fire order, 3 summon
    int32_t preRanNum = -1;
    float attackDelay0 = 1.0f;
    float attackDelay1 = 1.8f;
    float dis = 0.0f;
    engine::Vector3 calcVec;
    engine::Ref<engine::Transform> normalAttackRangeTransfom;
    std::vector<engine::Ref<engine::Transform>> normalAttack2SpawnPos;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    bool canSummon = true;
    float summonDelay = 13.0f;
    const engine::Prefab* summonEnemyPrefab = nullptr;
    std::vector<engine::Ref<engine::GameObject>> summonEffects;
    std::vector<engine::Ref<EnemyStatus>> summonedEnemys;
    std::vector<engine::Ref<EnemyStatus>> summondEnemyList;
    std::vector<engine::Ref<CerverosController>> cerverosControllers;
    int32_t livingEnemyCnt = 0;

    static constexpr float kBlowReach = 4.0f;
    static constexpr float kFlameReach = 7.0f;
    // The pattern of one choice: the summon when due, else a draw (0..1 without a living minion, 0..2 with
    // one) that differs from `previous`.
    static int32_t ChoosePattern(bool canSummon, int32_t livingMinions, int32_t previous);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void MoveState() override;
    // Clip handlers.
    void NormalAttack();
    void NormalAttack2();
    void SummonEnemy();
    void SummonEnemyAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine SummonTimer();
    engine::Routine EndAttackCoroutine();
    void Trigger();
    chapter6::ChainWatch watch_;
};

// The Cerberos: never walks; each attack is a cycle of a leap onto the hero, more dashes or leaps, and a
// fire ball or a volley of burning bullets. The leap's frame count comes from a frame whose time is above
// 0; a volley call past the last muzzle point does nothing.
class CerberosBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 dash, 1 leap, 2 fire ball, 3 volley
    int32_t maxDashCount = 1;
    int32_t dashCount = 0;
    bool isEndDash = true;
    float dashSpeed = 10.0f;
    float jumpAttackDis = 0.0f;
    engine::Vector3 desPos;
    engine::Ref<engine::GameObject> warningCircle;
    engine::Ref<engine::GameObject> spinEffect;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* fireBullet = nullptr;
    engine::Ref<TempBullet> tempBullet;
    const engine::Prefab* fireRemainBullet = nullptr;
    engine::Ref<CerberosBossFireRemainBullet> tempRemainBullet;
    std::vector<engine::Ref<engine::Transform>> remainSpawnPos;
    int32_t remainAttackCnt = 0;
    engine::Vector3 calcVec;

    // The move after a leap (`afterLeap`) or a dash: a movement move while the cycle has some left, else a
    // fire attack. Updates dashCount.
    static int32_t NextMove(bool afterLeap, int32_t& dashCount, int32_t maxDashCount);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip handlers.
    void StartJump();
    void EndJump();
    void EndJumpAni();
    void StartDash();
    void EndDash();
    void EndDashAni();
    void MeleeAttack();
    void FireBallAttack();
    void FireRemainAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine JumpCoroutine();
    engine::Routine DashCoroutine();
    engine::Routine EndAttackCoroutine();
    void ArmWatch();
    chapter6::ChainWatch watch_;
};

// The fire mon boss: a breath that follows the hero, circling fire orbs, a spin of accelerating volleys
// and two lobbed fire balls; from the third attack since the last forced breath, the breath is forced
// with a chance of 15 percent per attack counted.
class FireMonBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 breath, 1 orbs, 2 spin, 3 lob
    int32_t preRanNum = -1;
    int32_t attackCnt = 0;
    float attackDelay0 = 1.0f;
    float attackDelay1 = 1.8f;
    float warningDelay = 0.75f;
    engine::Ref<engine::GameObject> warningMark;
    float dis = 0.0f;
    engine::Vector3 calcVec;
    engine::Quaternion calcQuat;
    engine::Ref<engine::GameObject> fireSpreadEffect;
    engine::Ref<FlameJet> fireSpreadTrap;
    bool isSpreadAttack = false;
    const engine::Prefab* rotateAroundBullet = nullptr;
    engine::Ref<RotateAroundBullet> tempAroundBullet;
    const engine::Prefab* bullet = nullptr;
    engine::Ref<TempBullet> tempBullet;
    std::vector<engine::Ref<engine::Transform>> spawnGameObjectArr;
    engine::Ref<engine::GameObject> spinEffect;
    int32_t calcCnt = 0;
    const engine::Prefab* spreadParabolaPrefab = nullptr;
    engine::Ref<SpreadParabolaBullet> spreadParabolaBullet;

    static constexpr float kBreathReach = 5.0f;
    // Whether the breath is forced at `attackCnt` attacks (already counted) with a roll of 0..99.
    static bool BreathForced(int32_t attackCnt, int32_t roll);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void MoveState() override;
    // Clip handlers.
    void SpreadAttack();
    void EndSpreadAttack();
    void RotateBulletAttack();
    void SpinAttack();
    void SpreadParabolaAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine TurnCoroutine();
    engine::Routine EndAttackCoroutine();
    chapter6::ChainWatch watch_;
};

// The Ipris: held bullets released to home on the hero, a ground strike with a fan, a telegraphed dash,
// a barrage of curving fire balls from four orbs, and after every four ordinary attacks a ring of fire
// pillars around the hero's spot. The dash's frame count comes from a frame whose time is above 0.
class IprisBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 guided, 1 ground, 2 dash, 3 curve, 4 ring
    int32_t preRanNum = -1;
    int32_t fireCnt = -1;
    float attackDelay0 = 1.0f;
    float attackDelay1 = 1.75f;
    float warningDelay = 0.75f;
    float curveAttackDelay = 0.25f;
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::GameObject> trapWarningMark;
    engine::Vector3 fireTrapPos;
    std::vector<engine::Ref<engine::GameObject>> curveBulletPos;
    const engine::Prefab* curveBulletPrefab = nullptr;
    engine::Ref<DragonBossCurveBullet> tempCurveBullet;
    const engine::Prefab* guidedBulletPrefab = nullptr;
    std::vector<engine::Ref<engine::Transform>> guidedBulletSpwanTransforms;
    std::vector<engine::Ref<StopGuidedBullet>> spwanGuidedBullets;
    engine::Ref<StopGuidedBullet> tempGuidedBullet;
    engine::Ref<engine::Transform> groundAttackTransform;
    engine::Vector3 rotateVec{0.0f, -25.0f, 0.0f};
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    const engine::Prefab* fireTrapPrefab = nullptr;
    engine::Ref<IprisBossFireTrap> tempFireTrap;
    const engine::Prefab* trailMaker = nullptr;
    engine::Ref<TrailMaker> trail;
    engine::Vector3 trailVec3;
    float jumpAttackDis = 0.0f;
    engine::Vector3 desPos;
    bool isEndDash = true;
    engine::Ref<engine::GameObject> spinEffect;
    float dis = 0.0f;
    engine::Vector3 calcVec;

    static constexpr float kDashHurtReach = 3.0f;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void DeadEnemy() override;
    // Clip handlers.
    void SpawnGuidedBullet();
    void GuidedAttack();
    void GroundAttack();
    void StartDash();
    void EndDash();
    void CurveAttack();
    void FireTrapAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine GuidedCoroutine();
    engine::Routine DashCoroutine();
    engine::Routine CurveCoroutine();
    engine::Routine EndAttackCoroutine();
    chapter6::ChainWatch watch_;
};

// The lava golem boss: fist blows with flame shots, a fist spin, a falling rock, a ground slam with a ring
// of bullets, and after every five ordinary attacks a walk to the room's centre and a blast that hurts a
// hero farther than 4.75 units away. The walk arrives within 0.25 units or the agent's stopping distance,
// and gives up after `kCenterWalkLimit` seconds, blasting where it stands.
class LavaGolemBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 blows, 1 spin, 2 rock, 3 slam, 4 centre blast
    int32_t preRanNum = -1;
    int32_t attackCount = 0;
    float attackDelay0 = 1.0f;
    float attackDelay1 = 1.8f;
    float warningDelay = 0.75f;
    engine::Ref<engine::GameObject> warningMark;
    engine::Vector3 centerPos;
    engine::Ref<engine::GameObject> centerWarningMark;
    engine::Ref<engine::GameObject> centerAttackEffect;
    std::vector<engine::Ref<engine::Transform>> fistTransfoms;
    engine::Ref<engine::GameObject> tempEffect;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 rotateVec{0.0f, 30.0f, 0.0f};
    bool isFistSpin = false;
    const engine::Prefab* warningBulletPrefab = nullptr;
    engine::Ref<LavaGolemBossWarningBullet> tempWarningBullet;
    const engine::Prefab* meleeEffectPrefab = nullptr;  // the blow's ground effect
    float dis = 0.0f;
    engine::Vector3 calcVec;

    static constexpr float kBlastSafeReach = 4.75f;
    static constexpr float kSpinReach = 6.7f;
    static constexpr float kBlowReach = 3.2f;
    static constexpr float kCenterWalkLimit = 8.0f;
    static constexpr float kCenterArrivalTolerance = 0.01f;
    // The blast's damage: the golem's damage plus 20 percent of the hero's maximum HP (nearest integer,
    // halves to even).
    static int32_t BlastDamage(int32_t damage, int32_t heroMaxHp);
    // Where the falling rock lands for a hero at `hero`: near the hero, held within 5 (x) and 9 (z) units of
    // the room's position, or within 2 units of the hero without a room. `drawX`/`drawZ` are the draws in
    // -1..1 scaled by the caller's range.
    static engine::Vector3 RockTarget(const engine::Vector3& hero, const engine::Vector3* room, float drawX,
                                      float drawZ);

    engine::Routine AttackCoroutine() override;
    void MoveToPlayer() override;
    void EnemyAnimatorControl() override;
    void MoveState() override;
    void MoveToCenter();
    // Clip handlers.
    void FistAttack1();
    void FistAttack2();
    void LookPlayer();
    void StartFistSpinAttack();
    void EndFistSpinAttack();
    void WarningBulletAttack();
    void GroundAttack();
    void CenterAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine SpinCoroutine();
    engine::Routine CenterCoroutine();
    engine::Routine EndAttackCoroutine();
    void BeginCenterBlast();
    bool spinning_ = false;
    bool centerRunning_ = false;
    float centerWalkStart_ = -1.0f;
    chapter6::ChainWatch watch_;
};
