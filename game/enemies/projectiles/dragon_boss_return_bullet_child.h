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

// A child of the return bullet: flies out along its facing at 5 units per second; once recalled it turns
// each physics step toward its parent and flies back at 15, and ends there. Touching the hero hurts it once
// and ends the child. It has no lifetime of its own: it ends at its parent, on the hero, at the move to the
// next room, or when its parent is gone and it has left the arena.
class DragonBossReturnBulletChild : public engine::Behaviour {
public:
    static constexpr float kOutSpeed = 5.0f;
    static constexpr float kBackSpeed = 15.0f;
    static constexpr float kArrival = 0.25f;

    int32_t soundType = 99;
    bool isSlowBullet = false;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> parentBullet;
    bool isReturnParent = false;

    void Init(const engine::Vector3& _dir, int32_t dmg);
    // Calls the child back to its parent.
    void ReturnParent() { isReturnParent = true; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    void End();
    bool ended_ = false;
    float orphanTime_ = 0.0f;
};
