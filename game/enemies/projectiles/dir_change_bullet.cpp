/*
 * Start faces the bullet along its aim and begins ZigZag, which turns it on a timer while
 * FixedUpdate flies it. destroyType decides which contacts count, and Hit does the shared work of
 * stopping the bullet and swapping its effects.
 */
#include "game/enemies/projectiles/dir_change_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

void DirChangeBullet::SetDirAngle(float angle, float time) {
    dir1 = engine::Vector3(0.0f, angle, 0.0f);
    if (time > 0.0f) {
        // Half a leg first, so that the following full legs cross the aim line in their middle.
        dirChangeDelay = time / 2.0f;
        dirChangeDelay2 = time;
    }
}

void DirChangeBullet::Start() {
    Face(dir);
    // A non-zero dirChangeTime replaces the first wait, even one set by SetDirAngle.
    if (dirChangeTime != 0.0f) dirChangeDelay = dirChangeTime;
    if (destroyType == 1) engine::Destroy(gameObject(), 5.0f);
    StartCoroutine(ZigZag());
}

engine::Routine DirChangeBullet::ZigZag() {
    engine::Transform* t = transform();
    // Half a swing off the aim line, after which each turn is a double one. With 40 degrees and
    // dirType 0 the bullet goes to -40, then +80 brings it to +40, then -80 back to -40.
    t->SetEulerAngles(t->eulerAngles() + (dirType != 0 ? dir1 : -dir1));
    co_await engine::WaitForSeconds{dirChangeDelay};
    // Ends with the bullet (its removal stops the sequence); a wait of no time would still step once per
    // frame.
    for (;;) {
        t->SetEulerAngles(t->eulerAngles() + (dirType % 2 == 0 ? dir1 * 2.0f : dir1 * -2.0f));
        ++dirType;
        co_await engine::WaitForSeconds{dirChangeDelay2};
    }
}

void DirChangeBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStop) Fly(dt);
    RemovedByLimits(dt);
}

void DirChangeBullet::Hit() {
    contacted = true;
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    SetShown(bulletEffect, false);
    SetShown(hitEffect, true);
    isStop = true;
    PlayBulletDestroy(soundType);
}

void DirChangeBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted) return;
    if (destroyType == 1) {
        // Other contacts leave contacted unset, so the bullet can still hit the hero afterwards.
        if (!other.CompareTag("Player")) return;
        HurtHero(enemyType, damage, 1);
        Hit();
        engine::Destroy(gameObject(), 1.0f);
    } else if (destroyType == 0) {
        if (other.CompareTag("Player")) HurtHero(enemyType, damage, 1);
        Hit();
        // Stopped on low cover, the bullet stays until the room changes (or its limits end it).
        if (!other.CompareTag("Obstacle")) engine::Destroy(gameObject(), 1.0f);
    }
}
