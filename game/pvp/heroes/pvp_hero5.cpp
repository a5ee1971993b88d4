/*
 * Heals the hero in equal ticks from a coroutine, one run at a time. HeroActive2 refuses while
 * isOnActive is set, and DeadHero stops the run through activeRoutine.
 */
#include "game/pvp/heroes/pvp_hero5.h"

#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

int32_t PvpHero5::TickAmount(int32_t star, bool withHeroBuff, int32_t maxHp) {
    // The divisor is 25 ticks times 100 percent. Star 1 without the buff gives 30 / 2500 = 0.012,
    // so 1000 health heals 12 per tick and 300 in all. Fractions are dropped on each tick.
    const float share = static_cast<float>((10 * star + 20) * (withHeroBuff ? 2 : 1)) / 2500.0f;
    return static_cast<int32_t>(share * static_cast<float>(maxHp));
}

bool PvpHero5::HeroActive2() {
    if (!myStatus || !myStatus->isLiving) return false;
    pvp_hero_skills::SetShown(passiveEffect, true);
    // A recovery already running is not restarted: the counter stays full until it ends.
    if (isOnActive) return false;
    PlayActiveClip(5);
    isOnActive = true;
    activeRoutine = StartCoroutine(Recovery());
    return true;
}

engine::Routine PvpHero5::Recovery() {
    isOnActive = true;
    const int32_t amount = TickAmount(HeroStar(), HasOwnHeroBuff(), myStatus->GetMaxHp());
    for (int32_t tick = 0; tick < kTicks; ++tick) {
        // Heals before waiting, so the first tick lands at once.
        myStatus->RecoveryHp(amount, false);
        co_await engine::WaitForSeconds(recoveryDelay);
    }
    isOnActive = false;
    pvp_hero_skills::SetShown(passiveEffect, false);
    activeRoutine.reset();
}

void PvpHero5::DeadHero() {
    StopCoroutine(activeRoutine);
    activeRoutine.reset();
    pvp_hero_skills::SetShown(passiveEffect, false);
    PvpHero::DeadHero();
}
