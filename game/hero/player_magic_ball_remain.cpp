/*
 * Damages enemies that touch a lingering area. Init stores the damage and restarts the clock that
 * Update advances. Both trigger callbacks go through Hit, entry at once and staying contact only
 * after the clock passes kTickStart.
 */
#include "game/hero/player_magic_ball_remain.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

void PlayerMagicBallRemain::Init(int32_t _damage) {
    damage = _damage;
    currentTime = 0.0f;
    if (const PlayerStatus* hero = PlayerStatus::instance)
        transform()->SetLocalScale(hero->explosionRemainEffectScale);
}

void PlayerMagicBallRemain::Update() {
    currentTime += engine::Time::deltaTime();
}

void PlayerMagicBallRemain::Hit(engine::Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    // The hero is looked up anew for each hit, so an area that outlasts its hero does no more
    // damage.
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero || !hero->living) return;
    if (BattleEnemy* enemy = hero_shot::EnemyOf(other))
        enemy->Damaged(engine::Vector3::zero, 0.3f, damage, 6, 0, false, 0.0f);
}

void PlayerMagicBallRemain::OnTriggerEnter(engine::Collider& other) {
    Hit(other);
}

void PlayerMagicBallRemain::OnTriggerStay(engine::Collider& other) {
    if (currentTime > kTickStart) Hit(other);
}
