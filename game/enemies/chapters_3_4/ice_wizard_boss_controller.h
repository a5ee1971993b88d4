#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class IceSpearBullet;
class ParabolaBulletBoss;

// The ice wizard boss: whenever no wall of its making stands (30 s after the last raising) its attack
// raises an ice wall across the room and two ice bullet spawners beside itself; otherwise it drops ice
// spears on the hero's spot or lobs three ice balls, with equal chance. Its death runs the framework's
// death step and then hides every wall and spawner still standing.
class IceWizardBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 ice wall, 1 ice spears, 2 lobs
    bool isIceWall = false;
    std::array<engine::Vector3, 2> iceWallPos{engine::Vector3(0.0f, 0.0f, 7.0f),
                                              engine::Vector3(0.0f, 0.0f, 15.0f)};
    const engine::Prefab* iceWall = nullptr;
    const engine::Prefab* spawnTrapPrefab = nullptr;
    engine::Ref<engine::GameObject> wallAndSpwanTrapParent;
    engine::Ref<engine::GameObject> tempGameObject;
    const engine::Prefab* iceSpearBulletPrefab = nullptr;
    engine::Ref<IceSpearBullet> iceSpearBullet;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<ParabolaBulletBoss> parabolaBullet;
    engine::Ref<engine::Transform> spawnPos;
    engine::Vector3 desPos;
    bool sound_once = false;

    static constexpr float kWallCycle = 30.0f;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void DeadEnemy() override;
    // Clip handlers.
    void IceWallAttack();
    void IceSpearAttack();
    void ParabolatAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine WallCycle();
    engine::Routine EndAttackCoroutine();
    bool ended_ = true;
};

// The wall the ice wizard raises: its warning mark for 0.5 s, then its body for 15 s, then it goes.
class IceWizardBossIceWall : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::GameObject> pivotGamgeObject;

    static constexpr float kWarning = 0.5f;
    static constexpr float kStanding = 15.0f;

protected:
    void Start() override;
    engine::Routine Rise();
};
