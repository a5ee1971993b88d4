#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

// A rolling flame: it rolls through the hero, hurting him, and settles at the first other thing it touches,
// where it burns in a circle of radius 2 for 7 to 10 s.
class CerberosBossFireRemainBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    bool isStop = false;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::SphereCollider> myCollider;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> shadow;

    void Init(int32_t type, int32_t dmg, const engine::Vector3& d);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    enemy_projectile::ProjectileLimits limits_;
};
