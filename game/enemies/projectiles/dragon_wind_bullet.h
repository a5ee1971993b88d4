#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// The dragons' wind: flies along its facing at 7 units per second in a zigzag (a first 40-degree turn to one
// side by its type, then 80-degree swings from side to side), through the hero. It goes after 7 s or at the
// move to the next room.
class DragonWindBullet : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    float destoryTime = 7.0f;
    float calcTime = 0.0f;
    engine::Vector3 dir1 = engine::Vector3(0.0f, 40.0f, 0.0f);
    int32_t dirType = 0;
    float tempDelay = 1.0f;
    int32_t swings = 0;  // swings made after the first turn (read by tests)

    void Init(int32_t dmg, int32_t type);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine ZigzagCoroutine();
    void Turn(const engine::Vector3& by);
    engine::CoroutineHandle zigzag_;
};
