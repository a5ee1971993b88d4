/*
 * Pays gold to the hero's own side at once when the active is used, and refreshes the gold display
 * only if that side is IsMine(). The effect stays on after a use until DeadHero hides it.
 */
#include "game/pvp/heroes/pvp_hero2.h"

#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero2::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero2::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // Star 3 gives 30.
    tempGold = 10 * HeroStar();
    // Off and on again restarts the effect.
    pvp_hero_skills::SetShown(passiveEffect, false);
    pvp_hero_skills::SetShown(passiveEffect, true);
    if (PvpPlayerInfo* side = OwnSide()) {
        side->AddGold(tempGold);
        if (IsMine() && Manager()) Manager()->UpdateGoldUI();
    }
    PlayActiveClip(2);
    return true;
}

void PvpHero2::DeadHero() {
    pvp_hero_skills::SetShown(passiveEffect, false);
    PvpHero::DeadHero();
}
