#pragma once

#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The melee goblin: chases the hero and swings when it stands in reach with a clear line. The swing is a
// short ray along its facing at the clip's "MeleeAttack" event; "EndAttackAnim" ends the clip.
class GoblinMeleeController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    bool endAttackAnimation = true;
    engine::Vector3 calcPos;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override {}
    void OutAttackRange() override;
    void MoveState() override;

    // Animation events of the attack clip.
    void MeleeAttack();
    void EndAttackAnim();
};
