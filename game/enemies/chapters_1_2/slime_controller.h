#pragma once

#include "game/enemies/framework/enemy_controller.h"

// The slime: a chaser that hurts only by touching the hero; every decision is a renewed chase. Only a
// slime placed at the very start of its room waits before moving, so split children move at once.
class SlimeController : public EnemyController {
public:
    void Attack() override { MoveToPlayer(); }
    void InAttackRangeCanNotAttack() override { MoveToPlayer(); }
    void OutAttackRange() override { MoveToPlayer(); }
    void MoveState() override { MoveToPlayer(); }

protected:
    void Start() override;
};
