/*
 * Moves a bouncing bullet in the physics step and resolves what its solid body hits. FixedUpdate
 * flies and ages it, while OnCollisionEnter turns it at walls and at the pillar or ends it at the
 * hero, setting off Explosion() on the way. Both share ended_, set whenever the bullet is removed,
 * so a callback that still arrives afterwards does nothing.
 */
#include "game/enemies/raid/tiger_boss_reflect_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_services.h"
#include "game/foundation/sound/sound_manager.h"

void TigerBossReflectBullet::FixedUpdate() {
    if (ended_) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStop) Fly(dt);
    calcTime += dt;
    if (calcTime > destoryTime) {
        ended_ = true;
        engine::Destroy(gameObject());
        return;
    }
    if (RemovedByLimits(dt)) {
        ended_ = true;
        return;
    }
    // Clears the velocity a collision leaves on the body, which would otherwise carry the bullet
    // off its course.
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
}

void TigerBossReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (ended_ || !collision.gameObject) return;
    engine::GameObject* other = collision.gameObject.get();
    if (other->CompareTag("Wall")) {
        // Mirrors the heading about the wall's normal: (1, 0, 0) against (-1, 0, 0) has a dot
        // product of -1 and becomes (-1, 0, 0). Without a contact the normal is taken as -dir,
        // which sends the bullet straight back.
        const engine::Vector3 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : -dir;
        const engine::Vector3 d = roster::Flat(dir - n * (2.0f * engine::Vector3::Dot(dir, n)));
        if (d.magnitude() > 0.00001f) UpdateDir(d.normalized());
        --reflectCount;
        Explosion();
        // Starting from 5, the count is 0 after the fifth wall and -1 at the sixth, which still
        // explodes.
        if (reflectCount <= -1) {
            ended_ = true;
            engine::Destroy(gameObject());
        }
        return;
    }
    if (other->CompareTag("Player")) {
        enemy_projectile::HurtHero(enemyType, damage, 1);
        Explosion();
        ended_ = true;
        engine::Destroy(gameObject());
        return;
    }
    if (other->name == kPillarName) {
        engine::Vector3 hero;
        if (!roster::HeroPosition(hero)) return;
        const engine::Vector3 d = roster::Flat(hero - transform()->position());
        if (d.magnitude() > 0.00001f) UpdateDir(d.normalized());
        transform()->SetPosition(transform()->position() + transform()->forward() * 2.0f);
        Explosion();
    }
}

void TigerBossReflectBullet::Explosion() {
    ++explosions;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 ground(at.x, 0.1f, at.z);
    // The effect keeps the template's own rotation (its root is built unrotated).
    if (explosionEffect) {
        if (engine::GameObject* effect =
                engine::Instantiate(*explosionEffect, ground, engine::Quaternion::identity))
            engine::Destroy(effect, 1.0f);
    }
    engine::Vector3 hero;
    // The distance is taken in three dimensions from the ground point, so the hero's height counts
    // too.
    if (roster::HeroPosition(hero) && engine::Vector3::Distance(hero, ground) <= kExplosionRadius)
        enemy_projectile::HurtHero(enemyType, damage, 1);
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossBullet2(2);
}
