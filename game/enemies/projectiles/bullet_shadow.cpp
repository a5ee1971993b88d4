/*
 * Copies the followed object's x and z in LateUpdate; with nothing to follow, the shadow stays
 * put.
 */
#include "game/enemies/projectiles/bullet_shadow.h"

#include "engine/core/transform.h"

void BulletShadow::LateUpdate() {
    const engine::Transform* followed = bullet.get();
    if (!followed) return;
    const engine::Vector3 at = followed->position();
    desPos = engine::Vector3(at.x, 0.01f, at.z);
    transform()->SetPosition(desPos);
}
