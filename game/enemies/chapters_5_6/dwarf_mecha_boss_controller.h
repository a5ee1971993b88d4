#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/chapters_5_6/clip_watch.h"
#include "game/enemies/framework/enemy_controller.h"

class TempBullet;

// The dwarf mecha: three patterns, never one three times in a row ("DashAttack", "Attack", "Attack2"):
// its clips spray a stream of small bullets from a swinging arm gun, throw a slash wave that speeds up as
// it flies, dash behind a shield, and (pattern 2) track the hero with a gun that fires a rapid burst.
class DwarfMechaBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::Transform> slashSpawnPos;
    const engine::Prefab* bulletPrefab = nullptr;
    const engine::Prefab* slashPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    int32_t randomNum = 0;
    int32_t preRandomNum = -1;
    int32_t randomCount = 0;
    bool isSwing = false;
    float fireDelay = 0.015f;
    engine::Vector3 swingAttackScale{0.5f, 0.5f, 0.5f};
    bool isEndDash = true;
    float dashSpeed = 30.0f;
    engine::Ref<engine::GameObject> dashEffect;
    bool isAiming = false;
    bool isStartFire = false;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Vector3 calcVec;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void DeadEnemy() override;
    // Clip events.
    void StartSwingAttack();
    void EndSwingAttack();
    void SlashAttack();
    void StartDash();
    void EndDash();
    void StartAimingAttack();
    void EndAimingAttack();
    void EndAttackAnim();

protected:
    void Start() override;
    void Update() override;
    engine::Routine SwingAttackCoroutine();
    engine::Routine ShieldDashCoroutine();
    engine::Routine AimingPlayerCoroutine();
    engine::Routine EndAttackAnimCoroutine();
    TempBullet* GunShot();
    chapter5::ClipWatch clip_;
    engine::CoroutineHandle aimingRoutine_;
};
