/*
 * Moves one charge in a straight line along its own forward axis. Init sets facing, damage and
 * delay. FixedUpdate then keeps a single clock, calcTime, that holds the charge still, releases it
 * and at last removes it. Contacts go straight to HurtHero with the damage stored by Init.
 */
#include "game/enemies/raid/tiger_boss_afterimage_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/foundation/sound/sound_manager.h"

void TigerBossAfterimageBullet::Init(const engine::Vector3& direction, int32_t dmg, float delay) {
    engine::Transform* t = transform();
    // A direction of zero length gives LookAt nothing to face, so the present facing stays.
    if (direction.magnitude() > 0.00001f) t->LookAt(t->position() + direction);
    dir = t->forward();
    damage = dmg;
    enemy_projectile::SetShown(warningLine, true);
    attackDelay = delay + 0.5f;
    isStop = true;
}

void TigerBossAfterimageBullet::FixedUpdate() {
    if (ended_) return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        // At speed 1 and a fixed step of 0.02 s this is 1.5 units per step.
        const engine::Vector3 step = t->forward() * (speed * 75.0f * dt);
        if (engine::Rigidbody* body = myRigidbody.get())
            body->MovePosition(body->position() + step);
        else
            t->SetPosition(t->position() + step);
    }
    calcTime += dt;
    if (!canAttack && calcTime > attackDelay) {
        canAttack = true;
        enemy_projectile::SetShown(warningLine, false);
        isStop = false;
        if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossBullet2(1);
    }
    // The clock also counts the wait: a delay of 0.7 releases the charge after 1.2 s and leaves
    // about 1.8 s of run.
    if (calcTime > destoryTime || enemy_projectile::StageMovesToNextRoom()) {
        ended_ = true;
        engine::Destroy(gameObject());
    }
}

void TigerBossAfterimageBullet::OnTriggerEnter(engine::Collider& other) {
    if (ended_ || !other.gameObject()->CompareTag("Player")) return;
    enemy_projectile::HurtHero(1, damage, 1);
}
