/*
 * Drives hero 14's magic shot and the hero's three powers: the revival, the rapid casting and the
 * damaging aura. ActiveAttack spawns a shot and hands it its figures; from then on the shot moves,
 * hits and removes itself without the hero. The powers run as coroutines that share the wing
 * effect, and isOnActive decides which of them may hide it. DeadHero stops them all and makes the
 * revival available again.
 */
#include "game/pvp/heroes/pvp_hero14.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

namespace {

void PlayHero14Sound() {
    if (SoundManager::instance) SoundManager::instance->PlayHero14Passive();
}

}  // namespace

// ---- the magic shot --------------------------------------------------------------------------------

void PvpHero14Active::Init(bool mine, const engine::Vector3& start, const engine::Vector3& end, int32_t dmg,
                           int32_t rate, int32_t criticalDamage, bool onlyCastle) {
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criticalDamage;
    isOnlyCastle = onlyCastle;
    isStop = false;
    m_timerCurrent = 0.0f;
    // The timer gains 3.5 per second, so at the default m_speed a flight lasts about 0.23 to 0.29
    // s.
    m_timerMax = engine::Random::Range(0.8f, 1.0f);
    const engine::Vector3 right(1.0f, 0.0f, 0.0f);
    const engine::Vector3 up = engine::Vector3::up;
    m_points[0] = start;
    // The first control point strays up to 4 units sideways and from 0.6 below to 4 above the
    // start, which gives each shot its own arc.
    m_points[1] = start + right * (4.0f * engine::Random::Range(-1.0f, 1.0f)) +
                  up * (4.0f * engine::Random::Range(-0.15f, 1.0f));
    // The second one strays less, 2 units sideways and 1 up or down, so the paths draw together
    // near the aim point.
    m_points[2] = end + right * (2.0f * engine::Random::Range(-1.0f, 1.0f)) +
                  up * (2.0f * engine::Random::Range(-0.5f, 0.5f));
    m_points[3] = end;
    transform()->SetPosition(start);
    gameObject()->SetActive(true);
}

void PvpHero14Active::Update() {
    // Reached on the frame after the curve is complete: a shot that touched nothing breaks here,
    // and one that is already broken just waits for removal.
    if (m_timerCurrent > m_timerMax) {
        if (!isStop) Break();
        return;
    }
    if (isStop) return;
    m_timerCurrent += engine::Time::deltaTime() * m_speed;
    // The clamp puts the last step exactly on the end point, even when a long frame overshoots the
    // timer.
    const float t = std::clamp(m_timerCurrent / m_timerMax, 0.0f, 1.0f);
    transform()->SetPosition(pvp_hero13_21::Bezier(m_points[0], m_points[1], m_points[2], m_points[3], t));
}

void PvpHero14Active::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object) return;
    // The castle takes the plain damage; the critical figures are used only for units. A shot
    // fired at the castle still hits an enemy unit that it meets on the way.
    if (isOnlyCastle && object->CompareTag("PvpCastle")) {
        if (PvpPlayerInfo* enemy = pvp_hero13_21::EnemyOf(isMine)) enemy->AddCastleHp(14, damage);
        if (!isStop) Break();
    } else if (object->CompareTag(pvp_hero13_21::EnemyTag(isMine))) {
        if (PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>())
            pvp_hero13_21::SkillHit(*unit, 14, 1.0f, damage, criRate, criDamage);
        if (!isStop) Break();
    }
    if (object->CompareTag("Wall") && !isStop) Break();
}

void PvpHero14Active::Break() {
    SetShown(hitEffect, true);
    // With the collider off, the remains cannot touch anything while the hit effect plays out.
    if (bulletCollider) bulletCollider->SetEnabled(false);
    isStop = true;
    if (SoundManager::instance) SoundManager::instance->PlayEnemyBulletDestroy(soundType);
    engine::Destroy(gameObject(), offDelay);
}

// ---- the hero --------------------------------------------------------------------------------------

bool PvpHero14::HeroPassive() {
    // canOnPassive is spent by the revival and restored in DeadHero, which limits it to one per
    // life.
    if (!myStatus || !myStatus->isLiving || !canOnPassive) return false;
    // The maximum has to rise before the missing health is worked out, or the heal would fall
    // short of the new maximum.
    myStatus->UpdateMaxHp(20);
    // The hit has already taken the health below zero: the revival heals what is missing of the raised
    // maximum, so that the hero stands at full health.
    const int64_t missing = static_cast<int64_t>(myStatus->GetMaxHp()) - myStatus->GetCurrentHp();
    myStatus->RecoveryHp(static_cast<int32_t>(std::min<int64_t>(missing, INT32_MAX)), true);
    canOnPassive = false;
    StartCoroutine(RevivalShow());
    PlayHero14Sound();
    return true;
}

