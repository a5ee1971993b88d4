/*
 * InitBullet sets direction, damage and speed, FixedUpdate flies the bullet and checks the reasons
 * to remove it, and OnTriggerEnter handles the first contact. isStop halts the flight, while
 * contacted_ blocks further contacts and switches off the bounds check, leaving the removal to the
 * contact's own delay.
 */
#include "game/enemies/projectiles/dragon_boss_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/trail_renderer.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/hero/player_status.h"

float DragonBossBullet::SpeedFactor(int32_t code) {
    if (code == 1) return 1.0f;
    if (code == 2) return 1.5f;
    return 2.0f;
}

void DragonBossBullet::InitBullet(int32_t dmg, const engine::Vector3& _dir, int32_t _speed) {
    // The direction is not normalized, so its length scales the speed.
    dir = _dir;
    damage = dmg;
    speed = SpeedFactor(_speed);
    dragon_projectile::Face(*this, dir);
}

void DragonBossBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // 1. Flight.
    if (!isStop) {
        // Moves along dir, not along the facing. Speed code 2 gives 1.5 * 10 = 15 units per
        // second, or 0.3 units in a step of 0.02 s.
        dragon_projectile::Move(*this, myRigidbody, dir * (speed * 10.0f * dt));
        dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
        // Adds 0.5 units per second at each physics step: from code 1, 20 steps double the speed.
        if (isChangeSpeedBullet) speed += 0.05f;
    }
    // 2. The lifetime, only for bullets that have one.
    if (isOnlyPlayer) {
        // Keeps counting after a contact too, so the lifetime can end the bullet before its hit
        // effect is over.
        calcTime += dt;
        if (calcTime > destoryTime) {
            engine::Destroy(gameObject());
            return;
        }
    }
    // 3. The move to the next room, and the arena's bounds for a bullet that met nothing.
    if (enemy_projectile::StageMovesToNextRoom() || (!contacted_ && bounds_.Left(transform()->position())))
        engine::Destroy(gameObject());
}

void DragonBossBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted_) return;
    contacted_ = true;
    enemy_projectile::SetShown(hitEffect, true);
    if (other.CompareTag("Player")) {
        // Without a hero instance there is no damage, and the hit effect shows where it already
        // is.
        if (PlayerStatus* hero = PlayerStatus::instance) {
            hero->Damaged(enemyType, damage, attackType, true, isSlowBullet, false);
            if (hitEffect)
                hitEffect->transform()->SetPosition(hero->transform()->position() + engine::Vector3(0, 1, 0));
        }
    }
    if (engine::TrailRenderer* trail = myTrailRenderer.get()) trail->SetEnabled(false);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    enemy_projectile::SetShown(shadow, false);
    isStop = true;
    enemy_projectile::SetShown(bulletEffect, false);
    dragon_projectile::PlayBulletSound(soundType);
    // The delay leaves time for the hit effect; type other than 0 gives a delay of 0.
    engine::Destroy(gameObject(), type == 0 ? 1.0f : 0.0f);
}
