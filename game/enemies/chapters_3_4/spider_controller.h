#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_controller.h"

class Split;

// The spider: wanders in 1-s walks and never attacks; it hurts by touch. The first spider of a split
// family (idx 0) splits into two when it dies.
class SpiderController : public EnemyController {
public:
    int32_t idx = 0;
    engine::Ref<Split> splitManager;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void MoveState() override;
    engine::Routine WaitCoroutine() override;
    void DeadEnemy() override;

protected:
    void Start() override;
};