engine::Routine PvpHero14::RevivalShow() {
    SetShown(passiveEffect, true);
    SetShown(wingEffect, true);
    co_await engine::WaitForSeconds(3.0f);
    SetShown(passiveEffect, false);
    // A rapid casting started during these 3 s also shows the wings, so they are left for it to
    // hide.
    if (!isOnActive) SetShown(wingEffect, false);
}

bool PvpHero14::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving || isOnActive) return false;
    StartCoroutine(RapidCasting());
    PlayHero14Sound();
    if (HasOwnHeroBuff()) StartCoroutine(Aura());
    return true;
}

engine::Routine PvpHero14::RapidCasting() {
    isOnActive = true;
    SetShown(activeEffect, true);
    SetShown(wingEffect, true);
    // The same 45 is taken off after the wait; the two values must stay equal or attack speed
    // would drift with each use.
    myStatus->UpdateAttackSpeed(45);
    co_await engine::WaitForSeconds(activeTime);
    SetShown(activeEffect, false);
    SetShown(wingEffect, false);
    myStatus->UpdateAttackSpeed(-45);
    isOnActive = false;
}

engine::Routine PvpHero14::Aura() {
    for (int32_t pulse = 0; pulse < kAuraPulses; ++pulse) {
        // The first pulse comes at once and 18 waits of 0.5 s follow, so the last falls at 9 s,
        // inside the 10 s of the active.
        if (pulse > 0) co_await engine::WaitForSeconds(heroBuff14Delay);
        const bool mine = IsMine();
        // The hero's position is read anew for each pulse, so the aura moves with it. The loop is
        // written out here because each unit hit must also receive HeroBuff14, which AreaHit does
        // not give.
        for (engine::Collider* collider : engine::Physics::OverlapSphere(
                 myStatus->transform()->position(), kAuraRadius, pvp_hero13_21::kUnitLayerMask)) {
            engine::GameObject* object = collider ? collider->gameObject() : nullptr;
            if (!object || !object->CompareTag(pvp_hero13_21::EnemyTag(mine))) continue;
            PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>();
            if (!unit) continue;
            tempHero = unit;
            pvp_hero13_21::SkillHit(*unit, 14, 0.2f, myStatus->GetDamage(), myStatus->GetCriRate(),
                                    myStatus->GetCriDamage());
            unit->HeroBuff14();
        }
    }
}

void PvpHero14::ActiveAttack(const engine::Vector3& destination, bool isOnlyCastle) {
    if (!myStatus) return;
    // Half the attack damage per star: 3 stars and 200 damage give 300. isOnActive is not tested
    // here, so the caller decides which attacks get a shot.
    calcDamage = static_cast<int32_t>(static_cast<float>(HeroStar()) * 0.5f *
                                      static_cast<float>(myStatus->GetDamage()));
    const engine::Vector3 start = myStatus->transform()->position() + engine::Vector3::up;
    engine::GameObject* made = pvp_hero13_21::Spawn(activeBulletTemplate, start);
    PvpHero14Active* shot = made ? made->GetComponent<PvpHero14Active>() : nullptr;
    tempActive = shot;
    if (!shot) return;
    // The shot leaves 1 unit above the hero's position and aims 0.5 above the destination.
    shot->Init(IsMine(), made->transform()->position(), destination + engine::Vector3::up * 0.5f, calcDamage,
               myStatus->GetCriRate(), myStatus->GetCriDamage(), isOnlyCastle);
}

void PvpHero14::SetHeroBuff() {
    if (activeEffect) activeEffect->transform()->SetLocalScale(engine::Vector3(0.388f, 0.388f, 0.388f));
}

void PvpHero14::DeadHero() {
    // The coroutines stop before the effects are hidden, so none of them can show an effect
    // afterwards.
    StopAllCoroutines();
    canOnPassive = true;
    SetShown(activeEffect, false);
    SetShown(passiveEffect, false);
    SetShown(wingEffect, false);
    PvpHero::DeadHero();
}
