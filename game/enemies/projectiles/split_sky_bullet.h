#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Prefab;
class Rigidbody;
}  // namespace engine

// A rock that falls straight down from high above at 70 units per second. It hurts the hero it lands on;
// on the ground it breaks, and with type 1 two slow bullets fly off from it in random directions. Anything
// else it falls through (and ends by its safety limits).
class SplitSkyBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t soundType = 99;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 70.0f;  // units per second, not scaled by the game speed
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    int32_t type = 0;                              // 1: splits on the ground
    const engine::Prefab* bulletPrefab = nullptr;  // the children, a TempBullet

    void Init(int32_t kind, int32_t dmg, int32_t attacker) {
        type = kind;
        damage = dmg;
        enemyType = attacker;
    }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    bool hit_ = false;
    enemy_projectile::ProjectileLimits limits_;
};
