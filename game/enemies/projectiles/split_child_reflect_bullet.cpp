/*
 * Gives a straight bullet a budget of bounces: a wall or obstacle contact spends one from
 * reflectCount and mirrors dir, and with none left Finish shuts the bullet down. Contacts with
 * other tags, the hero's aside, change nothing.
 */
#include "game/enemies/projectiles/split_child_reflect_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

using namespace enemy_projectile;

// Fills the array from the back, so that slot reflectCount - 1 holds the direction for the next
// bounce; counts other than 1 and 2 store nothing.
void SplitChildReflectBullet::SetReflectDir(const engine::Vector3& dir1, const engine::Vector3& dir2) {
    if (reflectCount == 1) {
        reflectDir[0] = dir1;
    } else if (reflectCount == 2) {
        reflectDir[1] = dir1;
        reflectDir[0] = dir2;
    }
}

void SplitChildReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    if (finished_ || !other) return;
    if (other->CompareTag("Wall") || other->CompareTag("Obstacle")) {
        if (reflectCount > 0) {
            --reflectCount;
            const engine::Vector3 d = dir;
            const engine::Vector3 n = collision.GetContact(0).normal;
            // Turns round the part of d along the normal: d (0.6,0,-0.8) against n (0,0,1) has the
            // dot product -0.8 and leaves as (0.6,0,0.8).
            UpdateDir((d - n * (2.0f * engine::Vector3::Dot(d, n))).normalized());
        } else {
            Finish();
        }
    } else if (other->CompareTag("Player")) {
        HurtHero(enemyType, damage, 1);
        Finish();
    }
}

void SplitChildReflectBullet::Finish() {
    finished_ = true;
    SetShown(bulletEffect, false);
    isStop = true;
    SetShown(hitEffect, true);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    if (soundType != 99) PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
