/*
 * Steers from a coroutine while the physics step moves the bullet along its facing; isStop pauses
 * both. The steering steps are counted in steps_ and only when one is really taken, so a pause
 * delays them. A hero contact sets isStop as well and removes the bullet a second later.
 */
#include "game/enemies/projectiles/stop_guided_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/flat_aim.h"

using namespace enemy_projectile;

void StopGuidedBullet::UpdateDir(const engine::Vector3& d) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    FaceAlong(transform(), dir);
}

void StopGuidedBullet::Start() {
    FaceAlong(transform(), dir);
    StartCoroutine(Trace());
}

engine::Routine StopGuidedBullet::Trace() {
    co_await engine::WaitForSeconds{traceDelay};
    // A held bullet keeps its steps for after its release; the lifetime ends the wait in any case.
    while (steps_ < 10) {
        // With a traceDelay of 0.1 s, a hold that begins after 0.35 s finds three steps taken; the
        // other seven follow the release.
        if (!isStop) {
            SteerTowardsHero(dir, transform()->position(), steps_);
            FaceAlong(transform(), dir);
            ++steps_;
        }
        co_await engine::WaitForSeconds{traceDelay};
    }
}

void StopGuidedBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        MoveAlongFacing(t, myRigidbody.get(), speed * 10.0f * dt);
        FollowShadow(shadow, t->position(), shadowPos);
    }
    calcTime += dt;
    // Time spent on hold counts towards the lifetime, so a long hold shortens the flight that is
    // left.
    if (calcTime > destoryTime || StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void StopGuidedBullet::OnTriggerEnter(engine::Collider& other) {
    // Walls are ignored like other tags, so the bullet flies through them and ends at the hero, at
    // the room change or by its lifetime.
    if (hit_ || !other.CompareTag("Player")) return;
    hit_ = true;
    HurtHero(enemyType, damage, attackType);
    engine::Vector3 hero;
    if (hitEffect && HeroPosition(hero))
        hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
    SetShown(hitEffect, true);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    engine::Destroy(gameObject(), 1.0f);
}
