/*
 * Keeps the spear still while a warning shows, then releases it downwards. Start freezes the spear
 * before Fall begins, and Fall owns the timing up to the removal of this holder.
 */
#include "game/enemies/projectiles/ice_spear_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void IceSpearBullet::Start() {
    if (tempBullet) tempBullet->isStop = true;
    StartCoroutine(Fall());
}

engine::Routine IceSpearBullet::Fall() {
    SetShown(warningMark, true);
    co_await engine::WaitForSeconds{0.3f};
    if (TempBullet* spear = tempBullet.get()) {
        spear->gameObject()->SetActive(true);
        // Forward is passed as the up hint because the usual world up is parallel to a
        // straight-down facing and would leave the roll undefined.
        spear->transform()->SetRotation(
            engine::Quaternion::LookRotation(engine::Vector3::down, engine::Vector3::forward));
        spear->isStop = false;
        spear->damage = damage;
        spear->enemyType = 1;
        spear->SetSpeed(10.0f);
        spear->isSlowBullet = true;
    }
    SetShown(warningMark, false);
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}
