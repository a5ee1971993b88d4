/*
 * Rolls a flame forward in physics steps until it touches something other than the hero, then
 * turns the same object into a standing fire. isStop divides the two phases: once set, it ends the
 * movement and the flight limits, and keeps the settling from running again. The hero is hurt in
 * both phases, on entering and while staying inside.
 */
#include "game/enemies/projectiles/cerberos_boss_fire_remain_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

using namespace enemy_projectile;

void CerberosBossFireRemainBullet::Init(int32_t type, int32_t dmg, const engine::Vector3& d) {
    (void)type;
    damage = dmg;
    // A direction of almost no length has no heading to look along, so the current rotation is
    // kept.
    if (d.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(d));
    if (shadow) shadow->transform()->SetRotation(engine::Quaternion::identity);
}

void CerberosBossFireRemainBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        // 10 units per second: a step of 0.02 s moves it 0.2 units.
        const engine::Vector3 step = t->forward() * 10.0f * dt;
        if (engine::Rigidbody* body = myRigidbody.get())
            body->MovePosition(body->position() + step);
        else
            t->SetPosition(t->position() + step);
    }
    // A settled flame has its own burning time; the limits end one that rolls on without meeting anything.
    if (StageMovesToNextRoom() || (!isStop && limits_.Passed(t->position(), dt)))
        engine::Destroy(gameObject());
}

void CerberosBossFireRemainBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        HurtHero(1, damage, 1);
    } else if (!isStop) {
        engine::Transform* t = transform();
        t->SetRotation(engine::Quaternion::identity);
        isStop = true;
        SetShown(hitEffect, true);
        SetShown(bulletEffect, false);
        const engine::Vector3 at = t->position();
        t->SetPosition(engine::Vector3(at.x, 0.1f, at.z));
        if (myCollider) myCollider->radius = 2.0f;
        // The burning time is drawn once, because isStop is already set at any later contact.
        engine::Destroy(gameObject(), engine::Random::Range(7.0f, 10.0f));
    }
    PlayBulletDestroy(7);
}

void CerberosBossFireRemainBullet::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(1, damage, 1);
}
