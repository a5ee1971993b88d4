#pragma once

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_controller.h"

class EnemyAttackCollider;

// A plain melee enemy: chases the hero and swings when in reach. The swing's volume is live from the
// clip's "Attack" event to its "EndAttack" event, or to its limit (attackEndLimit seconds).
class BasicMeleeController : public EnemyController {
public:
    engine::Ref<EnemyAttackCollider> attackCollider;
    // Whether the last attack ended by its event (false: by the time limit).
    bool lastAttackEndedByEvent = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void OutAttackRange() override;
    void MoveState() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSwing(bool on);
};
