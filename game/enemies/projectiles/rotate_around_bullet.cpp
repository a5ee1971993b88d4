/*
 * Draws the spiral from two motions: each physics step turns the holder, then pushes the child
 * along its own z axis. Start hands the damage values to the attack volume once, so they must be
 * set before the first frame.
 */
#include "game/enemies/projectiles/rotate_around_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/enemy_attack_collider.h"

using namespace enemy_projectile;

void RotateAroundBullet::Start() {
    calcTime = 0.0f;
    if (EnemyAttackCollider* volume = enemyAttackCollider.get()) volume->Init(damage, enemyType, attackType);
    if (engine::Transform* node = bulletTransform.get()) {
        const float yaw = static_cast<float>(engine::Random::Range(0, 359));
        node->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        // Moves along the yaw just set, so the offset of up to one unit points the way the bullet
        // will drift.
        node->Translate(engine::Vector3(0.0f, 0.0f, engine::Random::Range(0.0f, 1.0f)), engine::Space::Self);
    }
    destroyTime = engine::Random::Range(7.0f, 8.5f);
}

void RotateAroundBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (StageMovesToNextRoom() || limits_.Passed(t->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    // At 150 degrees per second a step of 0.02 s turns the holder by 3 degrees, a full circle in
    // 2.4 s.
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(rotateVec * (dt * rotateSpeed)));
    if (engine::Transform* node = bulletTransform.get())
        node->Translate(engine::Vector3(0.0f, 0.0f, speed * dt), engine::Space::Self);
    calcTime += dt;
    if (calcTime > destroyTime) {
        SetShown(hitEffect, true);
        engine::Destroy(gameObject(), 1.0f);
        // Puts the clock far below destroyTime, so that this branch does not run again during the
        // last second.
        calcTime = -100.0f;
    }
}
