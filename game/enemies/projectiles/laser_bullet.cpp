/*
 * Init fixes the beam's direction and start, and Beam resolves the hit after one frame with a
 * single physics cast. The object then stays a second for its effect.
 */
#include "game/enemies/projectiles/laser_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void LaserBullet::Init(const engine::Vector3& d, const engine::Vector3& start) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    if (dir.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
    startPos = start;
    StartCoroutine(Beam());
}

engine::Routine LaserBullet::Beam() {
    // Init takes no damage or enemyType; both are read after this wait, so a caller can still set
    // them right after Init.
    co_await engine::NextFrame{};
    SetShown(hitEffect, true);
    engine::RaycastHit hit;
    // Sweeps a capsule of radius 0.25 forward, testing layer 11 only, so colliders on other layers
    // do not block the beam.
    if (engine::Physics::CapsuleCast(startPos, transform()->position(), 0.25f, transform()->forward(), hit,
                                     50.0f, 1 << 11))
        HurtHero(enemyType, damage, 1);
    engine::Destroy(gameObject(), 1.0f);
}
