/*
 * Lowers the rock a little each physics step until a trigger contact with the hero or the ground,
 * then shows the hit and removes the object 1.5 s later. hit_ lets just the first such contact
 * count, so a rock that meets both either hurts or splits, but does not do both. The two outcomes
 * share the shutdown at the end of the handler.
 */
#include "game/enemies/projectiles/split_sky_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/projectiles/flat_aim.h"

using namespace enemy_projectile;

void SplitSkyBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        // At 70 units per second a step of 0.02 s drops the rock by 1.4 units.
        const engine::Vector3 step(0.0f, -speed * dt, 0.0f);
        if (engine::Rigidbody* body = myRigidbody.get())
            body->MovePosition(body->position() + step);
        else
            t->SetPosition(t->position() + step);
        FollowShadow(shadow, t->position(), shadowPos);
    }
    if (StageMovesToNextRoom() || limits_.Passed(t->position(), dt)) engine::Destroy(gameObject());
}

void SplitSkyBullet::OnTriggerEnter(engine::Collider& other) {
    const bool hero = other.CompareTag("Player");
    // Other tags return before hit_ is set, so something touched on the way down does not use up
    // the contact.
    if (hit_ || (!hero && !other.CompareTag("Ground"))) return;
    hit_ = true;
    SetShown(hitEffect, true);
    if (hero) {
        HurtHero(enemyType, damage, 1);
        engine::Vector3 at;
        if (hitEffect && HeroPosition(at)) hitEffect->transform()->SetPosition(at + engine::Vector3(0, 1, 0));
    } else {
        if (type == 1 && bulletPrefab) {
            const engine::Vector3 at = transform()->position();
            for (int32_t i = 0; i < 2; ++i) {
                // Both values come from a square, so after normalizing, diagonal directions turn
                // up somewhat more often than those along the axes.
                const float r1 = engine::Random::Range(-1.0f, 1.0f);
                const float r2 = engine::Random::Range(-1.0f, 1.0f);
                // The fixed height of 0.75 replaces the rock's own, which depends on how deep its
                // last step took it.
                engine::GameObject* made = engine::Instantiate(
                    *bulletPrefab, engine::Vector3(at.x, 0.75f, at.z), engine::Quaternion::identity);
                if (TempBullet* child = made->GetComponent<TempBullet>()) {
                    child->UpdateDir(engine::Vector3(r1, 0.0f, r2).normalized());
                    child->damage = damage;
                    child->enemyType = enemyType;
                    child->SetSpeed(0.7f);
                }
            }
        }
        // This position is relative to the effect's parent, whereas the hero branch places the
        // effect in world space.
        if (hitEffect) hitEffect->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
    }
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.5f);
}
