#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/rendering/material_property_block.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Rigidbody;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

// A thrown mine: it flies the firing-angle arc to its landing point, lies there armed and explodes 10 s
// after landing, hurting the hero within 1.5 units. A hero who touches it, in flight or on the ground, sets
// it off at once (an unclassified hit) and no explosion follows.
class MineBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t enemyType = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::GameObject> myParticle;   // the look while flying and unarmed
    engine::Ref<engine::GameObject> myParticle2;  // the look while armed
    engine::Ref<engine::GameObject> bombEffect;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Ref<engine::SphereCollider> myCollider;
    float firingAngle = 60.0f;
    float gravity = 100.0f;
    float speed = 0.0f;                     // time scale of the flight, set by InitBomb
    engine::CoroutineHandle container;      // the arming timer
    engine::CoroutineHandle moveContainer;  // the flight
    float explosionTime = 9.0f;
    std::unique_ptr<engine::MaterialPropertyBlock>
        materialPropertyBlock;  // made on the first frame, not used
    bool canExplosion = true;

    // Sets up the throw from sP to eP (speed times the game speed) and starts it.
    void InitBomb(const engine::Vector3& sP, const engine::Vector3& eP, float value);
    bool burst() const { return burst_; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Flight();
    engine::Routine Arming();
    void Explosion();
    void Burst();
    bool burst_ = false;
    enemy_projectile::ProjectileLimits limits_;
};
