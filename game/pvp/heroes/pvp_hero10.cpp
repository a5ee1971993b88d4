/*
 * Damages the enemy units found within activeRange of the hero, with a strength chosen by star,
 * and replays the burst effect.
 */
#include "game/pvp/heroes/pvp_hero10.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero10::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // Switching off first restarts an effect still active from the last burst; activating it again
    // alone would change nothing.
    pvp_hero_skills::SetShown(passiveEffect, false);
    pvp_hero_skills::SetShown(passiveEffect, true);
    activeValue = ByStar(0.5f, 1.0f, 1.5f);
    for (PvpHeroStatus* unit :
         pvp_hero_skills::EnemiesWithin(transform()->position(), activeRange, IsMine())) {
        unit->Damaged(10, activeValue, PvpHeroStatus::kMelee, myStatus->GetDamage(), 0, 0, 1);
    }
    PlayActiveClip(10);
    return true;
}

void PvpHero10::SetHeroBuff() {
    if (!HasOwnHeroBuff()) return;
    // Range and scale are set to fixed values rather than multiplied, so a repeated call does not
    // widen the burst further.
    activeRange = kBuffedRange;
    if (passiveEffect) {
        passiveEffect->transform()->SetLocalScale(engine::Vector3(kBuffedScale, kBuffedScale, kBuffedScale));
    }
}

void PvpHero10::DeadHero() {
    PvpHero::DeadHero();
    pvp_hero_skills::SetShown(passiveEffect, false);
}
