#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

// The orc warrior's blade wave: for half a second it speeds up and widens (its sphere growing up to a
// radius of 3), hurting the hero at every entry, then stops and goes half a second later.
class OrcWarriorBossBladeBullet : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::SphereCollider> bulletCollider;
    float speed = 1.0f;  // the blade covers speed x 20 units per second
    bool isStop = false;
    float calcTime = 0.0f;

    void Init(const engine::Vector3& d, int32_t damge);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    enemy_projectile::ProjectileLimits limits_;
};
