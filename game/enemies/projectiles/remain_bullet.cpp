/*
 * Stops the bullet at its first contact of whatever kind and leaves a damaging patch on the ground
 * below. The patch is laid before the removal, since LayPatch reads the bullet's position.
 */
#include "game/enemies/projectiles/remain_bullet.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/bomb_remain.h"

using namespace enemy_projectile;

void RemainBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted) return;
    contacted = true;
    SetShown(hitEffect, true);
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, attackType, isSlowBullet);
        engine::Vector3 hero;
        if (hitEffect && HeroPosition(hero))
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    StopBullet();
    LayPatch();
    RemoveAfterContact();
}

// Without a remainEffect or a BombRemain on it, the bullet still ends as usual.
void RemainBullet::LayPatch() {
    if (!remainEffect) return;
    const engine::Vector3 at = transform()->position();
    engine::GameObject* made = engine::Instantiate(*remainEffect);
    made->transform()->SetPosition(engine::Vector3(at.x, 0.1f, at.z));
    BombRemain* patch = made->GetComponent<BombRemain>();
    if (!patch) return;
    patch->type = 1;
    // A bulletType of 0 gives the small patch: 2 s at three quarters of the size, against 4 s at
    // the template's own scale.
    patch->destoryTime = bulletType == 0 ? 2.0f : 4.0f;
    patch->Init(damage, enemyType);
    if (bulletType == 0) made->transform()->SetLocalScale(engine::Vector3(0.75f, 0.75f, 0.75f));
}
