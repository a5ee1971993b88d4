/*
 * Flies a reusable shot along a cubic Bezier to a scattered landing point, hurting enemies on the
 * way without stopping. Init resets the state and draws the curve, Update moves the object by a
 * timer, and when the timer runs out OffBullet stops the flight and OffSequence hides the object
 * after a delay. isUsed stays true until that delay is over.
 */
#include "game/hero/player_curve_bullet.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_enemy.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_projectile.h"

using hero_shot::SetShown;

void PlayerCurveBullet::Awake() {
    if (!bulletCollider) bulletCollider = GetComponent<engine::Collider>();
}

void PlayerCurveBullet::Init(const engine::Vector3& start, const engine::Vector3& end, float startSpread,
                             float endSpread, int32_t _damage) {
    isUsed = true;
    SetShown(hitEffect, false);
    if (bulletCollider) bulletCollider->SetEnabled(true);
    isStop = false;
    offCalled_ = false;
    SetShown(bulletEffect, true);
    damage = _damage;
    m_timerCurrent = 0.0f;
    // The draws in this order, so that one seed gives one path.
    m_timerMax = engine::Random::Range(0.8f, 1.0f);
    const float a = engine::Random::Range(-2.0f, 2.0f);
    const float b = engine::Random::Range(-1.0f, 1.0f);
    const float c = engine::Random::Range(-1.0f, 1.0f);
    const float e = engine::Random::Range(-0.15f, 1.0f);
    const float g = engine::Random::Range(-1.0f, 1.0f);
    const float o = engine::Random::Range(-0.5f, 0.5f);
    const engine::Vector3 to = end + engine::Vector3(a, 1.0f, b);
    m_points[0] = start;
    // The inner control points are offset in x and y alone. With startSpread 4 the first lies up
    // to 4 to either side and from 0.6 below to 4 above the start, so the bend leans upwards.
    m_points[1] = start + engine::Vector3(c * startSpread, e * startSpread, 0.0f);
    m_points[2] = to + engine::Vector3(g * endSpread, o * endSpread, 0.0f);
    m_points[3] = to;
    transform()->SetPosition(start);
    gameObject()->SetActive(true);
}

float PlayerCurveBullet::CubicBezierCurve(float a0, float a1, float a2, float a3) const {
    // Clamping puts the last, overshooting step exactly on m_points[3]; a zero duration counts as
    // finished instead of dividing by zero.
    const float s = m_timerMax > 0.0f ? std::clamp(m_timerCurrent / m_timerMax, 0.0f, 1.0f) : 1.0f;
    // Neighbours are blended in three passes: for 0, 0, 10, 10 at half time the first gives 0, 5,
    // 10, the second 2.5 and 7.5, the third 5.
    const float ab = a0 + (a1 - a0) * s;
    const float bc = a1 + (a2 - a1) * s;
    const float cd = a2 + (a3 - a2) * s;
    const float abc = ab + (bc - ab) * s;
    const float bcd = bc + (cd - bc) * s;
    return abc + (bcd - abc) * s;
}

void PlayerCurveBullet::Update() {
    if (isStop || !isUsed) return;
    if (m_timerCurrent <= m_timerMax) {
        // m_speed scales time: at 3.5 a drawn duration of 0.9 is flown in about 0.26 s.
        m_timerCurrent += engine::Time::deltaTime() * m_speed;
        transform()->SetPosition(
            engine::Vector3(CubicBezierCurve(m_points[0].x, m_points[1].x, m_points[2].x, m_points[3].x),
                            CubicBezierCurve(m_points[0].y, m_points[1].y, m_points[2].y, m_points[3].y),
                            CubicBezierCurve(m_points[0].z, m_points[1].z, m_points[2].z, m_points[3].z)));
    }
    if (m_timerCurrent > m_timerMax && !offCalled_) OffBullet();
}

void PlayerCurveBullet::OnTriggerEnter(engine::Collider& other) {
    if (isStop || !isUsed || !other.CompareTag("Enemy")) return;
    BattleEnemy* enemy = hero_shot::EnemyOf(other);
    if (!enemy) return;
    tempEnemy = enemy;
    enemy->Damaged(engine::Vector3::zero, 0.5f, damage, 0, 0, false, 0.0f);
    if (hero_shot::CurrentHero() == 14 && hero_shot::CurrentSkin() == 19 && isIced) {
        // The freeze is spent even when the hit above killed the enemy; OffSequence restores it
        // for the next flight.
        isIced = false;
        if (enemy->living) enemy->IceAttack();
    }
}

void PlayerCurveBullet::OffBullet() {
    offCalled_ = true;
    SetShown(hitEffect, true);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    isStop = true;
    if (SoundManager* sound = SoundManager::instance) sound->PlayEnemyBulletDestroy(soundType);
    StopCoroutine(off_);
    off_ = StartCoroutine(OffSequence());
}

engine::Routine PlayerCurveBullet::OffSequence() {
    co_await engine::WaitForSeconds(offDelay);
    SetShown(bulletEffect, false);
    isUsed = false;
    isIced = true;
    gameObject()->SetActive(false);
}
