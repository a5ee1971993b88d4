/*
 * Throws a small projectile on an arc, blows it up where it comes down and frees it again after a
 * delay. Shoot claims the object and starts the flight; FlightEnded switches the collider off and
 * calls Explosion, which hurts the enemies in reach and starts ReturnSequence.
 */
#include "game/hero/player_magic_ball_split.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/player_status.h"

using State = CharacterStatus::CharacterState;

void PlayerMagicBallSplit::Shoot(const engine::Vector3& point) {
    isUsed = true;
    gameObject()->SetActive(true);
    desPos = engine::Vector3(point.x, 0.15f, point.z);
    gravity = engine::Random::Range(150.0f, 175.0f);
    firingAngle = engine::Random::Range(80.0f, 87.0f);
    StartFlight();
}

void PlayerMagicBallSplit::FlightEnded() {
    if (myCollider) myCollider->SetEnabled(false);
    // Explosion skips the enemy held in target, so clearing it first lets the blast reach everyone
    // in range.
    target = nullptr;
    Explosion(true);
}

void PlayerMagicBallSplit::Explosion(bool ended) {
    ShowExplosion(ended, 1.0f);
    const PlayerStatus* hero = PlayerStatus::instance;
    const float range = hero ? hero->magicExplosionRange : 0.0f;
    // The copy keeps the loop below valid if a hit changes the room's own list.
    if (std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies()) enemyList = *list;
    calcMyPos = transform()->position();
    for (const engine::Ref<BattleEnemy>& ref : enemyList) {
        BattleEnemy* enemy = ref.get();
        if (!enemy || !enemy->gameObject()->activeInHierarchy() || !enemy->living || enemy == target.get() ||
            enemy->state == State::Jump)
            continue;
        calcEnemyPos = enemy->transform()->position();
        // With a range of 2 and a width of 0.5, an enemy 2.7 away is hurt and one 2.75 away is
        // not.
        if (hero_shot::FlatDistance(calcMyPos, calcEnemyPos) >= range + enemy->width + 0.25f) continue;
        enemy->Damaged(engine::Vector3::zero, 0.5f, damage, 5, 0, false, 0.0f);
        enemy->StartMagicBallRemainCoroutine();
    }
    enemyList.clear();
    StartRemain();
    StopCoroutine(return_);
    return_ = StartCoroutine(ReturnSequence());
}

engine::Routine PlayerMagicBallSplit::ReturnSequence() {
    co_await engine::WaitForSeconds(returnDelay);
    ResetWeapon();
    isUsed = false;
    gameObject()->SetActive(false);
}

void PlayerMagicBallSplit::ResetWeapon() {
    criticalShot = false;
    isStopBullet = false;
    dir = engine::Vector3::zero;
    desPos = engine::Vector3::zero;
    // Undoes the switch-off in FlightEnded, so the next shot can touch things again.
    if (myCollider) myCollider->SetEnabled(true);
    ZeroVelocity();
    hero_shot::SetShown(eff_hit_remain, false);
}
