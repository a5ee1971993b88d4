#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collision;
}  // namespace engine

class NormalSkyBullet;
class ParabolaBullet;
class TempBullet;
class TrailMaker;

namespace chapter6 {

// The event limit of a chapter 6 enemy's clip events.
inline constexpr float kEventLimit = 5.0f;

// The world axis of a drawn number: 0 right, 1 forward, 2 back, 3 left.
engine::Vector3 AxisOf(int32_t n);

}  // namespace chapter6

// The Cerveros: roams along the world axes 1 s at a time, holding attackDelay after each roam; its dash
// clip sends it forward from 8 units per second, faster by 0.05 each frame up to 15, until `EndDash`. The
// balrog that summoned it can order it to spit a fire ball (`StartFireBallAttack`). A dash whose clip never
// ends it stops after `kDashLimit` seconds or when the room changes.
class CerverosController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    engine::Vector3 randomDir;
    engine::Vector3 dashDir;
    float dashSpeed = 8.0f;
    engine::Ref<engine::GameObject> dashEffect;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 calcVec;
    engine::CoroutineHandle randomMoveCoroutine;
    engine::CoroutineHandle dashCoroutine;
    engine::CoroutineHandle container;

    static constexpr float kDashStartSpeed = 8.0f;
    static constexpr float kDashTopSpeed = 15.0f;
    static constexpr float kDashLimit = 5.0f;

    engine::Routine AttackCoroutine() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip handlers.
    void StartDashAttack();
    void EndDash();
    void EndAttackAni();
    void FireBallAttack();
    // The balrog's order: whatever runs stops and the fire clip starts (only while living).
    void StartFireBallAttack();

protected:
    void Start() override;
    void Update() override;
    void StartRoaming();
    engine::Routine RandomMoveCoroutine();
    engine::Routine DashCoroutine();
    engine::Routine EndAttackCoroutine();
    bool dashStarted_ = false;
};

// The cute devil: wanders 2 s and rests 1 s; in range it shows a telegraph toward the hero for 1 s and
// charges along it at 25 units per second; at a "Wall" the charge ends in a fan of bullets. A charge that
// meets no wall ends without the fan after `kChargeLimit` seconds of moving (not those it stands iced,
// stunned or paused), or when the room changes.
class CuteDevilController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    engine::Vector3 randomMoveDir;
    float randomMoveTime = 2.0f;
    const engine::Prefab* trailMaker = nullptr;
    engine::Ref<TrailMaker> trail;
    engine::Vector3 trailVec3;
    float dashSpeed = 25.0f;
    const engine::Prefab* bulletPrefab = nullptr;
    std::vector<engine::Ref<engine::Transform>> spawnGameObjects;
    engine::Ref<TempBullet> tempBullet;

    static constexpr float kChargeLimit = 3.0f;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void DeadEnemy() override;
    virtual engine::Routine DashAttackCoroutine();
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Clip handlers.
    void BulletAttack();
    void EndBulletAttack();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    engine::Routine RandomMoveCoroutine();
    engine::Routine ChargeWatch();
    engine::Routine FanWatch();
    // The charge stops where it is: by the limit or at the room change, without the fan.
    void AbandonCharge();
    // Seconds the running charge has moved.
    float chargeTime_ = 0.0f;
    bool fanEnded_ = true;
};

// The crawler: crawls straight at the hero without pause and, after its death wait, explodes (range 2,
// 0.25 s after the explosion is set).
class ExplosiveBugController : public EnemyController {
public:
    const engine::Prefab* bullet = nullptr;
    int32_t myType = 0;

    engine::Routine AttackCoroutine() override;
    void MoveToPlayer() override;
    void Attack() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    void DeadEnemyAfterAni() override;

protected:
    void Start() override;
};

// The fire mon: wanders; its clip calls down a strike from the sky on the hero's spot.
class FireMonController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<NormalSkyBullet> tempBullet;
    bool endAttackAni = false;
    engine::Vector3 calcVec;

    engine::Routine AttackCoroutine() override;
    // The strike (also the clip's event).
    void Attack() override;
    void MoveState() override;
    void EndAttack();
};

// The rock hurler: wanders; throws a rock straight when it sees the hero, and lobs one at the hero's spot
// otherwise. A `type` other than 0 throws faster, smaller straight rocks and larger lobbed ones.
class RockHurlerController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t type = 0;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bulletPrefab = nullptr;
    const engine::Prefab* bulletPrefab2 = nullptr;
    bool isStraight = false;
    bool endAttackAni = false;
    engine::Ref<TempBullet> tempBullet;
    engine::Ref<ParabolaBullet> tempParabolaBullet;
    engine::Vector3 desPos;
    engine::Vector3 calcVec;

    engine::Routine AttackCoroutine() override;
    // The throw (also the clip's event).
    void Attack() override;
    void MoveState() override;
    void EndAttack();
};

// The lava golem: chases, and close enough spins its fists, hurting the hero within 3.5 units every frame
// of the spin.
class LavaGolemController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    bool isFistSpin = false;
    engine::Vector3 calcVec;

    static constexpr float kSpinReach = 3.5f;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    void DeadEnemy() override;
    // Clip handlers.
    void StartFistSpinAttack();
    void EndFistSpinAttack();
    void EndAttackAnim();

protected:
    engine::Routine SpinCoroutine();
    engine::Routine EndWatch();
    engine::Routine EndAttackCoroutine();
    bool spinning_ = false;
    bool ended_ = true;
};

// The salamander: chases, thrusts its spear and lunges at 15 units per second; both hit only a hero in
// front of it (cosine above 0.93) within 3.6 units.
class SalamanderController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    float dashSpeed = 15.0f;
    engine::Ref<engine::GameObject> meleeAttackEffect2;
    engine::Vector3 calcVec;

    static constexpr float kSpearCosine = 0.93f;
    static constexpr float kSpearReach = 3.6f;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // The spear hit test against the hero.
    void SpearHitTest();
    // Clip handlers.
    void SpearMeleeAttack();
    void StartDashAttack();
    void EndDash();
    void EndAttackAnim();

protected:
    void FixedUpdate() override;
    engine::Routine EndWatch();
    engine::Routine EndAttackCoroutine();
    bool ended_ = true;
};
