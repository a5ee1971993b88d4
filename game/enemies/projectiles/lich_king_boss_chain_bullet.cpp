/*
 * Settles the strike inside Init with one distance check.
 */
#include "game/enemies/projectiles/lich_king_boss_chain_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void LichKingBossChainBullet::Init(const engine::Vector3& pos, int32_t dmg) {
    damage = dmg;
    transform()->SetPosition(pos);
    engine::Vector3 hero;
    // Height counts too: a hero 3 units across and 1 unit up gives exactly 10 and is not hit.
    if (HeroPosition(hero) && (pos - hero).sqrMagnitude() < 10.0f) HurtHero(1, damage, 1, true);
    engine::Destroy(gameObject(), 2.0f);
}
