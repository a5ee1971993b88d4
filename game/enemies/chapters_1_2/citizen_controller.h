#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

// The citizen: wanders, and in range fires one straight bullet from each of its first `type` spawn points
// at the attack clip's "Attack" event. Beyond its range it stands.
class CitizenController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<engine::Ref<engine::Transform>> spawns;
    const engine::Prefab* bullet = nullptr;
    int32_t type = 1;  // how many spawn points fire, counted from the first
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
};
