#pragma once

#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The close fighters of chapter 2 (the swordsman and the spearman): they chase the hero, stop a margin
// inside their attack range, and hit with a short ray along their facing at the attack clip's hit event.
// The clip's "EndAttackAnim" (or the event limit) starts the pause that ends the attack.
class RayMeleeController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    float rayLength = 2.5f;   // reach of the hit ray
    float stopMargin = 0.4f;  // the chase stops this far inside the attack range
    bool usesMeleeEffect = true;
    engine::Vector3 calcPos;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;

    // Animation event: the end of the attack clip.
    void EndAttackAnim();

protected:
    // The hit of the clip's hit event: the attack sound, and a ray on the hero's layer alone.
    void RayHit();

private:
    engine::Routine EndAttackCoroutine();
    bool endEventCame_ = true;
};

// The swordsman: reach 2.5, stops 0.4 inside its range, shows its swing effect during the hit.
class SwordManController : public RayMeleeController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    SwordManController() {
        rayLength = 2.5f;
        stopMargin = 0.4f;
        usesMeleeEffect = true;
    }
    // Animation event of the attack clip.
    void SwordMeleeAttack() { RayHit(); }
};

// The spearman: reach 4, stops 0.5 inside its range, no swing effect.
class SpearManController : public RayMeleeController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    SpearManController() {
        rayLength = 4.0f;
        stopMargin = 0.5f;
        usesMeleeEffect = false;
    }
    // Animation event of the attack clip.
    void SpearMeleeAttack() { RayHit(); }
};
