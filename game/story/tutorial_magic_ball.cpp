/*
 * Flies a pooled ball along a ballistic arc and ends it in one burst. The caster resets the ball,
 * activates it, sets `desPos` and then calls StartFlight. Flight moves it frame by frame while the
 * contact handlers may stop it through `isStopBullet`. Both ways end in Burst, where `canDamaged`
 * lets only the first through, and ReturnAfterDelay then frees the ball.
 */
#include "game/story/tutorial_magic_ball.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/enemies/framework/enemy_status.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TutorialMagicBall::ResetWeapon() {
    criticalShot = false;
    isStopBullet = false;
    canDamaged = true;
}

// An earlier flight is stopped first, so that two routines never move the same ball.
void TutorialMagicBall::StartFlight() {
    StopCoroutine(flight_);
    flight_ = StartCoroutine(Flight());
}

engine::Routine TutorialMagicBall::Flight() {
    isStopBullet = false;
    Show(eff_hit, false);
    Show(eff_bullet, true);
    const engine::Vector3 from = transform()->position();
    const float d = (desPos - from).magnitude();
    const float angle = firingAngle * kDegToRad;
    const float reach = std::sin(2.0f * angle) / gravity;
    // A destination under the ball, or an angle that cannot reach it, leaves no arc to fly.
    if (!(d > 0.0001f) || !(reach > 0.0f)) {
        target = nullptr;
        Burst();
        co_return;
    }
    // The level range formula solved for speed: with 60 degrees, gravity 100 and d = 10, `reach`
    // is about 0.00866, v about 34, vx about 17 and the flight lasts about 0.59 s.
    const float v = std::sqrt(d / reach);
    const float vx = v * std::cos(angle);
    const float vy = v * std::sin(angle);
    const float flightTime = d / vx;
    // The ball faces its destination across the ground (its start hook turns it the same way).
    engine::Vector3 across = desPos - from;
    across.y = 0.0f;
    if (across.magnitude() > 0.0001f) {
        dir = across.normalized();
        transform()->SetRotation(engine::Quaternion::LookRotation(dir));
    }
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        if (t >= flightTime) {
            target = nullptr;
            Burst();
            co_return;
        }
        // A contact has already burst the ball, so the flight just ends without another step.
        if (isStopBullet) co_return;
        const float dt = engine::Time::deltaTime();
        transform()->Translate(engine::Vector3(0.0f, (vy - gravity * t) * dt, vx * dt));
        co_await engine::NextFrame{};
    }
}

void TutorialMagicBall::OnTriggerEnter(engine::Collider& other) {
    if (!canDamaged) return;
    // Solid colliders burst the ball only by tag; with any other tag it flies on. Trigger
    // colliders burst it whatever they are, but only an enemy is hurt.
    if (!other.isTrigger) {
        OnSolidContact(*other.gameObject());
        return;
    }
    EnemyStatus* enemy = other.CompareTag("Enemy") ? other.GetComponent<EnemyStatus>() : nullptr;
    if (enemy) {
        target = enemy;
        engine::Vector3 to = enemy->transform()->position() - transform()->position();
        to.y = 0.0f;
        const float length = to.magnitude();
        const engine::Vector3 direction = length > 0.0001f ? to * (1.0f / length) : engine::Vector3::zero;
        enemy->Damaged(direction, 1.0f, damage, 0, 0, criticalShot, 0.0f);
    } else {
        target = nullptr;
    }
    isStopBullet = true;
    Burst();
}

void TutorialMagicBall::OnCollisionEnter(const engine::Collision& collision) {
    if (!canDamaged || !collision.gameObject) return;
    OnSolidContact(*collision.gameObject);
}

void TutorialMagicBall::OnSolidContact(const engine::GameObject& other) {
    if (!other.CompareTag("Wall") && !other.CompareTag("Obstacle") && !other.CompareTag("EnemyShield"))
        return;
    target = nullptr;
    isStopBullet = true;
    Burst();
}

void TutorialMagicBall::Burst() {
    if (!canDamaged) return;
    canDamaged = false;
    transform()->SetRotation(engine::Quaternion::identity);
    Show(eff_bullet, false);
    Show(eff_hit, true);
    StopCoroutine(return_);
    return_ = StartCoroutine(ReturnAfterDelay());
}

engine::Routine TutorialMagicBall::ReturnAfterDelay() {
    co_await engine::WaitForSeconds(returnDelay);
    // `isUsed` is what the caster checks for a free ball, so it stays set until the hit effect has
    // had its time.
    isUsed = false;
    gameObject()->SetActive(false);
}
