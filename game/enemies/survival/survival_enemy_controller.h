#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class TrailMaker;

// The survival horde's behaviour: every type chases the hero and hurts it by touch; a charger (type 1)
// also dashes at it after a telegraph, then recharges for 5 s. Horde enemies act at once, without the
// framework's start delay.
class SurvivalEnemyController : public EnemyController {
public:
    int32_t myType = 0;
    engine::Vector3 dashDir;
    bool canDash = false;
    bool isDash = false;
    engine::Ref<TrailMaker> trailMaker;
    engine::Vector3 trailVec3;
    float dashSpeed = 25.0f;
    float dashDelay = 5.0f;
    float dashTime = 1.2f;
    // The distance beyond which a charger gives up its ready dash and an idle enemy keeps chasing.
    static constexpr float kDashRange = 30.0f;

    void SetType(int32_t type) { myType = type; }
    // Controller and agent on, animator back to idle, no dash under way; a charger takes a warning trail
    // and starts with its dash ready or recharging (one in two).
    void ResetEnemy();
    void StartDashAttack();
    void EndDashAttack();

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void DeadEnemy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override {}
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine DashSequence();
    engine::Routine DashRecharge();
    bool Held() const;
    engine::CoroutineHandle dash_;
    engine::CoroutineHandle recharge_;
};
