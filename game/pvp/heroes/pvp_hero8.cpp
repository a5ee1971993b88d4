/*
 * Splits the charm in two: CanUseActive picks and stores the target, and UseHeroActive checks that
 * stored target again before charming it, without looking for a new one.
 */
#include "game/pvp/heroes/pvp_hero8.h"

#include "engine/core/transform.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero8::CanUseActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    charmTarget = myStatus->myController ? myStatus->myController->GetMinDisHero() : nullptr;
    return static_cast<bool>(charmTarget);
}

bool PvpHero8::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // The aimed unit may have died or jumped during the skill clip.
    if (!charmTarget || !charmTarget->isLiving || charmTarget->heroState == PvpHeroStatus::HeroState::Jump) {
        return false;
    }
    activeValue = ByStar(20, 50, 100);
    PlayActiveClip(8);
    // The charm gets hero 8's position at the moment of the cast, as three coordinates.
    const engine::Vector3 here = myStatus->transform()->position();
    charmTarget->CharmHero(here.x, here.y, here.z, activeValue);
    return true;
}

void PvpHero8::DeadHero() {
    PvpHero::DeadHero();
}
