/*
 * Waits out the delay, then shows the burst effect and freezes the enemy units near it in one
 * pass. Init stores the side first because Burst reads it only after the delay.
 */
#include "game/pvp/heroes/pvp_hero6_buff.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

void PvpHeroBuff6::Init(bool isMine) {
    isMyHero = isMine;
    gameObject()->SetActive(true);
    StartCoroutine(Burst());
}

engine::Routine PvpHeroBuff6::Burst() {
    co_await engine::WaitForSeconds(kDelay);
    pvp_hero_skills::SetShown(explosionEffect, true);
    if (PvpPlayerInfo* enemy = pvp_hero_skills::SideOf(!isMyHero)) {
        const engine::Vector3 here = transform()->position();
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
            PvpHeroStatus* unit = enemy->Hero(i);
            if (!unit || !unit->isLiving || unit->heroState == PvpHeroStatus::HeroState::Jump) continue;
            // Squared lengths spare a square root: an offset of (3, 0, 0) gives 9 and is hit, (3,
            // 1, 0) gives 10 and is not.
            if ((unit->transform()->position() - here).sqrMagnitude() < kSqrRange)
                unit->IceAttack(6, 1.0f, 0, 0, 0);
        }
    }
    engine::Destroy(gameObject(), kRemoveAfter);
}
