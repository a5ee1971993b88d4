#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// Small steps shared by the enemy projectiles that are not straight bullets themselves: aiming on the ground
// plane, facing, flying along the facing and keeping a shadow under the projectile.
namespace enemy_projectile {

// The unit vector from `from` to `to` on the ground plane, or zero when the two are 1e-5 or less apart.
engine::Vector3 FlatUnit(const engine::Vector3& from, const engine::Vector3& to);
// The unit vector from `from` to the hero on the ground plane; zero without a hero.
engine::Vector3 FlatUnitToHero(const engine::Vector3& from);
// Turns the transform to look along d; a zero vector leaves it as it is.
void FaceAlong(engine::Transform* t, const engine::Vector3& d);
// Moves the body (or, without one, the transform) `distance` along the transform's facing.
void MoveAlongFacing(engine::Transform* t, engine::Rigidbody* body, float distance);
// Puts the shadow, when there is one, at (x, height, z) of `at` and records where it went.
void FollowShadow(const engine::Ref<engine::GameObject>& shadow, const engine::Vector3& at,
                  engine::Vector3& shadowPos, float height = 0.05f);
// One steering step n (0 to 9) of the homing bullets: dir is blended towards the hero by 0.3 + n / 75
// (kept within 0 and 1) and is not made a unit vector again. Without a hero dir is kept.
void SteerTowardsHero(engine::Vector3& dir, const engine::Vector3& position, int32_t n);

}  // namespace enemy_projectile
