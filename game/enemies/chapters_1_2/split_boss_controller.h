#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class CapsuleCollider;
}

// A piece of the split boss: bounces about the arena along a straight line, hurting by contact, and now
// and then leaps onto the hero, untouchable in the air. No entry delay.
class SplitBossController : public EnemyController {
public:
    // The landing point of a leap: the hero's position nudged by 0.01, kept inside the arena.
    static engine::Vector3 LeapTarget(const engine::Vector3& hero);

    engine::Vector3 dir;
    int32_t attackIdx = 0;  // the last draw of the attack timer; 4 means leap
    engine::Ref<engine::CapsuleCollider> collider;
    engine::Vector3 desPos;
    engine::Ref<engine::GameObject> warningCircle;
    engine::Vector3 warnigCirclePos{0.0f, 0.01f, 0.0f};
    float jumpAttackDelay = 0.3f;
    engine::Ref<engine::GameObject> myShadow;
    engine::Ref<engine::GameObject> jumpEffect;

    void OutAttackRange() override;
    engine::Routine WaitCoroutine() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void JumpAttack();

protected:
    void Start() override;

private:
    engine::Routine AttackTimer();
    engine::Routine JumpAttackCoroutine();
    void DrawDirection(const engine::Vector3& whenZero);
};
