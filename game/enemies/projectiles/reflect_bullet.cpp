/*
 * Turns the bullet along stored directions at walls and cover, and removes it when none is left or
 * the hero is hit.
 */
#include "game/enemies/projectiles/reflect_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"

using namespace enemy_projectile;

// Depends on reflectCount, so the count must be set first. With 2, the first bounce lowers it to 1
// and takes reflectDir[1], the second takes reflectDir[0], and a third contact removes the bullet.
void ReflectBullet::SetReflectDir(const engine::Vector3& dir1, const engine::Vector3& dir2) {
    if (reflectCount == 1) {
        reflectDir[0] = dir1;
    } else if (reflectCount == 2) {
        reflectDir[1] = dir1;
        reflectDir[0] = dir2;
    }
}

void ReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    if (removed_ || !other) return;
    if (other->CompareTag("Wall") || other->CompareTag("Obstacle")) {
        if (reflectCount > 0) {
            --reflectCount;
            UpdateDir(reflectDir[static_cast<size_t>(reflectCount)]);
        } else {
            removed_ = true;
            engine::Destroy(gameObject());
        }
    } else if (other->CompareTag("Player")) {
        HurtHero(enemyType, damage, 1);
        removed_ = true;
        engine::Destroy(gameObject());
    }
}
