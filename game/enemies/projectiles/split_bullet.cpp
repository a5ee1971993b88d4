/*
 * Flies along its facing until the first solid contact, which settles the outcome: hit_ closes the
 * handler, isStop ends the movement, and the object stays one more second for hitEffect to show.
 * The children's directions come from the contact normal alone, so the angle at which the bullet
 * arrived does not matter. Without a contact, the room change or the limits remove it.
 */
#include "game/enemies/projectiles/split_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/enemies/projectiles/flat_aim.h"
#include "game/enemies/projectiles/split_child_reflect_bullet.h"

using namespace enemy_projectile;

void SplitBullet::UpdateDir(const engine::Vector3& d) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    FaceAlong(transform(), dir);
}

void SplitBullet::Start() {
    // Gives the right facing also when dir was written straight to the field and UpdateDir never
    // ran; movement follows the facing, not dir.
    FaceAlong(transform(), dir);
}

void SplitBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        MoveAlongFacing(t, myRigidbody.get(), speed * 10.0f * dt);
        FollowShadow(shadow, t->position(), shadowPos);
    }
    // Checked while stopped too, so a room change removes the bullet before its last second is
    // over.
    if (StageMovesToNextRoom() || limits_.Passed(t->position(), dt)) engine::Destroy(gameObject());
}

void SplitBullet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    if (hit_ || !other) return;
    hit_ = true;
    SetShown(bulletEffect, false);
    isStop = true;
    SetShown(hitEffect, true);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    if (other->CompareTag("Player")) {
        HurtHero(enemyType, damage, attackType);
        engine::Vector3 hero;
        if (hitEffect && HeroPosition(hero))
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
    } else if (childBulletPrefab) {
        const engine::Vector3 n = collision.GetContact(0).normal;
        const engine::Vector3 at = transform()->position();
        const float angles[2] = {splitAngle, -splitAngle};
        for (float angle : angles) {
            // With a normal of (0,0,1) and splitAngle 45 the two children leave along about
            // (0.71,0,0.71) and (-0.71,0,0.71).
            const engine::Vector3 v = engine::Quaternion::Euler(0.0f, angle, 0.0f) * n;
            // Half a unit along v takes the child away from the surface it would otherwise touch
            // at birth, as v leans outward for angles below 90 degrees.
            engine::GameObject* made =
                engine::Instantiate(*childBulletPrefab, at + v * 0.5f, engine::Quaternion::identity);
            if (SplitChildReflectBullet* child = made->GetComponent<SplitChildReflectBullet>()) {
                child->UpdateDir(v);
                child->SetSpeed(engine::Random::Range(1.0f, 2.0f));
                child->damage = damage;
                child->enemyType = 1;
            }
        }
    }
    PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
