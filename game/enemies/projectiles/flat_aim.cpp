/*
 * Gives projectiles stateless helpers for aiming, facing, moving and shadows, all working on what
 * the caller passes in. The aiming ones drop the height difference, and those that need the hero
 * look him up on each call and cope with his absence.
 */
#include "game/enemies/projectiles/flat_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/temp_bullet.h"

namespace enemy_projectile {

engine::Vector3 FlatUnit(const engine::Vector3& from, const engine::Vector3& to) {
    return engine::Vector3(to.x - from.x, 0.0f, to.z - from.z).normalized();
}

engine::Vector3 FlatUnitToHero(const engine::Vector3& from) {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return engine::Vector3::zero;
    return FlatUnit(from, hero);
}

void FaceAlong(engine::Transform* t, const engine::Vector3& d) {
    if (!t || d.sqrMagnitude() < 1e-10f) return;
    // A look rotation needs an up vector that is not parallel to the direction, so within about
    // 2.6 degrees of vertical the world's forward takes its place.
    const engine::Vector3 up =
        std::abs(d.normalized().y) > 0.999f ? engine::Vector3::forward : engine::Vector3::up;
    t->SetRotation(engine::Quaternion::LookRotation(d, up));
}

void MoveAlongFacing(engine::Transform* t, engine::Rigidbody* body, float distance) {
    const engine::Vector3 step = t->forward() * distance;
    if (body)
        body->MovePosition(body->position() + step);
    else
        t->SetPosition(t->position() + step);
}

void FollowShadow(const engine::Ref<engine::GameObject>& shadow, const engine::Vector3& at,
                  engine::Vector3& shadowPos, float height) {
    engine::GameObject* s = shadow.get();
    // With no shadow, shadowPos keeps its old value.
    if (!s) return;
    shadowPos = engine::Vector3(at.x, height, at.z);
    s->transform()->SetPosition(shadowPos);
}

void SteerTowardsHero(engine::Vector3& dir, const engine::Vector3& position, int32_t n) {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return;  // without a hero the bullet keeps its course
    const engine::Vector3 u = FlatUnit(position, hero);
    const float w = std::clamp(0.3f + static_cast<float>(n) / 75.0f, 0.0f, 1.0f);
    // Blending shortens dir when the course changes: (1, 0, 0) steered to (0, 0, 1) with n = 0
    // gives (0.7, 0, 0.3), about 0.76 long.
    dir = dir + (u - dir) * w;
}

}  // namespace enemy_projectile
