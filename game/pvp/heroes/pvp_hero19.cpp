/*
 * Throws hero 19's bombs, both on a timer and as a bombardment. Update and Bombardment both end in
 * ShootBullet, which draws a target, takes a free bomb from the pool or creates one, places it
 * above the hero and starts it with Init. The bomb follows a Bezier curve until its time runs out
 * or it touches something, explodes once and returns to the pool after a delay. Both kinds share
 * calcDamage, which has to be set before a bomb is thrown.
 */
#include "game/pvp/heroes/pvp_hero19.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

// ---- the bomb --------------------------------------------------------------------------------------

void PvpHero19PassiveBullet::Init(bool mine, int32_t dmg, int32_t rate, int32_t criticalDamage,
                                  const engine::Vector3& end) {
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criticalDamage;
    // A pooled bomb still carries the state of its last explosion; without these resets it would
    // neither move nor explode again.
    isStop = false;
    isUsed = true;
    canDamaged = true;
    m_timerCurrent = 0.0f;
    SetMovePos(engine::Vector3(end.x, 1.0f, end.z));
    SetShown(skillEffect, true);
    SetShown(hitEffect, false);
    gameObject()->SetActive(true);
}

void PvpHero19PassiveBullet::SetMovePos(const engine::Vector3& end) {
    m_speed = engine::Random::Range(1.3f, 1.5f);
    const engine::Vector3 from = transform()->position();
    // The flight time grows with distance within limits: 20 units give 1.0, anything under 10
    // gives 0.5 and anything over 30 gives 1.5. The timer runs at m_speed, so 1.0 takes about 0.7
    // s at speed 1.4.
    m_timerMax = std::clamp((end - from).magnitude() * 0.05f, 0.5f, 1.5f);
    const engine::Vector3 right(1.0f, 0.0f, 0.0f);
    const engine::Vector3 up = engine::Vector3::up;
    const engine::Vector3 forward(0.0f, 0.0f, 1.0f);
    const bool firstSide = engine::Random::Range(0, 2) == 0;
    // a and c always have opposite signs, so the curve swings 1.5 to 3 units to one side near the
    // start and as far to the other near the end.
    const float a = firstSide ? engine::Random::Range(0.5f, 1.0f) : engine::Random::Range(-1.0f, -0.5f);
    const float b = engine::Random::Range(-0.15f, 1.0f);
    const float c = firstSide ? engine::Random::Range(-1.0f, -0.5f) : engine::Random::Range(0.5f, 1.0f);
    const float d = engine::Random::Range(0.3f, 1.0f);
    const float e = engine::Random::Range(0.5f, 1.0f);
    m_points[0] = from;
    m_points[1] = from + right * (3.0f * a) + up * (2.0f * b);
    m_points[2] = end + right * (3.0f * c) + up * (3.0f * d) + forward * (3.0f * e);
    m_points[3] = end;
}

void PvpHero19PassiveBullet::Update() {
    // The position is clamped to the end of the curve in the frame that passes the limit, and the
    // explosion follows in the next Update, at the end point itself.
    if (m_timerCurrent > m_timerMax) {
        if (!isStop) Explosion();
        return;
    }
    if (isStop) return;
    m_timerCurrent += engine::Time::deltaTime() * m_speed;
    const float t = std::clamp(m_timerCurrent / m_timerMax, 0.0f, 1.0f);
    transform()->SetPosition(pvp_hero13_21::Bezier(m_points[0], m_points[1], m_points[2], m_points[3], t));
}

void PvpHero19PassiveBullet::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object) return;
    if (object->CompareTag(pvp_hero13_21::EnemyTag(isMine)) || object->CompareTag("Wall") ||
        object->CompareTag("PvpCastle")) {
        Explosion();
    }
}

void PvpHero19PassiveBullet::Explosion() {
    // The timer and several contacts can all lead here in one flight; this lets only the first
    // deal damage and start the return.
    if (!canDamaged) return;
    SetShown(skillEffect, false);
    SetShown(hitEffect, true);
    isStop = true;
    canDamaged = false;
    pvp_hero13_21::AreaHit(transform()->position(), kRadius, isMine, 19, 1.0f, damage, criRate, criDamage);
    if (SoundManager::instance) SoundManager::instance->PlayHero19PassiveDestroy();
    StartCoroutine(ReturnLater());
}

