#pragma once

#include "game/enemies/framework/enemy_controller.h"

// The skeleton swordsman: chases the hero, stops 0.4 short of its attack range once the hero is in sight
// and strikes 2.5 units ahead at the clip's "Attack" event; "EndAttack" starts its rest.
class SkeletonSwordmanController : public EnemyController {
public:
    bool restStarted = false;

    engine::Routine AttackCoroutine() override;
    void SwordMeleeAttack();
    void EndAttackAnim();
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;

protected:
    void Start() override;
    void OnDestroy() override;
};
