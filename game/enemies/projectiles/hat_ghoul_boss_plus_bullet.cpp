/*
 * Throws a bomb along a computed arc and makes its landing spot briefly harmful. InitBomb records
 * both ends and starts Strike, which runs the warning, the flight, the impact and the clean-up in
 * order. The damage itself is dealt in OnTriggerEnter, so Strike controls it by switching the
 * colliders on and off.
 */
#include "game/enemies/projectiles/hat_ghoul_boss_plus_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/bomb_arc.h"

using namespace enemy_projectile;

void HatGhoulBossPlusBullet::InitBomb(const engine::Vector3& end, int32_t dmg) {
    damage = dmg;
    startPos = transform()->position();
    endPos = end;
    // The random yaw is kept because the flight turns the object towards its target, and the
    // impact puts this yaw back.
    rotateY = engine::Random::Range(0.0f, 360.0f);
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, rotateY, 0.0f));
    StartCoroutine(Strike());
}

void HatGhoulBossPlusBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(1, damage, 1);
}

engine::Routine HatGhoulBossPlusBullet::Strike() {
    if (warningMark) {
        warningMark->transform()->SetPosition(engine::Vector3(endPos.x, 0.03f, endPos.z));
        warningMark->SetActive(true);
    }
    co_await engine::WaitForSeconds{0.5f};
    SetShown(warningMark, false);
    SetShown(bulletEffect, true);
    const BombArc arc = BombArc::Compute(startPos, endPos, firingAngle, gravity);
    const engine::Vector3 facing = endPos - startPos;
    // The flight moves in the object's own space, forward along its z axis, so it has to face the
    // target first.
    if (facing.sqrMagnitude() > 1e-10f)
        transform()->SetRotation(engine::Quaternion::LookRotation(facing, engine::Vector3::up));
    // An arc that cannot be flown (or a flight without pace) strikes where it is.
    if (arc.valid && speed > 0.0f) {
        float t = 0.0f;
        while (t < arc.flightTime) {
            const float dt = engine::Time::deltaTime();
            transform()->Translate(
                engine::Vector3(0.0f, (arc.vy - gravity * t) * dt * speed, arc.vx * dt * speed),
                engine::Space::Self);
            // Arc time runs at speed times real time, so a speed of 2 flies the same curve in half
            // the time: a flightTime of 1.2 takes about 0.6 s.
            t += dt * speed;
            if (shadow) {
                const engine::Vector3 at = transform()->position();
                shadowVec = engine::Vector3(at.x, 0.05f, at.z);
                shadow->transform()->SetPositionAndRotation(shadowVec, engine::Quaternion::identity);
            }
            co_await engine::NextFrame{};
        }
    }
    const engine::Vector3 at = transform()->position();
    // The last frame can overshoot the arc's end by part of a step, so the height is set to 0.1
    // whatever the flight left.
    transform()->SetPositionAndRotation(engine::Vector3(at.x, 0.1f, at.z),
                                        engine::Quaternion::Euler(0.0f, rotateY, 0.0f));
    for (auto& c : colliders)
        if (c) c->SetEnabled(true);
    SetShown(hitEffect, true);
    SetShown(bulletEffect, false);
    SetShown(shadow, false);
    // A soundType of 999 means silence.
    if (soundType != 999) PlayBulletDestroy(soundType);
    // Harmful for one frame, and at least for one physics step: contacts are found in the physics step, and
    // a short frame can pass without one.
    co_await engine::NextFrame{};
    co_await engine::WaitForFixedUpdate{};
    // The object stays two more seconds for its effect, and with the colliders off, walking into
    // it then does no harm.
    for (auto& c : colliders)
        if (c) c->SetEnabled(false);
    engine::Destroy(gameObject(), 2.0f);
}
