#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/projectiles/dragon_projectile.h"

namespace engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

// The dragons' straight bullet (also fired by bosses of the chapter stages): flies along its direction
// (which may climb or sink) at 10, 15 or 20 units per second by its speed code, hurts the hero at a contact
// and ends at its first contact of any kind, at its lifetime (only with isOnlyPlayer), at the move to the
// next room, or once it has left the arena's bounds.
class DragonBossBullet : public engine::Behaviour {
public:
    int32_t type = 0;  // after a contact: 0 stays 1 s for its hit effect, any other value goes at once
    int32_t soundType = 99;
    bool isOnlyPlayer = false;  // only then the lifetime counts
    bool isSlowBullet = false;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 1;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::TrailRenderer> myTrailRenderer;
    bool isChangeSpeedBullet = false;
    float calcTime = 0.0f;
    float destoryTime = 7.0f;

    // The speed factor of a speed code: 1 gives 1, 2 gives 1.5, any other code 2.
    static float SpeedFactor(int32_t code);

    // Damage, direction (kept as given) and speed code; the bullet turns to face the direction.
    void InitBullet(int32_t dmg, const engine::Vector3& _dir, int32_t _speed);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    dragon_projectile::ArenaBounds bounds_;
    bool contacted_ = false;
};
