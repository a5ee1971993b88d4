#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collision;
}

// The pig: walks for 1 s along one of the four world axes, pauses, and charges the hero in a straight
// line for 0.5 s when the hero is in range. Its walk and charge move the body directly, the navigation
// agent off; a wall or an obstacle stops the charge where it is.
class PigController : public EnemyController {
public:
    // The walk direction of draw n (0 +x, 1 +z, 2 -z, 3 -x).
    static engine::Vector3 AxisOf(int32_t n);

    int32_t randomNum = 0;
    engine::Vector3 randomDir;
    engine::Vector3 dashDir;
    float dashSpeed = 7.5f;
    float dashTime = 0.5f;
    engine::CoroutineHandle randomMoveCoroutine;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void OutAttackRange() override {}
    void MoveState() override {}

    // Draws a walk direction free of walls, obstacles and layer 4 for 2 units (the tenth draw when all
    // ten are blocked) and faces it.
    void SetRandomDir();
    void StartDashAttack();

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine RandomMoveCoroutine();
    engine::Routine DashCoroutine();
    // Halted by a panel or a room change, waiting, frozen, locked or stunned.
    bool Halted() const;
};
