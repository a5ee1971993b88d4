#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// One afterimage charge: shows its path warning, waits its delay, then runs across the arena at high speed,
// hitting the hero at every contact, and goes after 3 s.
class TigerBossAfterimageBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    engine::Vector3 dir;
    engine::Ref<engine::GameObject> warningLine;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float speed = 1.0f;  // the charge covers speed x 75 units per second
    bool isStop = true;
    float calcTime = 0.0f;
    bool canAttack = false;
    float attackDelay = 0.0f;  // seconds before the charge starts
    float destoryTime = 3.0f;

    // Faces `direction`, shows the path warning, and starts after delay + 0.5 s.
    void Init(const engine::Vector3& direction, int32_t damage, float delay);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    bool ended_ = false;
};
