/*
 * Moves a child in one of two ways at each physics step: straight along its facing, or toward its
 * parent once ReturnParent has set the flag. Arrival at the parent and a touch of the hero both go
 * through End, which stops it and leaves the object for one more second. If the parent disappears,
 * even during the return, the child goes back to straight flight on its last facing.
 */
#include "game/enemies/projectiles/dragon_boss_return_bullet_child.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dragon_projectile.h"
#include "game/hero/player_status.h"

namespace {
// A child whose parent is gone can never be called back: it flies on this long at most.
constexpr float kOrphanLimit = 10.0f;
}  // namespace

void DragonBossReturnBulletChild::Init(const engine::Vector3& _dir, int32_t dmg) {
    damage = dmg;
    dir = _dir;
    dragon_projectile::Face(*this, dir);
}

void DragonBossReturnBulletChild::End() {
    ended_ = true;
    isStop = true;
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    enemy_projectile::SetShown(shadow, false);
    enemy_projectile::SetShown(bulletEffect, false);
    engine::Destroy(gameObject(), 1.0f);
}

void DragonBossReturnBulletChild::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // Comes before the stop test, so a stopped or ended child is removed too.
    if (enemy_projectile::StageMovesToNextRoom()) {
        engine::Destroy(gameObject());
        return;
    }
    if (isStop || ended_) return;
    engine::GameObject* parent = parentBullet.get();
    if (isReturnParent && parent) {
        const engine::Vector3 at = transform()->position();
        const engine::Vector3 target = parent->transform()->position();
        if (engine::Vector3::Distance(at, target) <= kArrival) {
            End();
            return;
        }
        // Aimed anew at each step because the parent itself keeps drifting.
        dir = dragon_projectile::Unit(target - at);
        dragon_projectile::Face(*this, dir);
        const float step = kBackSpeed * dt;
        const float left = engine::Vector3::Distance(at, target);
        // The step is capped at the distance left, so the child cannot fly past its parent and
        // swing back: at a step of 0.02 s it could move 0.3, but with 0.28 left it moves 0.28.
        dragon_projectile::Move(*this, myRigidbody, dir * (step < left ? step : left));
    } else {
        dragon_projectile::Move(*this, myRigidbody, transform()->forward() * (speed * kOutSpeed * dt));
        if (!parent) {
            // Counts from the loss of the parent, not from launch.
            orphanTime_ += dt;
            if (orphanTime_ > kOrphanLimit) {
                engine::Destroy(gameObject());
                return;
            }
        }
    }
    dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
}

void DragonBossReturnBulletChild::OnTriggerEnter(engine::Collider& other) {
    if (ended_ || !other.CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance) {
        hero->Damaged(enemyType, damage, attackType, true, isSlowBullet, false);
        if (hitEffect)
            hitEffect->transform()->SetPosition(hero->transform()->position() + engine::Vector3(0, 1, 0));
    }
    enemy_projectile::SetShown(hitEffect, true);
    dragon_projectile::PlayBulletSound(soundType);
    End();
}
