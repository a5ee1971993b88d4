#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The sting: a flyer that wanders in short straight flights over obstacles (only walls turn it) and, in
// range, fires one straight bullet from each of its spawn points at the clip's "Attack" event.
class StingController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<engine::Ref<engine::Transform>> spawns;  // each fires along its own facing
    const engine::Prefab* bullet = nullptr;
    engine::Vector3 randomMoveDir;
    float randomMoveTime = 2.0f;
    float rageRandomMoveTime = 0.0f;  // 1 s for summoned stings
    bool endAttackAnimation = true;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    // Animation event: the end of the attack clip.
    void EndAttackAni();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine RandomMoveCoroutine();
};
