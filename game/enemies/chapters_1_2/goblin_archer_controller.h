#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class WarningLine;

// The goblin archer: wanders, and in range aims for 0.7 s with the hero followed, shows its warning line for
// 0.3 s and shoots at the clip's "Attack" event: a bouncing arrow along the drawn line (type 3) or a straight
// one along its facing (type 1).
class GoblinArcherController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;
    engine::Ref<WarningLine> warnningLine;
    int32_t type = 1;  // 1 straight arrow, 3 reflecting arrow; also the warning line's segment count
    float aimingTime = 0.7f;
    float drawLineTime = 0.3f;
    bool aiming = false;
    bool canDrawLine = false;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    void DeadEnemy() override;

protected:
    void Update() override;
};
