/*
 * Moves a shot along its facing until its first contact with the hero or a wall, then hides it and
 * passes the removal on to its rock. UpdateDir sets the facing that FixedUpdate flies along, and
 * isStop ends the flight.
 */
#include "game/enemies/projectiles/lava_golem_boss_warning_child_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/flat_aim.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_bullet.h"

using namespace enemy_projectile;

void LavaGolemBossWarningChildBullet::UpdateDir(const engine::Vector3& d) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    FaceAlong(transform(), dir);
}

void LavaGolemBossWarningChildBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStop) {
        MoveAlongFacing(transform(), myRigidbody.get(), speed * 10.0f * dt);
        FollowShadow(shadow, transform()->position(), shadowPos);
    }
    // The limits keep counting after a contact, so a shot without a parent still gets removed.
    if (limits_.Passed(transform()->position(), dt)) engine::Destroy(gameObject());
}

void LavaGolemBossWarningChildBullet::OnTriggerEnter(engine::Collider& other) {
    const bool hero = other.CompareTag("Player");
    if (hit_ || (!hero && !other.CompareTag("Wall"))) return;
    // Set before any effect, so touching the hero and a wall together counts as one contact,
    // whichever comes first.
    hit_ = true;
    if (hero) HurtHero(enemyType, damage, attackType, isSlowBullet);
    SetShown(hitEffect, true);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    // The shot does not destroy itself here; the rock plays the sound and schedules its own
    // removal.
    if (LavaGolemBossWarningBullet* rock = parent.get()) rock->DestoryParent();
}
