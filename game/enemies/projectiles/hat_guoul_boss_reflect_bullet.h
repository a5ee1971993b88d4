#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Collision;
class Prefab;
class Rigidbody;
}  // namespace engine

// A boss's bouncing bullet: it bounces twice off walls, turns towards the hero at the third wall and
// vanishes at the fourth; meeting the hero it hurts him and leaves a burning remain.
class HatGuoulBossReflectBullet : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    float speed = 1.2f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    int32_t soundType = 99;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t reflectCount = 3;
    const engine::Prefab* remainBullet = nullptr;

    void Init(const engine::Vector3& d, int32_t dmg);
    void UpdateDir(const engine::Vector3& d);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void FixedUpdate() override;

private:
    void Stop();
    enemy_projectile::ProjectileLimits limits_;
};
