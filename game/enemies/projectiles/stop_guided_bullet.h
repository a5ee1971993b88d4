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

// A homing bullet held still (isStop) until its owner releases it; once released it steers towards the
// hero ten times, 0.1 s apart, then flies straight on. It passes through walls and ends at the hero, or
// destoryTime seconds after it was made, held or not.
class StopGuidedBullet : public engine::Behaviour {
public:
    float traceDelay = 0.1f;
    float a = 0.1f;  // not used
    engine::Vector3 targetPos;
    engine::Vector3 calcPos;
    int32_t type = 0;        // not used
    int32_t soundType = 99;  // not used
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;  // the bullet covers speed x 10 units per second
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    float calcTime = 0.0f;
    float destoryTime = 7.0f;

    void UpdateDir(const engine::Vector3& d);
    // speed = value; the game speed does not scale it.
    void SetSpeed(float value) { speed = value; }
    // Steering steps made so far (0 to 10).
    int32_t steps() const { return steps_; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Trace();
    int32_t steps_ = 0;
    bool hit_ = false;
};
