#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_controller.h"

// The gold goblin of the encounter room: it never attacks and never hurts on contact; it only runs
// straight along random walks.
class GoldGoblinController : public EnemyController {
public:
    engine::Ref<engine::GameObject> encountStageManager;  // the room's gold spawner (not read)
    int32_t rayMaxCount = 10;                             // not read

    void InAttackRangeCanNotAttack() override { Flee(); }
    void OutAttackRange() override { Flee(); }
    void MoveState() override { Flee(); }

protected:
    void OnTriggerEnter(engine::Collider& other) override { (void)other; }
    void OnTriggerStay(engine::Collider& other) override { (void)other; }

private:
    // Starts a random walk when not walking, and keeps running straight along its direction.
    void Flee();
};
