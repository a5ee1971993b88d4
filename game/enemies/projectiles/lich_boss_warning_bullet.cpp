/*
 * Times a hovering missile from its first facing to the release of its bullet. Start turns the
 * missile and launches Strike, which aims again, shows the trail and hands the direction and
 * damage to the bullet. FixedUpdate separately watches for the end of the object.
 */
#include "game/enemies/projectiles/lich_boss_warning_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/flat_aim.h"

using namespace enemy_projectile;

void LichBossWarningBullet::Start() {
    moveDir = FlatUnitToHero(transform()->position());
    // This aim only turns the visible missile; Strike replaces moveDir after the hover.
    if (engine::GameObject* missile = bulletContainer.get()) FaceAlong(missile->transform(), moveDir);
    StartCoroutine(Strike());
}

engine::Routine LichBossWarningBullet::Strike() {
    const float hover = engine::Random::Range(0.5f, 2.0f);
    co_await engine::WaitForSeconds{hover};
    // The direction is taken before the telegraph and reused for the bullet, so the trail and the
    // shot share one line.
    moveDir = FlatUnitToHero(transform()->position());
    if (TrailMaker* trail = warningEffect.get()) {
        trail->gameObject()->SetActive(true);
        trail->InitTrail(moveDir, engine::Vector3::zero, 1);
    }
    co_await engine::WaitForSeconds{0.5f};
    if (TrailMaker* trail = warningEffect.get()) trail->gameObject()->SetActive(false);
    SetShown(bulletContainer, false);
    if (TempBullet* bullet = tempBullet.get()) {
        bullet->gameObject()->SetActive(true);
        bullet->UpdateDir(moveDir);
        bullet->damage = bulletDamage;
        bullet->enemyType = 1;
        bullet->SetSpeed(3.0f);
    }
    PlayEnemyMove(15);
}

void LichBossWarningBullet::FixedUpdate() {
    // Strike does not destroy the holder when it finishes, so its removal rests on this check.
    if (StageMovesToNextRoom() || limits_.Passed(transform()->position(), engine::Time::fixedDeltaTime()))
        engine::Destroy(gameObject());
}
