/*
 * Handles hero 15's passive, a damage bonus with a blast around the hero, and its active, a timed
 * critical bonus. Each HeroPassive call refills the fury's countdown, while the blast has its own
 * lockout and may be skipped. The timed parts are coroutines, and the flags they set tell the
 * entry methods what is already running.
 */
#include "game/pvp/heroes/pvp_hero15.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

bool PvpHero15::HeroPassive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // Refilled before the fury starts, because its loop reads this count. If a fury is already
    // running, the refill just prolongs it and the damage bonus is not added again.
    passiveTime = kFuryTicks;
    if (!isOnPassive) {
        passiveRoutine = StartCoroutine(Fury());
        if (SoundManager::instance) SoundManager::instance->PlayHero15Passive();
    }
    if (canPassiveAttack) {
        activeRoutine = StartCoroutine(BlastLockout());
        pvp_hero13_21::AreaHit(myStatus->transform()->position(), kBlastRadius, IsMine(), 15, 1.0f,
                               myStatus->GetDamage(), myStatus->GetCriRate(), myStatus->GetCriDamage());
    }
    return true;
}

engine::Routine PvpHero15::Fury() {
    isOnPassive = true;
    myStatus->UpdateDamage(50);
    // The count drops by one per passiveDelay, and a refill during a wait is picked up at the next
    // check.
    while (passiveTime > 0) {
        co_await engine::WaitForSeconds(passiveDelay);
        passiveTime -= 1;
    }
    myStatus->UpdateDamage(-50);
    SetShown(passiveEffect, false);
    passiveRoutine.reset();
    isOnPassive = false;
}

engine::Routine PvpHero15::BlastLockout() {
    // Hiding the effect first makes it start afresh when it is still showing from the previous
    // blast.
    SetShown(passiveEffect, false);
    SetShown(passiveEffect, true);
    canPassiveAttack = false;
    co_await engine::WaitForSeconds(passiveAttackDelay);
    activeRoutine.reset();
    canPassiveAttack = true;
}

bool PvpHero15::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving || isOnActive) return false;
    StartCoroutine(CriticalStance());
    if (SoundManager::instance) SoundManager::instance->PlayHero15Active();
    return true;
}

engine::Routine PvpHero15::CriticalStance() {
    isOnActive = true;
    // 3 stars give 150. The field holds the amount so that exactly this much is removed after the
    // wait.
    buffFactor = HeroStar() * 50;
    SetShown(activeEffect0, true);
    SetShown(activeEffect1, true);
    myStatus->UpdateCriRate(50);
    myStatus->UpdateCriDamge(buffFactor);
    co_await engine::WaitForSeconds(activeDelay);
    myStatus->UpdateCriRate(-50);
    myStatus->UpdateCriDamge(-buffFactor);
    SetShown(activeEffect0, false);
    SetShown(activeEffect1, false);
    isOnActive = false;
}

void PvpHero15::DeadHero() {
    // Death ends the fury and the blast lockout. The blast is made ready for the next life here: a
    // lockout cut short by the death would otherwise leave a re-summoned hero 15 that never blasts.
    if (activeRoutine) StopCoroutine(activeRoutine);
    if (passiveRoutine) StopCoroutine(passiveRoutine);
    canPassiveAttack = true;
    passiveTime = kFuryTicks;
    SetShown(passiveEffect, false);
    SetShown(activeEffect0, false);
    SetShown(activeEffect1, false);
    PvpHero::DeadHero();
}
