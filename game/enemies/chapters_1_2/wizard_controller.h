#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The wizard: chases the hero and, in range, lobs a bomb at the spot where the hero stood when its clip's
// "SetAttackPos" event came; the clip's "Attack" event throws it.
class WizardController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;  // a bomb, on the copy's object or one of its children
    engine::Vector3 desPos;
    int32_t type = 0;  // 0 a plain blast, 1 a burning patch
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;

    // Animation event: marks the spot the bomb will land on.
    void SetAttackPos();

protected:
    void Start() override;
};
