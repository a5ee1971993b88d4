/*
 * Replaces the bullet's trigger handling with a single impact that hurts the hero if he was hit,
 * shuts the bullet down and hands over to the burning remain if there is one.
 */
#include "game/enemies/projectiles/fire_mon_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/bomb_remain.h"

using namespace enemy_projectile;

void FireMonBullet::OnTriggerEnter(engine::Collider& other) {
    // Several colliders can be touched before the delayed removal, and only the first counts.
    if (isDestroy) return;
    isDestroy = true;
    SetShown(hitEffect, true);
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, attackType, false);
        engine::Vector3 hero;
        if (hitEffect && HeroPosition(hero))
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    PlayBulletDestroy(soundType);
    if (BombRemain* remain = tempRemain.get()) {
        remain->gameObject()->SetActive(true);
        remain->Init(damage, enemyType);
        // The remain sits on a child, which is destroyed along with this object, so the bullet
        // must outlast the usual 1 s.
        engine::Destroy(gameObject(), 3.25f);
    } else {
        engine::Destroy(gameObject(), 1.0f);
    }
}
