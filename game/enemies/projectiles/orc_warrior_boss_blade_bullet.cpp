/*
 * Drives a blade that faces its flattened direction, accelerates and widens on fixed steps, then
 * waits stopped until its delayed removal. Init sets the facing that FixedUpdate moves along.
 */
#include "game/enemies/projectiles/orc_warrior_boss_blade_bullet.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/projectiles/flat_aim.h"

using namespace enemy_projectile;

namespace {
constexpr float kGrowTime = 0.5f;
// Steps of 0.02 s add up to a hair under 0.5 s; the blade stops at its 25th step.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

void OrcWarriorBossBladeBullet::Init(const engine::Vector3& d, int32_t damge) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    FaceAlong(transform(), dir);
    damage = damge;
}

void OrcWarriorBossBladeBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // Tested before isStop, so a room change also removes a blade that has already stopped.
    if (StageMovesToNextRoom() || limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    if (isStop) return;
    // At 0.02 s a step this adds 0.03, so 25 steps take speed from 1 to 1.75, or 35 units per
    // second.
    speed += 1.5f * dt;
    MoveAlongFacing(transform(), myRigidbody.get(), speed * 20.0f * dt);
    if (engine::SphereCollider* sphere = bulletCollider.get())
        sphere->radius = std::clamp(static_cast<float>(sphere->radius) + 5.0f * dt, 0.0f, 3.0f);
    calcTime += dt;
    if (calcTime >= kGrowTime - kTimeSlack) {
        isStop = true;
        engine::Destroy(gameObject(), 0.5f);
    }
}

void OrcWarriorBossBladeBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(1, damage, 1);
}
