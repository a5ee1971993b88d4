/*
 * Splits a homing shot between two loops: the coroutine started by Init rewrites dir and the
 * facing, and the physics step moves the bullet along that facing while it counts the lifetime. A
 * contact only sets isStop, which ends the movement but neither the steering nor the clock.
 */
#include "game/enemies/projectiles/remain_guided_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/flat_aim.h"

using namespace enemy_projectile;

void RemainGuidedBullet::Init(const engine::Vector3& d, int32_t dmg, float value) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    FaceAlong(transform(), dir);
    damage = dmg;
    speed = value;
    StartCoroutine(Trace());
}

engine::Routine RemainGuidedBullet::Trace() {
    co_await engine::WaitForSeconds{traceDelay};
    for (int32_t n = 0; n < 10; ++n) {
        SteerTowardsHero(dir, transform()->position(), n);
        FaceAlong(transform(), dir);
        co_await engine::WaitForSeconds{traceDelay};
    }
}

void RemainGuidedBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        // speed is a tenth of the units per second: at 1, a step of 0.02 s covers 0.2 units.
        MoveAlongFacing(t, myRigidbody.get(), speed * 10.0f * dt);
        FollowShadow(shadow, t->position(), shadowPos);
    }
    calcTime += dt;
    if (calcTime > destoryTime || StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void RemainGuidedBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        isStop = true;
        HurtHero(1, damage, 1);
    } else if (other.CompareTag("Wall")) {
        isStop = true;
    }
}
