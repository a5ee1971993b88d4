/*
 * Hurts the hero while he stays inside a lingering area, and removes that area by timer or when
 * the stage moves on. Init sets damage, size and lifetime and schedules the removal.
 */
#include "game/enemies/projectiles/bomb_remain.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

void BombRemain::Init(int32_t dmg, int32_t kind) {
    damage = dmg;
    enemyType = kind;
    if (enemyType != 0) transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    // A nonzero type uses its own destoryTime; type 0 lasts 5 seconds for a boss and 3 otherwise.
    if (type != 0)
        lifetime_ = destoryTime;
    else
        lifetime_ = enemyType != 0 ? 5.0f : 3.0f;
    engine::Destroy(gameObject(), lifetime_);
}

void BombRemain::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(enemyType, damage, 1);
}

void BombRemain::FixedUpdate() {
    // A remain shown but never given its lifetime still ends.
    const bool limitsPassed =
        lifetime_ <= 0.0f && limits_.Passed(transform()->position(), engine::Time::fixedDeltaTime());
    if (StageMovesToNextRoom() || limitsPassed) engine::Destroy(gameObject());
}
