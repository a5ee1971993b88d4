#pragma once

#include <cstdint>

#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

// The bomber: only runs at the hero, hurts by touch, and explodes (radius 2) after its death animation.
class SuicidebombController : public EnemyController {
public:
    const engine::Prefab* bullet = nullptr;  // the bomb
    int32_t type = 0;                        // the bomb's effect kind: 1 leaves a burning remain

    void Attack() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    void DeadEnemyAfterAni() override;
};
