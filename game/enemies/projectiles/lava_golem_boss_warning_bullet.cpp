/*
 * Drives a falling rock through three phases: the drop, a rest on the ground, and an aimed shot.
 * FixedUpdate runs the first two, using endDrop and calcTime, and isFire hands over to the Shot
 * coroutine once. Shot then passes direction, damage and speed to the child bullet, which calls
 * DestoryParent at its contact.
 */
#include "game/enemies/projectiles/lava_golem_boss_warning_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/flat_aim.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_child_bullet.h"

using namespace enemy_projectile;

void LavaGolemBossWarningBullet::Init(int32_t dmg) {
    bulletDamage = dmg;
    SetShown(warningMark, true);
}

void LavaGolemBossWarningBullet::DestoryParent() {
    PlayBulletDestroy(5);
    engine::Destroy(gameObject(), 1.0f);
}

void LavaGolemBossWarningBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // A rock that never comes down (one not facing its fall) goes by the safety limits.
    if (StageMovesToNextRoom() || limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        // Destruction has been requested, so the step ends here before it can land the rock or
        // start a shot.
        return;
    }
    if (!endDrop) {
        engine::GameObject* rock = bulletContainer.get();
        if (!rock) return;
        engine::Transform* t = rock->transform();
        // The rock covers 100 units per second along its own facing, which is 2 units in a 0.02 s
        // step.
        t->SetPosition(t->position() + t->forward() * (100.0f * dt));
        const engine::Vector3 at = t->position();
        if (at.y < 1.0f) {
            SetShown(warningMark, false);
            endDrop = true;
            // A step can overshoot: falling straight down from height 2.5, the rock reaches 0.5
            // and is set back to 1.
            t->SetPosition(engine::Vector3(at.x, 1.0f, at.z));
            PlayEnemyAttack(7);
        }
        return;
    }
    calcTime += dt;
    // calcTime keeps growing after the shot, so isFire is what stops a new Shot from starting on
    // each later step.
    if (calcTime > 1.0f && !isFire) {
        isFire = true;
        StartCoroutine(Shot());
    }
}

engine::Routine LavaGolemBossWarningBullet::Shot() {
    // The aim is fixed before the half-second telegraph, so the shot follows the shown line even
    // if the hero has left it.
    moveDir = FlatUnitToHero(transform()->position());
    if (TrailMaker* trail = warningEffect.get()) {
        trail->gameObject()->SetActive(true);
        trail->InitTrail(moveDir, engine::Vector3::zero, 1);
    }
    co_await engine::WaitForSeconds{0.5f};
    // The reference is fetched again because the trail may have gone during the wait.
    if (TrailMaker* trail = warningEffect.get()) trail->gameObject()->SetActive(false);
    SetShown(bulletContainer, false);
    if (LavaGolemBossWarningChildBullet* shot = tempBullet.get()) {
        shot->gameObject()->SetActive(true);
        shot->UpdateDir(moveDir);
        shot->damage = bulletDamage;
        shot->enemyType = 1;
        shot->speed = 3.0f;
    }
}
