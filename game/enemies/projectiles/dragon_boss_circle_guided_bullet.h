#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class Rotator;
namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// A spinning homing shot: flies along its facing at 10 units per second and turns halfway toward the hero
// every 0.15 s, up to a number of turns set by its distance at launch; touching the hero hurts it and ends
// the turning. It goes 5 s after it was made, or at the move to the next room.
class DragonBossCircleGuidedBullet : public engine::Behaviour {
public:
    engine::Ref<Rotator> myRotator;
    float traceDelay = 0.15f;
    float firstDelay = 0.1f;
    engine::Vector3 dir;
    int32_t damage = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    bool isChangeSpeedBullet = false;
    float calcTime = 0.0f;
    int32_t cnt = 0;
    int32_t maxCnt = 15;
    int32_t turns = 0;  // turns made (read by tests)

    // The turn limit for a hero d units away: 3 under 5, 5 under 7, 9 under 10, 12 under 14, else 15.
    static int32_t TurnLimit(float d);

    void Init(const engine::Vector3& _dir, int32_t dmg);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine HomingCoroutine();
};
