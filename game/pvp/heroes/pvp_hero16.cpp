/*
 * Runs hero 16's barrage and its surrounding area. UseHeroActive fixes the damage once and starts
 * Barrage, which draws an enemy each round and has FireBullet place a pooled strike there; the
 * strike waits, hits its surroundings and deactivates itself, which frees it for reuse.
 * Separately, the trigger callbacks of the passive area count the enemies inside, set the ring
 * from that count and flag enemy units under number 16. SetUpPassive has to link the area to the
 * status first, because entries are ignored without one. DeadHero clears the area and stops the
 * barrage.
 */
#include "game/pvp/heroes/pvp_hero16.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/particle_system.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

namespace {

void PlayStrikeSound() {
    if (SoundManager::instance) SoundManager::instance->PlayHero16Active();
}

}  // namespace

// ---- the ground strike -----------------------------------------------------------------------------

void PvpHero16Active::Init(const engine::Vector3& point, bool mine, bool onlyCastle, int32_t dmg,
                           int32_t rate, int32_t criticalDamage) {
    // The amounts are stored per strike, so a later change of the hero's figures does not alter a
    // strike already placed.
    isMine = mine;
    isOnlyCastle = onlyCastle;
    damage = dmg;
    criRate = rate;
    criDamage = criticalDamage;
    isUsed = true;
    transform()->SetPosition(point);
    gameObject()->SetActive(true);
    PlayStrikeSound();
    StartCoroutine(Strike());
}

engine::Routine PvpHero16Active::Strike() {
    // The hit is worked out from the strike's point after the delay, so a unit that has walked
    // away in the meantime can escape it.
    co_await engine::WaitForSeconds(damageDelay);
    pvp_hero13_21::AreaHit(transform()->position(), isMine ? kMineRadius : kOtherRadius, isMine, 16, 1.0f,
                           damage, criRate, criDamage);
    // The object stays active for this second wait, 1.5 s in all with the default delays. At one
    // strike a second the third finds the first one free again, so two objects normally serve a
    // whole barrage.
    co_await engine::WaitForSeconds(returnDelay);
    isUsed = false;
    gameObject()->SetActive(false);
}

// ---- the passive area ------------------------------------------------------------------------------

bool PvpHero16Passive::IsMine() const {
    // An area without a status counts as the player's side.
    return myStatus ? myStatus->isMyHero : true;
}

void PvpHero16Passive::SetMyStatus(PvpHeroStatus& status) {
    myStatus = &status;
}

float PvpHero16Passive::RingAlpha() const {
    return passiveRange ? passiveRange->mainSettings().startColor.color.a : 1.0f;
}

void PvpHero16Passive::SetRingAlpha(float alpha) {
    if (!passiveRange) return;
    // The reference points into the ring's settings, so assigning to it changes the ring. Only
    // alpha differs; red, green and blue are carried over from the present colour.
    engine::MinMaxGradient& start = passiveRange->mainSettings().startColor;
    tempColor = start.color;
    tempColor.a = alpha;
    start = engine::MinMaxGradient(tempColor);
}

void PvpHero16Passive::CheckPassive() {
    // Two or more enemies match neither branch and keep the state set at one: going 1, 2, 1 the
    // ring stays bright, and only 0 dims it.
    if (inAreaHeroCnt == 0) {
        isOnPassive = false;
        SetRingAlpha(kDimAlpha);
    } else if (inAreaHeroCnt == 1) {
        isOnPassive = true;
        SetRingAlpha(kBrightAlpha);
    }
}

void PvpHero16Passive::MinusHeroCnt() {
    // The count never goes below zero: the death's reset has already cleared it when the units inside
    // leave or die afterwards, and a negative count would dim the ring with an enemy inside.
    inAreaHeroCnt = inAreaHeroCnt > 0 ? inAreaHeroCnt - 1 : 0;
    CheckPassive();
}

void PvpHero16Passive::ResetFlagInHero() {
    const bool mine = IsMine();
    if (PvpPlayerInfo* own = pvp_hero13_21::SideOf(mine)) {
        for (int32_t i = 0; i < own->HeroCount(); ++i) {
            if (PvpHeroStatus* unit = own->Hero(i)) unit->UpdateCriRate(-4);
        }
    }
    // Only this area flags enemy units, so its death releases them; the flags of the own units belong to
    // the opposing hero 16's area and stay.
    if (PvpPlayerInfo* enemy = pvp_hero13_21::EnemyOf(mine)) {
        // The whole enemy roster is released, whether or not a unit stands inside, so no flag
        // depends on an exit callback that comes after the death.
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
            if (PvpHeroStatus* unit = enemy->Hero(i)) unit->UpdateInHeroPassive(16, false);
        }
    }
    isOnPassive = false;
    inAreaHeroCnt = 0;
    SetRingAlpha(kDimAlpha);
}

