/*
 * Turns trigger contact into hero damage: both callbacks share one tag check, and a continuing
 * contact hurts again only when type is 1.
 */
#include "game/enemies/framework/enemy_attack_collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/hero/player_status.h"

void EnemyAttackCollider::Hurt(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(enemyType, damage, attackType, true, false, false);
}

void EnemyAttackCollider::OnTriggerEnter(engine::Collider& other) {
    Hurt(other);
}

void EnemyAttackCollider::OnTriggerStay(engine::Collider& other) {
    if (type == 1) Hurt(other);
}
