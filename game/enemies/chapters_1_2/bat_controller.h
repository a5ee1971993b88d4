#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class TrailMaker;

// The bat: flutters about in short random flights and, in range, sends a telegraph trail at the hero, then
// dashes along it until it meets a wall (or a jump attack breaks the dash). No start delay.
class BatController : public EnemyController {
public:
    engine::Vector3 dashDir;
    engine::Vector3 randomMoveDir;
    float dashSpeed = 25.0f;
    float randomMoveTime = 2.0f;
    const engine::Prefab* trailMaker = nullptr;
    engine::Ref<TrailMaker> trail;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void ResetDashAttack() override;
    void DeadEnemy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void StartDashAttack();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine DashCoroutine();
    engine::Routine RandomMoveCoroutine();
    bool Moving() const;
    void DestroyTrail();
};
