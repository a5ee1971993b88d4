// The timed effects that hero actives and hero buffs put on a PvP unit. Each one sets its guard flag,
// changes a stat, waits, takes the change back and clears the flag; the unit's death or the end of the
// battle stops it without its last step, and the next summon rebuilds the stats from scratch.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/pvp/units/pvp_hp_bar.h"

namespace {

// All three times are in seconds.
constexpr float kCharmTime = 3.0f;
// Shared by actives 0 and 11 and by buffs 1, 7, 14, 19 and 21, so a change here retimes them all,
// together with the life of the buff 7 visual.
constexpr float kBuffTime = 3.0f;
constexpr float kHero20Time = 5.0f;

}  // namespace

// Returns a hidden child of the unit, or an empty reference when the prefab cannot be loaded or
// made. SetShown accepts an empty reference, so a missing asset costs the visual and not the
// effect. Callers keep the result and make it only once.
engine::Ref<engine::GameObject> PvpHeroStatus::MakeEffect(const char* path, bool raised) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return {};
    engine::GameObject* effect = engine::Instantiate(*prefab, transform());
    if (!effect) return {};
    if (raised) effect->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
    effect->SetActive(false);
    return effect;
}

// ---- ice and charm ---------------------------------------------------------------------------------

void PvpHeroStatus::IceAttack(int32_t attacker, float freezeTime, int32_t dmg, int32_t hitCriticalRate,
                              int32_t hitCriticalDamage) {
    // The hit comes first and may kill the unit, so isLiving is read after it. isIce stays set for
    // a while after the thaw, which means a second ice hit in that time still hurts but does not
    // freeze.
    Damaged(attacker, 1.0f, kSkillHit, dmg, hitCriticalRate, hitCriticalDamage, 0);
    if (isLiving && !isIce) StartCoroutine(Freeze(freezeTime));
}

void PvpHeroStatus::CharmHero(float x, float y, float z, int32_t value) {
    if (isCharm || !isLiving) return;
    if (!charmEffect) charmEffect = MakeEffect("PVP_Skill/PVP_8_Skill", false);
    // Every kind of unit walks at 0.3 while charmed.
    const float slow = attackType == 1 ? 1.45f : (attackType == 2 ? 1.0f : (attackType == 3 ? 0.7f : 0.0f));
    // The push runs from the unit towards the given point and is fixed here, so it does not follow
    // anything that moves during the charm.
    engine::Vector3 direction = engine::Vector3(x, y, z) - transform()->position();
    const float length = direction.magnitude();
    // A point on top of the unit gives a zero direction instead of a division by almost nothing.
    direction = length > 1e-5f ? direction / length : engine::Vector3();
    StartCoroutine(Charm(direction, slow, value));
}

