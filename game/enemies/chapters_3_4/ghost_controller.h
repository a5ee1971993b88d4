#pragma once

#include "engine/core/coroutine.h"
#include "game/enemies/framework/enemy_controller.h"

// The ghost: glides straight at the hero for 2 s at a time without path finding, and dashes at it when in
// range; it hurts by touch. Touching anything but a wall while idle starts a glide at once.
class GhostController : public EnemyController {
public:
    engine::Vector3 dashDir;  // flat direction of the running dash, zero otherwise
    float dashSpeed = 1.0f;
    float dashTime = 1.0f;
    float moveTime = 2.0f;
    bool isStartMoveTimer = false;

    engine::Routine AttackCoroutine() override;
    void MoveToPlayer() override;
    void Attack() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    void OnTriggerStay(engine::Collider& other) override;
    void StartDashAttack();

protected:
    void Start() override;
    void FixedUpdate() override;
    // Glides toward the hero and starts the 2-s glide timer unless one runs.
    void Glide();
    engine::Routine MoveTimer();
    engine::Routine DashTimer();
};
