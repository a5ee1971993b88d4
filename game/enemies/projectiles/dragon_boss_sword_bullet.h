#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class TrailMaker;
namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// The dragons' sword: waits at its lane behind a warning line for U(0.75, 2) s, then flies along its facing
// at 45 units per second, through the hero (it hurts the hero who touches it, also while it waits). It goes
// 3 s after it was made, or at the move to the next room.
class DragonBossSwordBullet : public engine::Behaviour {
public:
    static constexpr float kLaneEnd = 10.0f;

    int32_t soundType = 99;
    int32_t damage = 0;
    engine::Vector3 dir;
    engine::Ref<TrailMaker> warningLine;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float speed = 1.0f;
    bool isStop = true;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Vector3 desPos;
    float calcTime = 0.0f;
    bool canAttack = false;
    float attackDelay = 1.0f;
    float destoryTime = 3.0f;

    // Type 0 flies +x from its lane to x = 10; any other type jumps to x = 10 and flies -x to x = -10; with
    // hasDir (and a hero) it flies at the hero instead, its destination 30 units on.
    void Init(int32_t type, int32_t dmg, bool hasDir);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;
};
