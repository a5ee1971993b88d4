/*
 * Times one warned shot: Strike shows the trail, waits, then wakes and arms the bullet, while
 * FixedUpdate can end the holder early. Init has to set the direction and damage before Strike
 * reads them.
 */
#include "game/enemies/projectiles/temp_warning_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/trail_maker.h"

using namespace enemy_projectile;

void TempWarningBullet::Start() {
    // Copied once, so changing attackDelayTime later does not move a strike already under way.
    attackDelay = attackDelayTime;
    StartCoroutine(Strike());
}

engine::Routine TempWarningBullet::Strike() {
    if (TrailMaker* trail = warningEffect.get()) {
        trail->gameObject()->SetActive(true);
        trail->InitTrail(moveDir, engine::Vector3::zero, 1);
    }
    co_await engine::WaitForSeconds{attackDelay};
    // The trail is looked up again because it may have been destroyed during the wait.
    if (TrailMaker* trail = warningEffect.get()) trail->gameObject()->SetActive(false);
    if (TempBullet* bullet = tempBullet.get()) {
        bullet->gameObject()->SetActive(true);
        bullet->UpdateDir(moveDir);
        bullet->damage = bulletDamage;
        bullet->enemyType = 1;
        bullet->SetSpeed(3.0f);
    }
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}

void TempWarningBullet::FixedUpdate() {
    if (StageMovesToNextRoom() || limits_.Passed(transform()->position(), engine::Time::fixedDeltaTime()))
        engine::Destroy(gameObject());
}