// Speed and damage reduction are changed by differences and given back by the same differences, so
// other changes made during the charm survive it.
engine::Routine PvpHeroStatus::Charm(engine::Vector3 direction, float slow, int32_t value) {
    isCharm = true;
    // The slow matches the base speed of each attack type: 1.75 - 1.45, 1.3 - 1.0 and 1.0 - 0.7
    // all leave 0.3. The result is kept in currentMoveSpeed because the end of a freeze sets the
    // agent from that field; a thaw in the middle of a charm thus returns to the charmed speed.
    currentMoveSpeed -= slow;
    if (myController) myController->SetMoveSpeed(currentMoveSpeed);
    UpdateDamageDecrease(-value);
    // Counted down by frame time rather than by one wait, because the walk order is given again on
    // every frame of the charm.
    for (float remain = kCharmTime; remain > 0.0f;) {
        if (myController) myController->MoveToCharm(direction);
        remain -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The field is restored before SetMoveSpeed reads it below.
    currentMoveSpeed += slow;
    SetShown(charmEffect, false);
    UpdateDamageDecrease(value);
    if (myController) myController->SetMoveSpeed(currentMoveSpeed);
    isCharm = false;
}

// ---- hero actives ----------------------------------------------------------------------------------

void PvpHeroStatus::HeroActive0(int32_t value) {
    if (isOnHero0Active || !isLiving) return;
    const PvpPlayerInfo* own = OwnSide();
    // The buff is read once, so that a choice made meanwhile cannot take back what was never given.
    StartCoroutine(Hero0Active(value, own && own->heroBuffIdx == 0));
}

// Both changes are percentages added to the unit's stats and taken back with the opposite sign, so
// they can overlap with other buffs on the same stats.
engine::Routine PvpHeroStatus::Hero0Active(int32_t value, bool withBuff) {
    isOnHero0Active = true;
    UpdateDamage(value);
    if (withBuff) UpdateAttackSpeed(10);
    co_await engine::WaitForSeconds(kBuffTime);
    UpdateDamage(-value);
    if (withBuff) UpdateAttackSpeed(-10);
    isOnHero0Active = false;
}

// Runs on the unit that is hit, so the caster belongs to the enemy side and it is that side's
// chosen buff that counts. With buff 11 both kinds of shield are removed before the damage is
// dealt.
void PvpHeroStatus::HeroActive11(int32_t value, int32_t dmg, int32_t hitCriticalRate,
                                 int32_t hitCriticalDamage) {
    if (!isLiving) return;
    const PvpPlayerInfo* attackerSide = EnemySide();
    if (attackerSide && attackerSide->heroBuffIdx == 11) {
        bool broken = false;
        if (hasShield) {
            hasShield = false;
            currentShield = 0;
            SetShown(shieldEffect, false);
            if (myHpBar) myHpBar->OffShield();
            broken = true;
        }
        if (isOnHero17Active) {
            isOnHero17Active = false;
            hero17ActiveShield = 0;
            SetShown(hero17ActiveEffect, false);
            if (myHpBar) myHpBar->OffHero17ActiveShield();
            broken = true;
        }
        if (broken) {
            if (!shieldDestroyEffect) shieldDestroyEffect = MakeEffect("PVP_Skill/HeroBuff11", false);
            // Shown afresh so that its visual plays again.
            SetShown(shieldDestroyEffect, false);
            SetShown(shieldDestroyEffect, true);
        }
    }
    // The hit is dealt on every call, while the weakening after it does not stack: it starts only
    // if the unit survived and is not already weakened.
    Damaged(11, 1.0f, kSkillHit, dmg, hitCriticalRate, hitCriticalDamage, 0);
    if (isLiving && !isOnHero11Active) StartCoroutine(Hero11Active(value));
}

engine::Routine PvpHeroStatus::Hero11Active(int32_t value) {
    isOnHero11Active = true;
    UpdateDamage(-value);
    // Subtracted rather than set, so it can overlap with HeroBuff14: 1.0 falls to 0.5 with one of
    // them and to 0 with both, and each gives back its own half. RecoveryHp multiplies by this
    // factor, so with one of them a heal of 200 gives 100.
    recoveryFactor -= 0.5f;
    co_await engine::WaitForSeconds(kBuffTime);
    recoveryFactor += 0.5f;
    UpdateDamage(value);
    isOnHero11Active = false;
}

void PvpHeroStatus::HeroActive17(int32_t value) {
    if (!isLiving) return;
    if (!hero17ActiveEffect) hero17ActiveEffect = MakeEffect("PVP_Skill/HeroActive17", true);
    // A cast while the shield is up changes nothing: the amount is not refilled, the time is not
    // extended and the heal below is skipped.
    if (isOnHero17Active) return;
    hero17ActiveMaxShield = hero17ActiveShield = value;
    StartCoroutine(Hero17Shield());
    const PvpPlayerInfo* own = OwnSide();
    if (own && own->heroBuffIdx == 17) {
        // The heal goes through recoveryFactor. With 2000 max HP it asks for 400, and a unit under
        // active 11 gets 200.
        RecoveryHp(pvp_rules::Truncate(static_cast<float>(myMaxHp) * 0.2f), false);
    }
}

// Ends the shield by time. The amount fields are left as they are, since the next HeroActive17
// writes both before it starts this again.
engine::Routine PvpHeroStatus::Hero17Shield() {
    isOnHero17Active = true;
    if (myHpBar) myHpBar->OnHero17ActiveShield();
    SetShown(hero17ActiveEffect, true);
    co_await engine::WaitForSeconds(hero17ActiveDelay);
    if (myHpBar) myHpBar->OffHero17ActiveShield();
    SetShown(hero17ActiveEffect, false);
    isOnHero17Active = false;
}

// The effect object is made on the first cast and used again by later ones; a cast during a
// running debuff is ignored.
void PvpHeroStatus::HeroActive20(int32_t value) {
    if (!isLiving) return;
    if (!hero20ActiveEffect) hero20ActiveEffect = MakeEffect("PVP_Skill/HeroActive20", false);
    if (!isOnHero20Active) StartCoroutine(Hero20Debuff(value));
}

// If the unit dies during the wait the last lines do not run. DeadHero then finds isOnHero20Active
// still set and hides the effect itself.
engine::Routine PvpHeroStatus::Hero20Debuff(int32_t value) {
    isOnHero20Active = true;
    SetShown(hero20ActiveEffect, true);
    UpdateDamage(-value);
    co_await engine::WaitForSeconds(kHero20Time);
    UpdateDamage(value);
    isOnHero20Active = false;
    SetShown(hero20ActiveEffect, false);
}

// ---- hero buffs ------------------------------------------------------------------------------------

engine::Routine PvpHeroStatus::TimedAttackSpeed(bool* flag, int32_t percent, float seconds) {
    // A flag is given when the effect must not stack with itself; the caller tests it before
    // starting. A null flag lets several runs overlap, each taking back exactly the percentage it
    // added.
    if (flag) *flag = true;
    UpdateAttackSpeed(percent);
    co_await engine::WaitForSeconds(seconds);
    UpdateAttackSpeed(-percent);
    if (flag) *flag = false;
}

// The negative percentage makes this a slow: 20 is taken off for the time and added back after it.
void PvpHeroStatus::HeroBuff1() {
    if (isLiving && !isOnHeroBuff1) StartCoroutine(TimedAttackSpeed(&isOnHeroBuff1, -20, kBuffTime));
}

void PvpHeroStatus::HeroBuff7() {
    if (!isLiving) return;
    const PvpGameManager* manager = PvpGameManager::Current();
    // Without a manager or a prefab only the visual is left out; the speed-up below still starts.
    if (const engine::Prefab* prefab = manager ? manager->GetHeroBuff7Effect() : nullptr) {
        // A one-use visual: it goes with the speed-up it shows.
        if (engine::GameObject* effect = engine::Instantiate(*prefab, transform())) {
            // The removal is timed by Destroy and not by the routine, so it does not depend on the
            // routine reaching its end.
            engine::Destroy(effect, kBuffTime);
        }
    }
    // No guard: each call adds its own 3 s.
    StartCoroutine(TimedAttackSpeed(nullptr, 30, kBuffTime));
}

void PvpHeroStatus::HeroBuff14() {
    if (isLiving && !isOnHeroBuff14) StartCoroutine(HeroBuff14Effect());
}

// Uses the same factor as Hero11Active but its own flag, so the two can run together and bring
// healing down to nothing.
engine::Routine PvpHeroStatus::HeroBuff14Effect() {
    isOnHeroBuff14 = true;
    recoveryFactor -= 0.5f;
    co_await engine::WaitForSeconds(kBuffTime);
    recoveryFactor += 0.5f;
    isOnHeroBuff14 = false;
}

// The 20 is in points; UpdateDodgeRate turns it into 2000 for the stat, and -20 at the end removes
// the same amount.
void PvpHeroStatus::HeroBuff19() {
    if (isLiving && !isOnHeroBuff19) StartCoroutine(TimedDodge(20));
}

engine::Routine PvpHeroStatus::TimedDodge(int32_t points) {
    isOnHeroBuff19 = true;
    UpdateDodgeRate(points);
    co_await engine::WaitForSeconds(kBuffTime);
    UpdateDodgeRate(-points);
    isOnHeroBuff19 = false;
}

void PvpHeroStatus::HeroBuff21() {
    if (isLiving && !isOnHeroBuff21) StartCoroutine(TimedAttackSpeed(&isOnHeroBuff21, 25, kBuffTime));
}

void PvpHeroStatus::STARTACTIVETUTORIAL() {
    // Only the player's own hero teaches the skill lesson; the opponent's skills fire as usual.
    if (!isMyHero) return;
    // With no current manager the call does nothing.
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->StartSkillTutorial();
}
