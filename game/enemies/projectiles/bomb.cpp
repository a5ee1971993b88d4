/*
 * Flies a bomb along a computed arc and turns its end into a blast, damage and clean-up. InitBomb
 * stores the launch values and starts SimulateBomb, which awaits FlyArc and then calls Explosion.
 * A trigger touch can get there first, and onCollisionFlag decides between the two. A bomb held by
 * CatapultHold leaves the arm once FlyArc raises shootBomb.
 */
#include "game/enemies/projectiles/bomb.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/trail_renderer.h"
#include "game/enemies/projectiles/bomb_arc.h"
#include "game/enemies/projectiles/bomb_remain.h"

using namespace enemy_projectile;

namespace {
constexpr int32_t kHeroLayerMask = 1 << 11;
// A boss's blast effect that carries no remain of its own is removed this long after the blast.
constexpr float kBossEffectLifetime = 3.0f;
}  // namespace

void Bomb::InitBomb(const engine::Vector3& start, const engine::Vector3& end, int32_t bombType,
                    float flightSpeed, float range) {
    // These fields are set before the coroutine starts because the flight computes its arc from
    // them.
    startPos = start;
    endPos = end;
    type = bombType;
    speed = flightSpeed * StageSpeed();
    explosionRange = range;
    flight_ = StartCoroutine(SimulateBomb());
    if (warningCircle) {
        warningCircle->transform()->SetPosition(engine::Vector3(end.x, 0.03f, end.z));
        warningCircle->SetActive(true);
    }
}

void Bomb::PlaceWarningCircle() {
    if (!warningCircle) return;
    warningCircle->transform()->SetPositionAndRotation(engine::Vector3(endPos.x, 0.03f, endPos.z),
                                                       engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

// The reference stays valid across frames because the flag lives in the SimulateBomb coroutine
// that awaits this one.
engine::Routine Bomb::FlyArc(bool& removed) {
    shootBomb = true;
    const BombArc arc = BombArc::Compute(startPos, endPos, firingAngle, gravity);
    // The arc is flown in local axes, with z along the line from start to target. That is why
    // BombArc takes the straight-line distance and why the rotation must be set before the first
    // Translate.
    const engine::Vector3 facing = endPos - startPos;
    if (facing.sqrMagnitude() > 1e-10f)
        transform()->SetRotation(engine::Quaternion::LookRotation(facing, engine::Vector3::up));
    // A flight without pace would never land: it lands where it is, as an arc that cannot be flown does.
    if (!arc.valid || !(speed > 0.0f)) co_return;
    float t = 0.0f;
    while (t < arc.flightTime) {
        const float dt = engine::Time::deltaTime();
        // Arc time runs at speed times real time, so both the step and t are scaled by it. An arc
        // of 0.6 at speed 2 lands after about 0.3 seconds.
        transform()->Translate(
            engine::Vector3(0.0f, (arc.vy - gravity * t) * dt * speed, arc.vx * dt * speed),
            engine::Space::Self);
        t += dt * speed;
        const engine::Vector3 at = transform()->position();
        if (shadow) {
            shadowVec = engine::Vector3(at.x, 0.05f, at.z);
            shadow->transform()->SetPositionAndRotation(shadowVec, engine::Quaternion::identity);
        }
        PlaceWarningCircle();
        // A bomb removed by its limits disappears without a blast; the flag tells SimulateBomb to
        // skip Explosion.
        if (limits_.Passed(at, dt)) {
            removed = true;
            engine::Destroy(gameObject());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine Bomb::SimulateBomb() {
    bool removed = false;
    co_await FlyArc(removed);
    if (!removed && onCollisionFlag) Explosion();
}

void Bomb::OnTriggerEnter(engine::Collider& other) {
    // Obstacles are flown through; other colliders set the bomb off unless it has already exploded
    // or is waiting in ExplosionDelay.
    if (!other.CompareTag("Obstacle") && onCollisionFlag) Explosion();
}

void Bomb::Explosion() {
    // Cleared first so that a later touch or the end of the flight cannot explode the bomb again.
    onCollisionFlag = false;
    if (trailRenderer) trailRenderer->SetEnabled(false);
    SetShown(shadow, false);
    const engine::Vector3 at = transform()->position();
    // The blast belongs where the bomb is now, which after an early touch is not the planned
    // target.
    endPos = engine::Vector3(at.x, 0.1f, at.z);
    // A type past the end of the effect list takes the first effect.
    const size_t index =
        type >= 0 && static_cast<size_t>(type) < bombEffects.size() ? static_cast<size_t>(type) : 0;
    // With three effects, type 5 falls back to index 0; with an empty list even 0 fails this test
    // and no effect is made.
    if (index < bombEffects.size() && bombEffects[index]) {
        engine::GameObject* made = engine::Instantiate(*bombEffects[index]);
        made->transform()->SetPosition(endPos);
        if (explosionRange > 1.5f) made->transform()->SetLocalScale(engine::Vector3(1.25f, 1.25f, 1.25f));
        container = made;
        if (type == 1) {
            // The remain may sit on the effect's root or on a child. Init gives it the bomb's
            // damage and starts its own removal timer.
            BombRemain* remain = made->GetComponent<BombRemain>();
            if (!remain) remain = made->GetComponentInChildren<BombRemain>(true);
            if (remain) remain->Init(damage, enemyType);
        }
    }
    for (engine::Collider* hit : engine::Physics::OverlapSphere(at, explosionRange, kHeroLayerMask)) {
        (void)hit;
        HurtHero(enemyType, damage, 1);
    }
    if (myCollider) myCollider->SetEnabled(false);
    SetShown(myParticle, false);
    // 999, the default soundType, means no sound.
    if (soundType != 999) PlayBulletDestroy(soundType);
    StartCoroutine(CleanUp());
    SetShown(warningCircle, false);
}

engine::Routine Bomb::CleanUp() {
    // For a boss, an effect holding a remain is left to the remain's timer. For a normal enemy,
    // type 0 has its effect destroyed with the bomb after one second, and other types leave theirs
    // in place.
    if (enemyType != 0) {
        engine::GameObject* effect = container.get();
        if (effect && !effect->GetComponentInChildren<BombRemain>(true))
            engine::Destroy(effect, kBossEffectLifetime);
        engine::Destroy(gameObject(), 1.5f);
        co_return;
    }
    co_await engine::WaitForSeconds{1.0f};
    if (type == 0 && container) engine::Destroy(container.get());
    engine::Destroy(gameObject());
}

void Bomb::ExplosionDelay() {
    // Blocks touches and the landing during the delay. Explosion does not test the flag itself, so
    // the delayed call still goes through.
    onCollisionFlag = false;
    if (myCollider) myCollider->SetEnabled(false);
    SetShown(myParticle, false);
    StartCoroutine(DelayedExplosion());
}

engine::Routine Bomb::DelayedExplosion() {
    co_await engine::WaitForSeconds{0.25f};
    // The blast uses the position at this moment, so a bomb still in flight explodes where it has
    // got to.
    Explosion();
}

void Bomb::StartCatapultBullet(engine::Transform* arm) {
    catapult = arm;
    StartCoroutine(CatapultHold());
}

engine::Routine Bomb::CatapultHold() {
    while (!shootBomb) {
        engine::Transform* arm = catapult.get();
        // An arm that is gone drops the bomb where it is; it still ends by its limits.
        if (arm) transform()->SetPosition(arm->position());
        // The hold and the flight share one limits_ object.
        if (limits_.Passed(transform()->position(), engine::Time::deltaTime())) {
            engine::Destroy(gameObject());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
