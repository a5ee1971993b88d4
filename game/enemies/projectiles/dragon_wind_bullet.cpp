/*
 * Flies a bullet whose path is shaped by its facing alone: the coroutine started in Init only
 * turns the transform, and each physics step then moves the bullet along whatever way it faces.
 * Touching the hero deals damage but does not end the flight.
 */
#include "game/enemies/projectiles/dragon_wind_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dragon_projectile.h"
#include "game/hero/player_status.h"

void DragonWindBullet::Init(int32_t dmg, int32_t type) {
    damage = dmg;
    dirType = type;
    dir = engine::Vector3(0.0f, 0.0f, -1.0f);
    dragon_projectile::Face(*this, dir);
    // A second Init must stop the running zigzag first, or two coroutines would both turn the same
    // transform.
    if (zigzag_) StopCoroutine(zigzag_);
    zigzag_ = StartCoroutine(ZigzagCoroutine());
}

void DragonWindBullet::Turn(const engine::Vector3& by) {
    engine::Transform* t = transform();
    t->SetEulerAngles(t->eulerAngles() + by);
}

engine::Routine DragonWindBullet::ZigzagCoroutine() {
    // The first turn, to the side of the type.
    Turn(dirType == 0 ? -dir1 : dir1);
    tempDelay = engine::Random::Range(0.5f, 2.0f);
    co_await engine::WaitForSeconds{tempDelay};
    for (;;) {
        // An 80-degree swing to the other side.
        Turn(dirType % 2 == 0 ? dir1 * 2.0f : dir1 * -2.0f);
        // The parity of dirType picks the side: type 0 starts at -40 degrees, swings by +80 to
        // +40, then by -80 back to -40.
        ++dirType;
        ++swings;
        const float wait = engine::Random::Range(tempDelay - 0.25f, tempDelay + 0.25f);
        co_await engine::WaitForSeconds{wait};
    }
}

void DragonWindBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStop) {
        dragon_projectile::Move(*this, myRigidbody, transform()->forward() * (speed * 7.0f * dt));
        dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
    }
    // Lifetime counts even while isStop holds the bullet still.
    calcTime += dt;
    if (calcTime > destoryTime || enemy_projectile::StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void DragonWindBullet::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance) hero->Damaged(1, damage, 1, true, false, false);
}