engine::Routine PvpHero19PassiveBullet::ReturnLater() {
    // isUsed stays true during the wait, so ShootBullet cannot take the bomb while its hit effect
    // is showing.
    co_await engine::WaitForSeconds(returnDelay);
    ReturnBullet();
}

void PvpHero19PassiveBullet::ReturnBullet() {
    isUsed = false;
    gameObject()->SetActive(false);
}

// ---- the hero --------------------------------------------------------------------------------------

int32_t PvpHero19::BombDamage() const {
    if (!myStatus) return 0;
    return static_cast<int32_t>((static_cast<float>(HeroStar() - 1) * 0.1f + 0.2f) *
                                static_cast<float>(myStatus->GetDamage()));
}

void PvpHero19::Update() {
    if (!myStatus || !myStatus->isLiving) return;
    // The periodic bombs of a life carry the star's amount from the summon on; an active use sets it
    // anew from the damage of that moment.
    if (!amountSet_) {
        calcDamage = BombDamage();
        amountSet_ = true;
    }
    passiveTime += engine::Time::deltaTime();
    // The timer restarts from zero and drops the overshoot, so a period is slightly longer than 3
    // s. It also keeps running during a bombardment, whose bombs come on top.
    if (passiveTime > kPeriod) {
        passiveTime = 0.0f;
        ShootBullet();
    }
}

void PvpHero19::ShootBullet() {
    targetIdx = -1;
    int32_t slot = -1;
    PvpHeroStatus* aim = pvp_hero13_21::DrawEnemy(EnemySide(), false, kMaxDraws, randNum, slot);
    // Without a target the shot is skipped, not postponed: the timer or the bombardment has
    // already counted it.
    if (!aim) return;
    targetIdx = slot;
    const engine::Vector3 at = aim->transform()->position();
    targetPos = engine::Vector3(at.x, 0.0f, at.z);
    PvpHero19PassiveBullet* bomb = nullptr;
    for (const auto& pooled : bullets) {
        if (pooled && !pooled->isUsed) {
            bomb = pooled.get();
            break;
        }
    }
    if (!bomb) {
        engine::GameObject* made = pvp_hero13_21::Spawn(bulletTemplate, engine::Vector3::zero);
        bomb = made ? made->GetComponent<PvpHero19PassiveBullet>() : nullptr;
        if (!bomb) return;
        bullets.emplace_back(bomb);
    }
    tempBullet = bomb;
    // The bomb has to be placed before Init, which takes the present position as the start of the
    // curve; a reused bomb would otherwise set off from its last explosion.
    bomb->transform()->SetPosition(myStatus->transform()->position() + engine::Vector3::up * 2.0f);
    bomb->Init(IsMine(), calcDamage, myStatus->GetCriRate(), myStatus->GetCriDamage(), targetPos);
}

bool PvpHero19::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving || isOnActive) return false;
    isOnActive = true;
    SetShown(activeEffect, true);
    // The amount is set before the coroutine starts because the first bomb comes without a wait.
    // It also stays in force for the periodic bombs afterwards.
    calcDamage = BombDamage();
    amountSet_ = true;
    container = StartCoroutine(Bombardment());
    if (HasOwnHeroBuff()) {
        if (PvpPlayerInfo* own = OwnSide()) {
            for (int32_t i = 0; i < own->HeroCount(); ++i) {
                PvpHeroStatus* unit = own->Hero(i);
                // Only units alive at this moment get the buff; one summoned later in the
                // bombardment is not reached by this loop.
                if (unit && unit->isLiving) unit->HeroBuff19();
            }
        }
    }
    if (SoundManager::instance) SoundManager::instance->PlayHero19ActiveStart();
    return true;
}

engine::Routine PvpHero19::Bombardment() {
    for (int32_t bomb = 0; bomb < kBombardment; ++bomb) {
        // No wait precedes the first bomb, so with the default delay the 20 bombs fall at 0, 0.5
        // and so on up to 9.5 s. The wait after the loop ends the active at 10 s.
        if (bomb > 0) co_await engine::WaitForSeconds(acitveDelay);
        ShootBullet();
    }
    co_await engine::WaitForSeconds(acitveDelay);
    SetShown(activeEffect, false);
    container.reset();
    isOnActive = false;
}

void PvpHero19::DeadHero() {
    SetShown(activeEffect, false);
    if (isOnActive && container) {
        StopCoroutine(container);
        container.reset();
    }
    // The next life works out its amount anew from its own star and damage.
    amountSet_ = false;
    PvpHero::DeadHero();
}
