/*
 * Mirrors its flight direction on wall contacts until its bounces run out, and ends at once on the
 * player.
 */
#include "game/enemies/chapters_1_2/wizard_boss_reflect_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/enemies/framework/roster_services.h"

void WizardBossReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (ended_ || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Wall")) {
        // Reflection is d - 2(d·n)n: heading (1,0,0) against normal (-1,0,0) gives (-1,0,0).
        // Without a contact point the bullet turns straight back.
        const engine::Vector3 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : -dir;
        const engine::Vector3 d = roster::Flat(dir - n * (2.0f * engine::Vector3::Dot(dir, n)));
        if (d.magnitude() > 0.00001f) UpdateDir(d.normalized());
        // From 2 the count goes 1, 0, -1.
        if (--reflectCount <= -1) End();
        return;
    }
    if (collision.gameObject->CompareTag("Player")) {
        enemy_projectile::HurtHero(enemyType, damage, 1);
        End();
    }
}

void WizardBossReflectBullet::End() {
    // Blocks further contacts during the second before destruction.
    ended_ = true;
    enemy_projectile::SetShown(hitEffect, true);
    StopBullet();
    roster::PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
