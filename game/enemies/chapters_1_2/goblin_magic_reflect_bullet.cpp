/*
 * Carries the fireball through its solid contacts: a wall mirrors its direction and costs one
 * reflection, the hero takes a hit, and either contact sets off a burst. OnCollisionEnter makes
 * these choices, Explosion does the area hit, and End latches ended_ so that later contacts are
 * ignored.
 */
#include "game/enemies/chapters_1_2/goblin_magic_reflect_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "game/enemies/framework/roster_services.h"

void GoblinMagicReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (ended_ || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Wall")) {
        const engine::Vector3 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : -dir;
        // Mirrors dir about the normal: heading (1, 0, 0) into a wall with normal (-1, 0, 0) gives
        // a dot of -1 and so the new direction (-1, 0, 0).
        engine::Vector3 d = dir - n * (2.0f * engine::Vector3::Dot(dir, n));
        d = roster::Flat(d);
        if (d.magnitude() > 0.00001f) UpdateDir(d.normalized());
        --reflectCount;
        Explosion();
        // From 2 the count goes to 1, 0 and then -1, which ends the flight.
        if (reflectCount <= -1) End();
        return;
    }
    if (collision.gameObject->CompareTag("Player")) {
        enemy_projectile::HurtHero(enemyType, damage, 1);
        Explosion();
        End();
    }
}

void GoblinMagicReflectBullet::Explosion() {
    const engine::Vector3 at = transform()->position();
    fireRemainPos = engine::Vector3(at.x, 0.1f, at.z);
    if (explosionEffect) engine::Instantiate(*explosionEffect, fireRemainPos, engine::Quaternion::identity);
    for (engine::Collider* hit : engine::Physics::OverlapSphere(at, explosionRange, roster::kPlayerMask)) {
        if (hit) enemy_projectile::HurtHero(enemyType, damage, 1);
    }
    roster::PlayBulletDestroy(soundType);
}

void GoblinMagicReflectBullet::End() {
    ended_ = true;
    StopBullet();
    engine::Destroy(gameObject());
}
