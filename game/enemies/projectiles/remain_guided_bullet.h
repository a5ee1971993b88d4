#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// A homing wave that steers towards the hero ten times over its first second, stops where it meets the
// hero or a wall and stays there as a hazard (a boss's hit at every entry) until destoryTime seconds after
// it was fired.
class RemainGuidedBullet : public engine::Behaviour {
public:
    int32_t soundType = 99;  // not used
    engine::Vector3 dir;
    int32_t damage = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    float calcTime = 0.0f;
    float destoryTime = 7.0f;
    float traceDelay = 0.1f;

    // Direction (flattened), damage and speed (not scaled by the game speed); starts the steering.
    void Init(const engine::Vector3& d, int32_t dmg, float value);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine Trace();
};