void PvpHero16Passive::OnTriggerEnter(engine::Collider& other) {
    // A dead hero's area takes no new entries. OnTriggerExit has no such check, so units that
    // leave after the death still lose their flag.
    if (!myStatus || !myStatus->isLiving) return;
    engine::GameObject* object = other.gameObject();
    if (!object) return;
    const bool mine = IsMine();
    // The tag decides the count, while the flag below needs a roster unit with the same transform;
    // the two tests are independent of each other.
    if (object->CompareTag(pvp_hero13_21::EnemyTag(mine))) {
        inAreaHeroCnt += 1;
        CheckPassive();
    }
    if (PvpPlayerInfo* enemy = pvp_hero13_21::EnemyOf(mine)) {
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
            PvpHeroStatus* unit = enemy->Hero(i);
            if (unit && unit->transform() == other.transform()) {
                unit->UpdateInHeroPassive(16, true);
                break;
            }
        }
    }
}

void PvpHero16Passive::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object) return;
    const bool mine = IsMine();
    if (object->CompareTag(pvp_hero13_21::EnemyTag(mine))) MinusHeroCnt();
    if (PvpPlayerInfo* enemy = pvp_hero13_21::EnemyOf(mine)) {
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
            PvpHeroStatus* unit = enemy->Hero(i);
            if (unit && unit->transform() == other.transform()) unit->UpdateInHeroPassive(16, false);
        }
    }
}

// ---- the hero --------------------------------------------------------------------------------------

void PvpHero16::Start() {
    SetUpPassive();
}

void PvpHero16::SetUpPassive() {
    // The flag is set only once both references exist, so a call that comes too early does nothing
    // and a later one can still complete the link.
    if (passiveSetUp_ || !myStatus || !myPassive) return;
    passiveSetUp_ = true;
    myPassive->gameObject()->tag = IsMine() ? "PvpHeroPassive0" : "PvpHeroPassive1";
    myPassive->SetMyStatus(*myStatus);
}

bool PvpHero16::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving || isOnActive) return false;
    isOnActive = true;
    SetShown(activeEffect, true);
    // The factor is 0.3 at one star and grows by 0.15 per further star; 1000 damage at one star
    // gives 300. The cast drops the fraction.
    calcDamage = static_cast<int32_t>((static_cast<float>(HeroStar() - 1) * 0.15f + 0.3f) *
                                      static_cast<float>(myStatus->GetDamage()));
    container = StartCoroutine(Barrage());
    return true;
}

engine::Routine PvpHero16::Barrage() {
    // The count is read once, so a buff gained or lost during the barrage does not change its
    // length.
    int32_t strikes = StrikeCount();
    while (strikes >= 1) {
        int32_t slot = -1;
        // A side holds one unit per hero and only hero 13 leaps, so with two living units one is
        // reachable; the draw has no limit.
        if (PvpHeroStatus* aim = pvp_hero13_21::DrawEnemy(EnemySide(), true, 0, randNum, slot)) {
            FireBullet(false, aim->transform()->position());
            PlayStrikeSound();
        }
        // A round without a target uses up a strike as well, so the barrage has a fixed number of
        // rounds.
        strikes -= 1;
        co_await engine::WaitForSeconds(acitveDelay);
    }
    // This comes after the wait that follows the last strike; until then isOnActive refuses
    // another use.
    container.reset();
    SetShown(activeEffect, false);
    isOnActive = false;
}

void PvpHero16::FireBullet(bool isOnlyCastle, const engine::Vector3& point) {
    // Only x and z of the target matter; the strike lies at a fixed height.
    calcVec = engine::Vector3(point.x, 0.04f, point.z);
    PvpHero16Active* strike = nullptr;
    for (const auto& pooled : hero16Actives) {
        // An inactive object is a free one, since Strike deactivates it as its last step.
        if (pooled && !pooled->gameObject()->activeInHierarchy()) {
            strike = pooled.get();
            break;
        }
    }
    if (!strike) {
        engine::GameObject* made = pvp_hero13_21::Spawn(bulletTemplate, engine::Vector3::zero);
        strike = made ? made->GetComponent<PvpHero16Active>() : nullptr;
        if (!strike) return;
        hero16Actives.emplace_back(strike);
    }
    tempActive = strike;
    // Critical figures are read at each strike, unlike the damage, which was fixed when the active
    // was used.
    strike->Init(calcVec, IsMine(), isOnlyCastle, calcDamage, myStatus->GetCriRate(),
                 myStatus->GetCriDamage());
}

void PvpHero16::UpdateHeroPassiveCnt(int32_t) {
    // The argument is ignored: each call takes one enemy off the count.
    if (myPassive) myPassive->MinusHeroCnt();
}

void PvpHero16::SetHeroBuff() {
    // The scale is set and not multiplied, so repeated calls leave the same size.
    if (myPassive) myPassive->transform()->SetLocalScale(engine::Vector3(0.972f, 0.972f, 0.972f));
}

void PvpHero16::DeadHero() {
    if (myPassive) myPassive->ResetFlagInHero();
    SetShown(activeEffect, false);
    // Strikes already on the ground run their own coroutines and are not stopped here.
    if (isOnActive) StopCoroutine(container);
    PvpHero::DeadHero();
}
