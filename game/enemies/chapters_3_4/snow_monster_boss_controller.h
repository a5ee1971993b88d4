#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class TempBullet;

// The snow monster boss: picks, with equal chance, a clap in front of it (walking up to the hero first
// when farther than 4), a throw of slowing snowball fans, or a sky shot hurled straight up followed by a
// 2-s rest. A clap that follows a walk runs with isWait and isAttackCoroutine clear, so its rest does
// not hold the next choice.
class SnowMonsterBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 clap, 1 sky attack, 2 throw
    float dis = 0.0f;
    int32_t attackCount = 0;
    std::vector<engine::Ref<engine::Transform>> spawnGameObjectArr;
    const engine::Prefab* bullet = nullptr;
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 rotateVec1{0.0f, 30.0f, 0.0f};
    engine::Vector3 rotateVec2{0.0f, -60.0f, 0.0f};
    const engine::Prefab* skyButtlet = nullptr;
    float skyAttackDelay = 2.0f;

    static constexpr float kClapStart = 4.0f;
    static constexpr float kClapReach = 4.3f;
    static constexpr float kClapCone = 0.55f;

    engine::Routine AttackCoroutine() override;
    // The throw clip's handler: one fan of three per call.
    void Attack() override;
    void EnemyAnimatorControl() override;
    void MoveState() override;
    void SkyAttack();
    // Clip handlers.
    void MeleeAttack();
    void LookPlayer();
    void EndAttackAni();

protected:
    void Start() override;
    float GroundDistance();
    engine::Routine EndAttackCoroutine();
    bool ended_ = true;
};
