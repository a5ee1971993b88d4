#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "game/battle_core/controller.h"
#include "game/enemies/framework/enemy_status.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

class EnemyAnimationEvent;

// The base behaviour of every enemy and boss controller: the per-frame decision machine, the attack and
// idle sequences, the chase and random walk, knockback, contact damage and the start delays. Each enemy
// kind derives from it and overrides some of its virtual operations.
class EnemyController : public Controller {
public:
    using CharacterState = CharacterStatus::CharacterState;

    engine::Ref<EnemyAnimationEvent> animationEvent;  // the model's animation-event relay
    engine::Ref<engine::NavMeshAgent> navMeshAgent;   // absent on stationary enemies
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<EnemyStatus> enemyStatus;
    engine::Ref<engine::Animator> animator;
    int32_t targetLayer = (1 << 9) | (1 << 11) | (1 << 19);  // walls, the hero, obstacles
    engine::RaycastHit hitInfo;                              // the last line-of-sight ray
    float attackDelay = 0.0f;                                // seconds of the pause after each attack
    engine::CoroutineHandle waitCoroutineContainer;          // the idle wait of the random pattern
    float waitTime = 1.0f;
    float waitTime1 = 0.7f;
    float waitTime2 = 1.3f;
    float navRandomMoveTime = 0.0f;  // length of one random walk (2 s with an agent)
    float startDelayValue = 1.0f;
    float startDelayTime = 0.0f;
    float patternValue = 0.0f;  // the last pattern roll
    float attackPercentage = 0.5f;
    float idlePercentage = 0.25f;
    float movePercentage = 0.25f;
    bool canAttack = false;
    bool isAttackCoroutine = false;  // an attack sequence runs, up to the end of its final wait
    engine::Vector3 calcDirVec3;     // the last facing or chase direction
    engine::Vector3 calcRandomMoveVec3;
    engine::Vector3 calcNaviRandomMoveVec3;
    engine::Ref<engine::Transform> enemyModelTF;        // the model node (hit wobble)
    engine::Ref<engine::GameObject> meleeAttackEffect;  // a swing effect subclasses switch on
    engine::CoroutineHandle hitAniCoroutine;            // a running hit wobble
    float hitTime = 0.03f;
    bool isMoveToPlayer = false;  // chasing the hero
    engine::Vector3 prePos;
    bool isInPassiveArea = false;  // inside the current hero's aura area
    int32_t mapSize = 0;           // room size in the tower modes
    engine::Vector3 originAngle;   // the model's rest rotation

    // Range and line-of-sight test of an attack.
    virtual bool TryAttack();
    // The generic attack sequence.
    virtual engine::Routine AttackCoroutine();
    // One chase step towards the hero.
    virtual void MoveToPlayer();
    // Ends a chase.
    virtual void StopMoveToPlayer();
    // The actual hit or shot (none in the base).
    virtual void Attack() {}
    // Maps the state to the animation parameters.
    virtual void EnemyAnimatorControl();
    // The hero is in range but the attack test failed.
    virtual void InAttackRangeCanNotAttack() {}
    // The hero is out of attack range.
    virtual void OutAttackRange() {}
    // One frame of movement.
    virtual void MoveState() {}
    // The idle wait.
    virtual engine::Routine WaitCoroutine();
    // Ends a dash: agent on again, state Idle.
    virtual void ResetDashAttack();
    // The push-back of a hit.
    virtual engine::Routine KnockbackCoroutine(engine::Vector3 dir, bool isJumpAttack);
    // Contact damage to the hero when a collider tagged "Player" begins to touch, and every physics step
    // while it touches; entering the hero's aura area.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    // Leaving the hero's aura area.
    void OnTriggerExit(engine::Collider& other) override;
    // The controller's part of the enemy's death: out of the hero's aura; a boss stops its sequences.
    virtual void DeadEnemy();
    // Called when the death animation time is over.
    virtual void DeadEnemyAfterAni() {}

    // Stores (dir.x, 0, dir.z + 0.001) in calcDirVec3 and turns the enemy's root to look along it.
    void SetRotation(const engine::Vector3& dir);
    void SetAttackSpeed(float value);
    void SetMoveSpeed(float value);
    // Decides whether and how a hit pushes the enemy.
    void Knockback(const engine::Vector3& dir, int32_t playerAttackType);
    void WaitAfterKnockback();
    void PlayDieAnimation();
    engine::Routine StartDealyCoroutine();
    // One random walk of navRandomMoveTime seconds along a direction free of walls.
    void NavRandomMove();
    engine::Routine NavRandomMoveTimer();
    // The boss entry: held while a story stop or a panel is up, then the boss banner and 1 s more.
    void BossStartDelay();
    engine::Routine BossStartDelayCoroutine();
    // The hit wobble of the model, unless one runs.
    void PlayHitAni();

    // Waits for the model's end-of-attack event (EndAttackFunc of the relay) at most `limit` seconds, so an
    // attack whose clip lacks its end event still ends; co_await yields whether the event came.
    bool isAttackEnd = false;
    float attackEndLimit = 3.0f;
    void OnEndAttackEvent() { isAttackEnd = true; }

protected:
    // A flat direction drawn up to ten times (each axis from -range to range) until a 2-unit ray from
    // `from` along it hits nothing; the last draw when every one is blocked.
    static engine::Vector3 FreeRandomDirection(const engine::Vector3& from, float range);

    // Creation: speeds and delays.
    void Awake() override;
    // First frame: the start delay.
    void Start() override;
    // Every frame: the decision machine.
    void Update() override;
    void OnDestroy() override;

    // Moves an enemy that left the arena back to its room's centre.
    void ArenaClamp();
    // Enters and leaves the current hero's aura area (only the heroes whose aura acts on enemies).
    void EnterPassiveArea();
    void ExitPassiveArea();
    engine::Routine HitAniCoroutine();

    // Contact damage: only the hero's collider ("Player" tag) is hurt.
    void ContactDamage(engine::Collider& other);
    // The root object the status lives on.
    engine::Transform* Root();
};
