/*
 * Flies the bullet level along its transform's facing, one move per physics step, and lets
 * collisions decide when that facing changes. Init and the wall contacts both set the heading
 * through UpdateDir, while FixedUpdate only reads the facing. reflectCount is counted down at wall
 * contacts and selects between bouncing, aiming at the hero and ending. Stop sets isStop, which
 * ends both movement and collision handling while the object lingers for its hit effect.
 */
#include "game/enemies/projectiles/hat_guoul_boss_reflect_bullet.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/projectiles/bomb_remain.h"

using namespace enemy_projectile;

void HatGuoulBossReflectBullet::Init(const engine::Vector3& d, int32_t dmg) {
    damage = dmg;
    UpdateDir(d);
}

// Height is dropped so the flight stays level. A near-zero direction gives no usable facing, so
// the old rotation is kept and the bullet flies on as before.
void HatGuoulBossReflectBullet::UpdateDir(const engine::Vector3& d) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    if (dir.sqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void HatGuoulBossReflectBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        // The default speed of 1.2 gives 12 units per second, or 0.24 units in a 0.02 s step.
        const engine::Vector3 step = t->forward() * speed * 10.0f * dt;
        if (engine::Rigidbody* body = myRigidbody.get())
            body->MovePosition(body->position() + step);
        else
            t->SetPosition(t->position() + step);
        if (shadow) {
            const engine::Vector3 at = t->position();
            shadowPos = engine::Vector3(at.x, 0.05f, at.z);
            shadow->transform()->SetPosition(shadowPos);
        }
    }
    if (StageMovesToNextRoom() || limits_.Passed(t->position(), dt)) engine::Destroy(gameObject());
}

void HatGuoulBossReflectBullet::Stop() {
    SetShown(hitEffect, true);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    engine::Destroy(gameObject(), 1.0f);
}

void HatGuoulBossReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (isStop || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Wall")) {
        // Starting from 3, the contacts leave 2, 1, 0 and -1: two bounces, the turn towards the
        // hero, then the end. If no hero position is available at 0, the bullet bounces once more
        // instead.
        --reflectCount;
        engine::Vector3 next = dir;
        engine::Vector3 hero;
        if (reflectCount == 0 && HeroPosition(hero)) {
            const engine::Vector3 at = transform()->position();
            next = hero - engine::Vector3(at.x, 0.0f, at.z);
        } else if (!collision.contacts.empty()) {
            const engine::Vector3 n = collision.contacts[0].normal;
            // Mirrors dir about the wall: heading (1, 0, 0) against normal (-1, 0, 0) has dot -1
            // and becomes (-1, 0, 0).
            next = dir - n * (2.0f * engine::Vector3::Dot(dir, n));
        }
        UpdateDir(next.normalized());
        if (reflectCount == -1) {
            Stop();
            PlayBulletDestroy(soundType);
        }
    } else if (collision.gameObject->CompareTag("Player")) {
        HurtHero(1, damage, 1);
        // Stop only schedules the removal, so the transform can still be read below to place the
        // remain.
        Stop();
        if (remainBullet) {
            const engine::Vector3 at = transform()->position();
            engine::GameObject* made = engine::Instantiate(*remainBullet);
            made->transform()->SetPosition(engine::Vector3(at.x, 0.1f, at.z));
            if (BombRemain* remain = made->GetComponent<BombRemain>()) remain->Init(damage, 1);
        }
        PlayBulletDestroy(soundType);
    }
}
