#include "game/enemies/projectiles/lich_king_boss_warning_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/trail_maker.h"

using namespace enemy_projectile;

void LichKingBossWarningBullet::Init(int32_t dmg) {
    bulletDamage = dmg;
    moveDir = engine::Vector3(0.0f, 0.0f, -1.0f);
    if (TempBullet* bullet = tempBullet.get()) bullet->isStop = true;
    StartCoroutine(Strike());
}

engine::Routine LichKingBossWarningBullet::Strike() {
    co_await engine::WaitForSeconds{delay};
    if (TrailMaker* trail = warningEffect.get()) {
        trail->gameObject()->SetActive(true);
        // The destination is the holder's facing taken as a point 25 units out; for an unrotated holder the
        // line, running towards -z, never reaches it and races on until it is hidden.
        trail->InitTrail(moveDir, transform()->forward() * 25.0f, 0);
    }
    co_await engine::WaitForSeconds{0.5f};
    if (TrailMaker* trail = warningEffect.get()) trail->gameObject()->SetActive(false);
    if (TempBullet* bullet = tempBullet.get()) {
        bullet->UpdateDir(moveDir);
        bullet->isStop = false;
        bullet->damage = bulletDamage;
        bullet->enemyType = 1;
        bullet->SetSpeed(2.0f);
    }
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}

void LichKingBossWarningBullet::FixedUpdate() {
    if (StageMovesToNextRoom() || limits_.Passed(transform()->position(), engine::Time::fixedDeltaTime()))
        engine::Destroy(gameObject());
}
