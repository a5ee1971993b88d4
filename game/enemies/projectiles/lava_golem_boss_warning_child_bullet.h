#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

class LavaGolemBossWarningBullet;

// The shot the lava golem's rock fires at the hero: it flies straight until it meets the hero or a wall,
// then has its rock removed a second later. Everything else it passes through.
class LavaGolemBossWarningChildBullet : public engine::Behaviour {
public:
    int32_t soundType = 99;
    bool isOnlyPlayer = false;
    bool isSlowBullet = false;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;  // the shot covers speed x 10 units per second
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<LavaGolemBossWarningBullet> parent;

    // Stores (x, 0, z) and faces it.
    void UpdateDir(const engine::Vector3& d);
    // speed = value; the game speed does not scale it.
    void SetSpeed(float value) { speed = value; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    enemy_projectile::ProjectileLimits limits_;
    bool hit_ = false;
};
