/*
 * Walks its own side's hero list and hands one star-scaled percentage to the living units that
 * share its attack type, then shows the effect and plays the clip. Death hides the effect again.
 */
#include "game/pvp/heroes/pvp_hero0.h"

#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero0::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero0::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // Ten per star, so a hero with 3 stars hands out 30.
    activeUpPer = 10 * HeroStar();
    if (PvpPlayerInfo* side = OwnSide()) {
        for (int32_t i = 0; i < side->HeroCount(); ++i) {
            PvpHeroStatus* unit = side->Hero(i);
            if (unit && unit->isLiving && unit->attackType == myStatus->attackType)
                unit->HeroActive0(activeUpPer);
        }
    }
    pvp_hero_skills::SetShown(activeEffect, true);
    PlayActiveClip(0);
    return true;
}

void PvpHero0::DeadHero() {
    PvpHero::DeadHero();
    pvp_hero_skills::SetShown(activeEffect, false);
}
