#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Behaviour;
class Rigidbody;
}  // namespace engine

// What the dragon's projectiles share: their sounds by mode, their movement by position, their shadows and
// the bounds that remove one that has left the arena.
namespace dragon_projectile {

// The hit or launch sound `soundType`: the raid boss's bullet clips in the raid, the enemy bullet-destroyed
// clips in every other mode (an index past the list plays nothing).
void PlayBulletSound(int32_t soundType);
// Moves the projectile by `delta`: through its body when it has one, otherwise its transform.
void Move(engine::Behaviour& self, const engine::Ref<engine::Rigidbody>& body, const engine::Vector3& delta);
// Puts the shadow on the ground under `at` (height 0.05) and keeps the point in `shadowPos`.
void FollowShadow(const engine::Ref<engine::GameObject>& shadow, const engine::Vector3& at,
                  engine::Vector3& shadowPos);
// Turns the object to face d; a zero d leaves it as it is.
void Face(engine::Behaviour& self, const engine::Vector3& d);
// The unit vector of d, or zero when d is (nearly) zero.
engine::Vector3 Unit(const engine::Vector3& d);

// The bounds of a projectile without a lifetime of its own: in a fight of one room the move to the next
// room never comes, so one that has gone far past the arena (kMaxTravel units on the ground plane from
// where it started), fallen through the floor or climbed away is removed instead of flying for ever.
class ArenaBounds {
public:
    static constexpr float kMaxTravel = 60.0f;
    static constexpr float kMinHeight = -10.0f;
    static constexpr float kMaxHeight = 60.0f;

    // Whether the projectile, now at `position`, is out of bounds (the first call records the start).
    bool Left(const engine::Vector3& position);

private:
    bool started_ = false;
    engine::Vector3 origin_;
};

}  // namespace dragon_projectile
