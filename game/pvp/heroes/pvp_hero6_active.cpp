/*
 * Waits kDelay seconds where it was placed, then freezes and damages the enemy units in range once
 * and removes itself.
 */
#include "game/pvp/heroes/pvp_hero6_active.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

void PvpHero6Active::Init(int32_t dmg, bool mine, int32_t rate, int32_t criDmg, float freeze) {
    damage = dmg;
    isMine = mine;
    criRate = rate;
    criDamage = criDmg;
    iceTime = freeze;
    gameObject()->SetActive(true);
    StartCoroutine(Blast());
}

engine::Routine PvpHero6Active::Blast() {
    co_await engine::WaitForSeconds(kDelay);
    canDamaged = false;
    // The search runs after the wait, so a unit that has left is spared and one that has walked in
    // is caught.
    for (PvpHeroStatus* unit : pvp_hero_skills::EnemiesWithin(transform()->position(), kRadius, isMine)) {
        unit->IceAttack(6, iceTime, damage, criRate, criDamage);
    }
    engine::Destroy(gameObject(), kRemoveAfter);
}
