/*
 * Ends the bullet at its first contact with a wall or the hero; contacted shuts out later ones
 * while the removal waits a second.
 */
#include "game/enemies/projectiles/penetrate_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

void PenetrateBullet::OnTriggerEnter(engine::Collider& other) {
    const bool hero = other.CompareTag("Player");
    if (contacted || (!hero && !other.CompareTag("Wall"))) return;
    contacted = true;
    if (hero) {
        HurtHero(enemyType, damage, 1);
        engine::Vector3 at;
        // At the hero the effect moves one unit above his position; at a wall it stays put.
        if (hitEffect && HeroPosition(at)) hitEffect->transform()->SetPosition(at + engine::Vector3(0, 1, 0));
    }
    SetShown(hitEffect, true);
    StopBullet();
    if (soundType != 999) PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
