/*
 * Moves the slash forward in each physics step and turns contacts with enemies into damage; it
 * keeps no record of those already hit.
 */
#include "game/hero/projectile_move.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/player_status.h"

void Projectile_Move::Reset() {
    transform()->SetLocalPosition(engine::Vector3::zero);
}

void Projectile_Move::FixedUpdate() {
    if (!canMove) return;
    const engine::Vector3 next =
        transform()->position() + transform()->forward() * (15.0f * engine::Time::fixedDeltaTime());
    // Without a rigidbody the transform is moved directly.
    if (rb)
        rb->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void Projectile_Move::OnTriggerEnter(engine::Collider& other) {
    // Only trigger colliders count, so touching an enemy's solid collider deals no damage.
    if (!other.isTrigger.get() || !other.CompareTag("Enemy")) return;
    BattleEnemy* enemy = other.gameObject()->GetComponentInParent<BattleEnemy>();
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!enemy || !hero) return;
    enemy->Damaged(transform()->forward(), 0.2f, hero->Damage, 4, 0, false, 0.0f);
}
