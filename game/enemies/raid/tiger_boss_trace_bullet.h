#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The tiger's trace marker: once the boss's trace clip ends it follows the hero, and each time it reaches
// it, it stops and strikes the ground around it; after its second strike it goes.
class TigerBossTraceBullet : public engine::Behaviour {
public:
    static constexpr float kStrikeRadius = 2.7f;
    static constexpr float kReachDistance = 0.3f;

    int32_t traceCnt = 2;
    bool isTrace = false;
    float attackDelay = 0.6f;
    int32_t damage = 0;
    engine::Ref<engine::GameObject> warningCircle, attackEffect, bulletEffect, destroyEffect;
    bool canMove = false;
    engine::Vector3 traceDir;
    float speed = 4.0f;
    int32_t strikes = 0;  // strikes done (read by tests)

    // Following on with the damage; diff other than 0 is the faster kind.
    void Init(int32_t damage, int32_t diff);

protected:
    void FixedUpdate() override;

private:
    engine::Routine StrikeCoroutine();
    bool striking_ = false;
    float age_ = 0.0f;
};
