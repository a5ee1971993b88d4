/*
 * Passes the blade's damage on when a collider tagged Player enters its trigger.
 */
#include "game/enemies/chapters_1_2/spear_boss_weapon.h"

#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"

void SpearBossWeapon::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) enemy_projectile::HurtHero(1, damage, -1);
}
