/*
 * Flies a bullet out along its facing and later steers it home to its owner. Init sets the course
 * and starts the timer that raises isReturn; from then on FixedUpdate turns the bullet before each
 * move. Finish ends the flight but leaves the object for a second to show its hit effect.
 */
#include "game/enemies/projectiles/penetrate_return_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/projectiles/flat_aim.h"

using namespace enemy_projectile;

void PenetrateReturnBullet::Init(EnemyStatus* owner, int32_t dmg, int32_t kind, float value,
                                 const engine::Vector3& d) {
    parent = owner;
    damage = dmg;
    enemyType = kind;
    speed = value;
    FaceAlong(transform(), d);
    StartCoroutine(ReturnTimer());
}

engine::Routine PenetrateReturnBullet::ReturnTimer() {
    co_await engine::WaitForSeconds{1.5f};
    isReturn = true;
}

void PenetrateReturnBullet::Finish() {
    finished_ = true;
    SetShown(hitEffect, true);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    SetShown(bulletEffect, false);
    isStop = true;
    engine::Destroy(gameObject(), 1.0f);
}

void PenetrateReturnBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    // Comes before the finished_ test, so a room change removes the bullet even during its hit
    // display.
    if (StageMovesToNextRoom() || limits_.Passed(t->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    if (finished_) return;
    const EnemyStatus* owner = parent.get();
    if (!owner || !owner->living) {
        Finish();
        return;
    }
    if (isStop) return;
    const float step = speed * 10.0f * dt;
    if (isReturn) {
        const engine::Vector3 at = t->position();
        const engine::Vector3 home = owner->transform()->position();
        // Heights are dropped, so an owner standing lower or higher can still be reached.
        calcVec = engine::Vector3(at.x, 0.0f, at.z);
        calcVec2 = engine::Vector3(home.x, 0.0f, home.z);
        const float gap = engine::Vector3::Distance(calcVec, calcVec2);
        // With speed 2 and a 0.02 s step the bullet covers 0.4 units, so a gap of 0.3 ends the
        // flight here instead of being overshot.
        if (gap <= 0.2f || gap <= step) {
            Finish();
            PlayBulletDestroy(15);
            return;
        }
        moveDir = (calcVec2 - calcVec).normalized();
        FaceAlong(t, moveDir);
    }
    MoveAlongFacing(t, myRigidbody.get(), step);
    FollowShadow(shadow, t->position(), shadowPos);
}

void PenetrateReturnBullet::OnTriggerEnter(engine::Collider& other) {
    if (!finished_ && other.CompareTag("Player")) HurtHero(enemyType, damage, attackType);
}
