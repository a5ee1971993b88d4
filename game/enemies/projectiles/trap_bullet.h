#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Rigidbody;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

// A thrown trap: it flies the firing-angle arc, hurting the hero it passes through, and where it lands it
// shows its trap object at a random yaw and switches itself off, leaving the trap to its own behaviour.
class TrapBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t enemyType = 0;
    engine::Ref<engine::GameObject> trap;  // shown after landing
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::GameObject> bullet;  // the visible bullet
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Ref<engine::SphereCollider> myCollider;
    bool onCollisionFlag = true;  // false after landing
    float firingAngle = 60.0f;
    float gravity = 100.0f;
    float speed = 0.0f;

    // Sets up the throw (speed times the game speed); it starts only when the object is active in the
    // scene, else the trap bullet stays where it is.
    void InitBomb(const engine::Vector3& sP, const engine::Vector3& eP, float value);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Flight();
    void Land();
    enemy_projectile::ProjectileLimits limits_;
};
