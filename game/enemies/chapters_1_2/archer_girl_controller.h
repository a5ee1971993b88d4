#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class WarningLine;

// The archer girl: wanders, and in range aims for 0.7 s with the hero followed, shows a fan of one-segment
// warning lines (one per spawn point) for 0.3 s and fires a straight bullet from every spawn point at the
// attack clip's "Attack" event.
class ArcherGirlController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<engine::Ref<engine::Transform>> spawns;
    std::vector<engine::Ref<WarningLine>> warnningLineArr;  // line i belongs to spawn point i
    const engine::Prefab* bullet = nullptr;
    bool aiming = false;
    bool canDrawLine = false;
    bool endAttackAni = false;
    float aimingTime = 0.7f;
    float drawLineTime = 0.3f;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    void DeadEnemy() override;

protected:
    void Update() override;
};
