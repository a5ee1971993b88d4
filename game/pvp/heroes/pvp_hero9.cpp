/*
 * Runs a timed guard: HeroActive2 sets the strength and starts Guard, which adds the damage
 * decrease, waits and takes it off again, while isOnActive refuses a second start.
 */
#include "game/pvp/heroes/pvp_hero9.h"

#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero9::HeroActive2() {
    if (!myStatus || !myStatus->isLiving) return false;
    if (isOnActive) return false;
    activeValue = 30 * HeroStar();
    activeRoutine = StartCoroutine(Guard());
    PlayActiveClip(9);
    return true;
}

engine::Routine PvpHero9::Guard() {
    isOnActive = true;
    pvp_hero_skills::SetShown(activeEffect, true);
    if (HasOwnHeroBuff()) pvp_hero_skills::SetShown(heroBuffEffetc, true);
    // The local copy makes sure the amount taken off after the wait equals the amount added, even
    // if activeValue changes meanwhile; at star 2 both are 60.
    const int32_t value = activeValue;
    myStatus->UpdateDamageDecrease(value);
    co_await engine::WaitForSeconds(passiveDelay);
    myStatus->UpdateDamageDecrease(-value);
    pvp_hero_skills::SetShown(activeEffect, false);
    pvp_hero_skills::SetShown(heroBuffEffetc, false);
    activeRoutine.reset();
    isOnActive = false;
}

void PvpHero9::DeadHero() {
    StopCoroutine(activeRoutine);
    activeRoutine.reset();
    pvp_hero_skills::SetShown(activeEffect, false);
    pvp_hero_skills::SetShown(heroBuffEffetc, false);
    PvpHero::DeadHero();
}
