#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The stone-throwing goblin: wanders, and in range throws one stone from each throwing point at the clip's
// "Attack" event: the first exactly at the hero, every further one at a point scattered about it.
class GoblinStoneController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    const engine::Prefab* bullet = nullptr;  // a lobbed stone
    std::vector<engine::Ref<engine::Transform>> spawns;
    engine::Vector3 desPos;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;

protected:
    void Start() override;
};
