/*
 * Ends the bullet at its first contact, whatever it touches; the contacted flag makes later ones
 * do nothing.
 */
#include "game/enemies/projectiles/circle_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/battle_core/rotator.h"

using namespace enemy_projectile;

void CircleBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted) return;
    contacted = true;
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, attackType, isSlowBullet);
        engine::Vector3 hero;
        if (hitEffect && HeroPosition(hero)) {
            // The effect is moved to 1 unit above the hero's position before it is switched on; if
            // that position cannot be had, it stays hidden.
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
            hitEffect->SetActive(true);
        }
    }
    if (myRotator) myRotator->SetEnabled(false);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    RemoveAfterContact();
    PlayBulletDestroy(soundType);
}
