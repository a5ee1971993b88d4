#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collision;
}

class BuckshotBullet;
class PenetrateReturnBullet;
class SpreadParabolaBullet;
class TempBullet;

// The shambling zombie: chases, stops in reach and bites; the bite is a 3.5-unit ray at "MeleeAttack",
// "EndAttackAnim" ends the attack.
class ZombieCommonerController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 calcVec;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip events.
    void MeleeAttack();
    void EndAttackAnim();

protected:
    bool ended_ = true;
};

// The fat zombie: wanders and throws bullets at "Attack" (turning to the hero on every third throw of a
// clip); its corpse explodes after the death wait. A summoning boss can switch it into a suicide run
// (StartExplosionAttack): it then only chases, and dies by itself within 2 units of the hero.
class FattyZombieController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bulletPrefab = nullptr;  // carries a TempBullet
    engine::Ref<TempBullet> tempBullet;
    const engine::Prefab* explosionEffect = nullptr;  // the corpse's blast, made where it bursts
    int32_t attackCnt = 0;
    bool isOnExplosion = false;
    engine::CoroutineHandle waitCoroutine;
    engine::CoroutineHandle randomMoveCoroutine;
    engine::Vector3 calcVec;

    // The corpse's blast reaches a hero strictly closer than this; the suicide run ends within this reach.
    static constexpr float kBlastReach = 3.0f;
    static constexpr float kSuicideReach = 2.0f;
    // Whether throw number `count` (0 the first of the clip) turns to the hero first.
    static bool TurnsBeforeThrow(int32_t count) { return count % 3 == 0; }

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    void DeadEnemy() override;
    void DeadEnemyAfterAni() override;
    // Clip events: one throw; the end of the clip.
    void Attack() override;
    void EndAttackAnim();
    // The summoning boss's order: the suicide run.
    void StartExplosionAttack();

protected:
    void Start() override;
    engine::Routine EndAttackCoroutine();
    engine::Routine RandomMoveTimer();
    void SuicideCheck();
    bool ended_ = true;
};

// The ghoul dog: wanders; its clip leaps it forward ("StartDash" to "EndDash"), speeding up from 5 to 15
// units per second; a wall or obstacle stops the leap where it is.
class GhoulDogController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    float dashSpeed = 5.0f;
    engine::Ref<engine::GameObject> dashEffect;
    engine::Ref<engine::GameObject> craterEffect;
    bool isEndDash = true;

    static constexpr float kStartSpeed = 5.0f;
    static constexpr float kTopSpeed = 15.0f;
    static constexpr float kAcceleration = 30.0f;
    // The dash speed one frame of dt later.
    static float NextDashSpeed(float speed, float dt);

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    // Clip events.
    void OnDashEffect();
    void StartDash();
    void EndDash();
    void EndAttackAni();

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    engine::Routine DashCoroutine();
    engine::Routine RestCoroutine();
    bool ended_ = true;
};

// The slashing ghoul: wanders; its clip dashes it at the hero ("StartDashAttack" to "EndDash") and throws an
// accelerating slash wave at "Attack".
class NormalGghoulController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    float dashSpeed = 10.0f;
    engine::Ref<engine::GameObject> dashEffect;
    const engine::Prefab* slashPrefab = nullptr;  // carries a TempBullet
    engine::Ref<engine::Transform> slashSpawnPos;
    engine::Ref<TempBullet> tempBullet;
    bool endDash = true;
    engine::Vector3 calcVec;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    // Clip events.
    void StartDashAttack();
    void EndDash();
    void Attack() override;
    void EndAttack();

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    engine::Routine DashCoroutine();
    bool ended_ = true;
};

// What the three ranged ghouls share: they wander, open an attack without holding, shoot at "Attack" and
// rest after "EndAttack".
class Chapter7RangedGhoul : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<engine::Transform> spawnPos;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    // Clip event: the end of the clip.
    void EndAttack();

protected:
    bool ended_ = true;
};

// The scavenger: lobs a bursting bullet onto the hero's position.
class GhoulScavengerController : public Chapter7RangedGhoul {
public:
    engine::Ref<SpreadParabolaBullet> tempBullet;
    void Attack() override;
};

// The murderer: throws a blade that passes obstacles and returns to it.
class ZombieMurdererController : public Chapter7RangedGhoul {
public:
    engine::Ref<PenetrateReturnBullet> tempBullet;
    void Attack() override;
};

// The snapper: fires a shot that bursts into three.
class ZombieSnapperController : public Chapter7RangedGhoul {
public:
    engine::Ref<BuckshotBullet> tempBullet;
    void Attack() override;
};
