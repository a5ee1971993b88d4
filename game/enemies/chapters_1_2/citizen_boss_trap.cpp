/*
 * Passes a player's entry into the trigger on to HurtHero, and does nothing while `owner` is
 * unset.
 */
#include "game/enemies/chapters_1_2/citizen_boss_trap.h"

#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/trap_bullet.h"

void CitizenBossTrap::OnTriggerEnter(engine::Collider& other) {
    if (owner && other.CompareTag("Player")) enemy_projectile::HurtHero(owner->enemyType, owner->damage, -1);
}
