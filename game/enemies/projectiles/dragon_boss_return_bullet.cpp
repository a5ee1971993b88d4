/*
 * Drives the bullet's whole life from one clock, calcTime, which keeps running even when isStop
 * halts the movement. Passing spawnTime scatters the children, and passing a later mark recalls
 * those still alive; canSpawnChild and isReturnChild each change once, so neither step repeats.
 * The children steer back to this object, so it has to outlive the recall, which by default comes
 * at about 5 s at the latest.
 */
#include "game/enemies/projectiles/dragon_boss_return_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dragon_boss_return_bullet_child.h"
#include "game/enemies/projectiles/dragon_projectile.h"
#include "game/hero/player_status.h"

engine::Vector3 DragonBossReturnBullet::ChildDirection(float x, float z) {
    const engine::Vector3 d = dragon_projectile::Unit(engine::Vector3(x, 0.0f, z));
    // The fallback is world -z, whatever way the bullet faces.
    return d.sqrMagnitude() > 0.0f ? d : engine::Vector3(0.0f, 0.0f, -1.0f);
}

void DragonBossReturnBullet::Init(const engine::Vector3& _dir, int32_t dmg) {
    damage = dmg;
    dir = engine::Vector3(_dir.x, 0.0f, _dir.z);
    dragon_projectile::Face(*this, dir);
    spawnTime = engine::Random::Range(0.5f, 1.5f);
}

void DragonBossReturnBullet::SpawnChildren() {
    // Cleared before the prefab check, so a missing prefab is not tried again at each step; the
    // recall then finds an empty list.
    canSpawnChild = false;
    if (!childBulletPrefab) return;
    const engine::Vector3 at = transform()->position();
    for (int32_t i = 0; i < kChildren; ++i) {
        const float x = engine::Random::Range(-2.0f, 2.0f);
        const float z = engine::Random::Range(-2.0f, 2.0f);
        engine::GameObject* made = engine::Instantiate(*childBulletPrefab, at, engine::Quaternion::identity);
        tempChildBullet = made ? made->GetComponent<DragonBossReturnBulletChild>() : nullptr;
        if (!tempChildBullet) continue;
        tempChildBullet->Init(ChildDirection(x, z), damage);
        // Gives the child its target for the way back; without it the child counts as an orphan
        // and times out.
        tempChildBullet->parentBullet = gameObject();
        childBullets.push_back(tempChildBullet);
    }
}

void DragonBossReturnBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (enemy_projectile::StageMovesToNextRoom()) {
        engine::Destroy(gameObject());
        return;
    }
    if (!isStop) {
        dragon_projectile::Move(*this, myRigidbody, transform()->forward() * (speed * 3.0f * dt));
        dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
    }
    calcTime += dt;
    if (canSpawnChild && calcTime > spawnTime) SpawnChildren();
    // With spawnTime 1.2 the recall comes at the first step past 4.7 s.
    if (!canSpawnChild && !isReturnChild && calcTime > spawnTime + kRecallAfter) {
        isReturnChild = true;
        // A child that hit the hero may already be destroyed, so each reference is checked.
        for (const engine::Ref<DragonBossReturnBulletChild>& child : childBullets)
            if (DragonBossReturnBulletChild* c = child.get()) c->ReturnParent();
    }
    if (calcTime > destoryTime) engine::Destroy(gameObject());
}

void DragonBossReturnBullet::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(enemyType, damage, attackType, true, false, false);
}
