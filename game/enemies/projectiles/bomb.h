#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Prefab;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

// A lobbed bomb: flies a ballistic arc at a fixed launch angle from its start to its target, marks the
// landing spot, and explodes on landing or on touching anything but low cover, hurting the hero inside
// its blast radius. Type 1 leaves a burning remain.
class Bomb : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t enemyType = 0;  // 0 normal, 1 boss: also chooses the clean-up timing
    int32_t soundType = 999;
    std::vector<const engine::Prefab*> bombEffects;  // blast effects by type
    engine::Ref<engine::GameObject> myParticle;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    int32_t type = 0;
    engine::Ref<engine::SphereCollider> myCollider;
    bool onCollisionFlag = true;
    float firingAngle = 60.0f;
    float gravity = 100.0f;
    float speed = 0.0f;  // time scale of the flight
    float explosionRange = 1.5f;
    engine::Ref<engine::GameObject> container;
    bool shootBomb = false;
    engine::Ref<engine::Transform> catapult;
    engine::Ref<engine::GameObject> warningCircle;

    void InitBomb(const engine::Vector3& start, const engine::Vector3& end, int32_t bombType,
                  float flightSpeed, float range);
    void Explosion();
    void ExplosionDelay();
    // Rides the catapult arm until the flight starts.
    void StartCatapultBullet(engine::Transform* arm);
    void SetType(int32_t value) { type = value; }
    void SetExplosionRange(float value) { explosionRange = value; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // The flight; at its end an unexploded bomb explodes.
    virtual engine::Routine SimulateBomb();
    // The arc itself, frame by frame; ends at the flight time (at once for an arc that cannot be flown)
    // and answers in `removed` whether the safety limits removed the bomb on the way.
    engine::Routine FlyArc(bool& removed);
    void PlaceWarningCircle();

private:
    engine::Routine CatapultHold();
    engine::Routine DelayedExplosion();
    engine::Routine CleanUp();
    engine::CoroutineHandle flight_;
    enemy_projectile::ProjectileLimits limits_;
};
