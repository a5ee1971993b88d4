#include "game/pvp/heroes/pvp_hero7.h"

#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero7::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // A boost already running refuses: the counter stays full until it ends.
    if (isOnActive) return false;
    passiveTime = static_cast<float>(HeroStar() + 2);
    activeRoutine = StartCoroutine(Boost());
    if (HasOwnHeroBuff()) {
        tempHero = myStatus->myController ? myStatus->myController->GetMinDisMyHero() : nullptr;
        if (tempHero) tempHero->HeroBuff7();
    }
    PlayActiveClip(7);
    return true;
}

engine::Routine PvpHero7::Boost() {
    isOnActive = true;
    myStatus->UpdateAttackSpeed(kSpeedUp);
    pvp_hero_skills::SetShown(passiveEffect, true);
    co_await engine::WaitForSeconds(passiveTime);
    myStatus->UpdateAttackSpeed(-kSpeedUp);
    pvp_hero_skills::SetShown(passiveEffect, false);
    activeRoutine.reset();
    isOnActive = false;
}

void PvpHero7::DeadHero() {
    // The boost stops where it is; the next summon rebuilds the attack speed.
    StopCoroutine(activeRoutine);
    activeRoutine.reset();
    pvp_hero_skills::SetShown(passiveEffect, false);
    PvpHero::DeadHero();
}
