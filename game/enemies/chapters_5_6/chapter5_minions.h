#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class BoxCollider;
}

class DoubleBombBullet;
class EnemyAttackCollider;
class LaserBullet;
class Rotator3;
class TempBullet;
class WarningLine;

// The laser turret: spins idly; to attack it stops, follows the hero with its barrel for 0.7 s, draws its
// aiming lines for 0.3 s, freezes them and fires its lasers at the clip's "Attack" event.
class CannonController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<engine::Ref<engine::Transform>> spawnGameObjects;  // muzzles, one per laser
    const engine::Prefab* bullet = nullptr;                        // carries a LaserBullet
    std::vector<engine::Ref<WarningLine>> warnningLines;
    int32_t type = 1;  // 1 one laser from the first muzzle, 3 one per warning line, else none
    engine::Ref<engine::Transform> cannonHead;
    engine::Ref<Rotator3> myRotator3;
    engine::Ref<engine::GameObject> fireEffect;
    float aimingTime = 0.7f;
    float drawLineTime = 0.3f;
    bool aiming = false;
    bool canDrawLine = false;
    bool endAttackAni = false;
    engine::Vector3 aimingDir;
    engine::Ref<LaserBullet> tempLaser;
    engine::Vector3 calcVec;

    // How many lasers one shot of a turret of `type` with `lines` warning lines fires.
    static int32_t LaserCount(int32_t type, int32_t lines);

    engine::Routine AttackCoroutine() override;
    // Clip event: the shot.
    void Attack() override;
    void DeadEnemy() override;

protected:
    void Update() override;
    void AimHead();
};

// The drunk dwarf: chases, stops in reach and swings; the swing is a 3.5-unit ray at "MeleeAttack",
// "EndAttackAnim" ends the attack.
class DwarfDrunkController : public EnemyController {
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
    engine::Routine EndAttackAnimCoroutine();
    bool ended_ = true;
};

// The hammer dwarf: as the drunk dwarf, but its clip lunges it forward ("StartDashAttack" to "EndDash")
// and its blow hurts in a 60-degree cone within 3.7 units. It is never held at the stage's start.
class DwarfHammerController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 calcVec;
    engine::Vector3 dashDir;
    float dashSpeed = 15.0f;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip events.
    void MeleeAttack();
    void EndAttackAnim();
    void StartDashAttack();
    void EndDash();

protected:
    void Start() override;
    void FixedUpdate() override;
    engine::Routine EndAttackAnimCoroutine();
    bool ended_ = true;
};

// The mecha minion: a melee fighter whose attack also switches on a hit box for the length of the clip.
class MechaMiniController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 calcVec;
    engine::Ref<engine::BoxCollider> attackCollider;
    engine::Ref<EnemyAttackCollider> enemyAttackCollider;
    std::array<engine::Ref<engine::GameObject>, 2> attackEffects;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip events.
    void MeleeAttack();
    void EndAttackAnim();

protected:
    void Start() override;
    engine::Routine EndAttackAnimCoroutine();
    bool ended_ = true;
};

// The explorer dwarf: roams, and in range lobs a double bomb at the hero at the clip's "Attack" event.
class DwarfExplorerController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;  // carries a DoubleBombBullet among its children
    engine::Ref<engine::GameObject> fireEffect;
    bool endAttackAni = false;
    engine::Vector3 calcVec;
    int32_t type = 0;  // the bomb's effect type
    engine::Ref<DoubleBombBullet> doubleBomb;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    // Clip events.
    void Attack() override;
    void EndAttack();
};

// The scout dwarf: roams, and in range fires one straight bullet along its muzzle at "Attack".
class DwarfScoutController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;  // carries a TempBullet
    engine::Ref<engine::GameObject> fireEffect;
    bool endAttackAni = false;
    engine::Vector3 calcVec;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    // Clip events.
    void Attack() override;
    void EndAttack();
};
