/*
 * Draws four control points once in Init, then has Update advance a timer and place the shot at
 * the matching point of the curve. Init must come first, as it sets the points and the flight
 * time. The end of the timer and a touch of the hero both finish in Land, which the landed flag
 * lets run only once.
 */
#include "game/enemies/projectiles/dragon_boss_curve_bullet.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/hero/player_status.h"

namespace {
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void DragonBossCurveBullet::Init(const engine::Vector3& startTr, const engine::Vector3& endTr, float speed,
                                 float newPointDistanceFromStartTr, float newPointDistanceFromEndTr) {
    using engine::Random;
    const float dS = newPointDistanceFromStartTr;
    const float dE = newPointDistanceFromEndTr;
    // 1. The flight time.
    m_speed = speed;
    // This is in timer units, and Update scales the timer by m_speed: 0.9 at speed 2 takes about
    // 0.45 s.
    m_timerMax = Random::Range(0.8f, 1.0f);
    // 2 to 6. The points, drawn in this order.
    m_points[0] = startTr;
    const float jx = Random::Range(-2.0f, 2.0f);
    const float jz = Random::Range(-1.0f, 1.0f);
    // Both later points build on this jittered target. With the second jitter, the curve ends up
    // to 3 units off in x and 4 in z, and 1 above endTr.
    const engine::Vector3 j = endTr + engine::Vector3(jx, 1.0f, jz);
    // One draw per statement fixes the order; C++ does not specify the order in which function
    // arguments are evaluated.
    const float s1 = Random::Range(-1.0f, 1.0f);
    const float s2 = Random::Range(-0.15f, 1.0f);
    m_points[1] = startTr + engine::Vector3(s1 * dS, s2 * dS, 0.0f);
    const float e1 = Random::Range(-1.0f, 1.0f);
    const float e2 = Random::Range(0.3f, 1.0f);
    const float e3 = Random::Range(0.5f, 1.0f);
    // For a positive dE this point lies above j and on its +z side: with dE = 4, 1.2 to 4 up and 2
    // to 4 along z.
    m_points[2] = j + engine::Vector3(e1 * dE, e2 * dE, e3 * dE);
    const float l1 = Random::Range(-1.0f, 1.0f);
    const float l2 = Random::Range(-3.0f, 3.0f);
    m_points[3] = j + engine::Vector3(l1, 0.0f, l2);
    // 7. At the start.
    transform()->SetPosition(startTr);
    m_timerCurrent = 0.0f;
}

engine::Vector3 DragonBossCurveBullet::PointAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector3 a = Lerp(m_points[0], m_points[1], t);
    const engine::Vector3 b = Lerp(m_points[1], m_points[2], t);
    const engine::Vector3 c = Lerp(m_points[2], m_points[3], t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

void DragonBossCurveBullet::Update() {
    if (isStop) return;
    // Tested before the timer advances, so the frame that passes the end still draws the shot at t
    // = 1 and the next one lands it.
    if (m_timerCurrent > m_timerMax) {
        Land();
        return;
    }
    m_timerCurrent += engine::Time::deltaTime() * m_speed;
    const float t = m_timerMax > 0.0f ? m_timerCurrent / m_timerMax : 1.0f;
    transform()->SetPosition(PointAt(t));
}

void DragonBossCurveBullet::Land() {
    if (landed) return;
    landed = true;
    enemy_projectile::SetShown(hitEffect, true);
    // The object lingers for 1 s, so its collider must stop reporting contacts.
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    enemy_projectile::SetShown(shadow, false);
    isStop = true;
    enemy_projectile::SetShown(bulletEffect, false);
    enemy_projectile::PlayBulletDestroy(soundType);
    if (PlayerStatus* hero = PlayerStatus::instance) {
        if (engine::Vector3::Distance(hero->transform()->position(), transform()->position()) <= kHurtRadius)
            hero->Damaged(1, damage, 1, true, false, false);
    }
    engine::Destroy(gameObject(), 1.0f);
}

void DragonBossCurveBullet::OnTriggerEnter(engine::Collider& other) {
    if (landed || !other.CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance) {
        hero->Damaged(1, damage, 1, true, false, false);
        // Moves the effect to the hero before Land shows it.
        if (hitEffect)
            hitEffect->transform()->SetPosition(hero->transform()->position() + engine::Vector3(0, 1, 0));
    }
    Land();
}
