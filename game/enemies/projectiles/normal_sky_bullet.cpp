/*
 * Holds a bullet still above its mark, then lets it drop once the warning delay is over. Start
 * stops the bullet and starts Drop, which hands over damage and enemyType only at the release, so
 * Init has until then to set them.
 */
#include "game/enemies/projectiles/normal_sky_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void NormalSkyBullet::Start() {
    if (TempBullet* bullet = tempBullet.get()) bullet->isStop = true;
    tempDelay = warningDelayTime == 0.0f ? 0.75f : warningDelayTime;
    StartCoroutine(Drop());
}

engine::Routine NormalSkyBullet::Drop() {
    SetShown(warningMark, true);
    co_await engine::WaitForSeconds{tempDelay};
    if (TempBullet* bullet = tempBullet.get()) {
        bullet->gameObject()->SetActive(true);
        bullet->transform()->SetRotation(
            engine::Quaternion::LookRotation(engine::Vector3::down, engine::Vector3::forward));
        bullet->isStop = false;
        bullet->damage = damage;
        bullet->enemyType = enemyType;
        bullet->SetSpeed(10.0f);
    }
    SetShown(warningMark, false);
    // Counted from the release: with type 0 and the default delay the holder lasts 0.75 + 2 = 2.75
    // s.
    const float linger = type == 0 ? 2.0f : 5.0f;
    co_await engine::WaitForSeconds{linger};
    engine::Destroy(gameObject());
}
