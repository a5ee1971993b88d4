/*
 * Plays the whole eruption as one coroutine started by Init: warning, wait, a single hit test,
 * then removal a second later.
 */
#include "game/enemies/projectiles/eruption_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void EruptionBullet::Init(int32_t dmg, int32_t kind, float range, float delay) {
    damage = dmg;
    enemyType = kind;
    eruptionRange = range;
    eruptionDelay = delay;
    StartCoroutine(Erupt());
}

engine::Routine EruptionBullet::Erupt() {
    SetShown(warningMark, true);
    co_await engine::WaitForSeconds{eruptionDelay};
    SetShown(warningMark, false);
    SetShown(bulletEffect, true);
    engine::Vector3 hero;
    // Distance is measured only at this moment, so a hero who walked out during the delay is
    // spared.
    if (HeroPosition(hero) && engine::Vector3::Distance(transform()->position(), hero) <= eruptionRange)
        HurtHero(enemyType, damage, 1);
    // A soundType of 99 means silence.
    if (soundType != 99) PlayBulletDestroy(soundType);
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}
