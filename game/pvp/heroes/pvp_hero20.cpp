/*
 * Raises the hero's own damage for passiveDelay seconds through a coroutine and, in the same call,
 * hands a damage cut to the other side's units. StartDebuff stands by itself: it works out its
 * value anew and can be run without another war cry.
 */
#include "game/pvp/heroes/pvp_hero20.h"

#include "engine/core/game_object.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

bool PvpHero20::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero20::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    const int32_t star = HeroStar();
    // Star 2 gives (2 - 1) * 50 + 100 = 150; a star outside 1 to 3 keeps the previous buffValue.
    if (star >= 1 && star <= 3) buffValue = (star - 1) * 50 + 100;
    StartCoroutine(WarCry(buffValue));
    StartDebuff();
    return true;
}

// The bonus is carried by the sequence, so that each war cry takes back exactly what it added.
engine::Routine PvpHero20::WarCry(int32_t bonus) {
    isOnActive = true;
    SetShown(activeEffect, true);
    SetShown(activeEffect2, true);
    myStatus->UpdateDamage(bonus);
    if (SoundManager::instance) SoundManager::instance->PlayHero20Active();
    co_await engine::WaitForSeconds(passiveDelay);
    myStatus->UpdateDamage(-bonus);
    SetShown(activeEffect, false);
    SetShown(activeEffect2, false);
    isOnActive = false;
}

void PvpHero20::StartDebuff() {
    debuffValue = HasOwnHeroBuff() ? 50 : 30;
    PvpPlayerInfo* enemy = EnemySide();
    if (!enemy) return;
    for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
        PvpHeroStatus* unit = enemy->Hero(i);
        // Units that are dead or inactive at this moment are passed over.
        if (pvp_hero13_21::LivingAndActive(unit)) unit->HeroActive20(debuffValue);
    }
}

void PvpHero20::DeadHero() {
    SetShown(activeEffect, false);
    SetShown(activeEffect2, false);
    PvpHero::DeadHero();
}
