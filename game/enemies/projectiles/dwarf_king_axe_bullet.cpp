/*
 * Runs a thrown axe on one clock, tempTime, advanced in FixedUpdate, which moves the axe, halts it
 * and finally sets it off. The trigger callbacks feed that clock's decisions by setting canStop at
 * a wall, and they hurt the hero on touch. Explode then hides the axe and delays its removal by a
 * second so that the effect can be seen.
 */
#include "game/enemies/projectiles/dwarf_king_axe_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

using namespace enemy_projectile;

void DwarfKingAxeBullet::UpdateDir(float x, float y, float z) {
    (void)y;
    dir = engine::Vector3(x, 0.0f, z);
    if (dir.sqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void DwarfKingAxeBullet::SetSpeed(float value) {
    // The stage factor is applied once here, so a value written straight to speed goes without it.
    speed = value * StageSpeed();
}

void DwarfKingAxeBullet::Start() {
    // The shortest fuse, 3 s, is longer than the 1.5 s flight limit, so the axe is already lying
    // still when it explodes.
    explosionTime = engine::Random::Range(3.0f, 7.0f);
}

void DwarfKingAxeBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (!isStop) {
        const engine::Vector3 step = t->forward() * speed * 10.0f * dt;
        if (engine::Rigidbody* body = myRigidbody.get())
            body->MovePosition(body->position() + step);
        else
            t->SetPosition(t->position() + step);
        if (shadow) {
            const engine::Vector3 at = t->position();
            shadowPos = engine::Vector3(at.x, 0.05f, at.z);
            shadow->transform()->SetPosition(shadowPos);
        }
    }
    if (StageMovesToNextRoom()) {
        engine::Destroy(gameObject());
        return;
    }
    tempTime += dt;
    if (!isCalcTime) return;
    // A wall touched at 0.1 s does not halt the axe until the clock passes 0.5 s; one touched at
    // 0.8 s halts it on the next step.
    if (tempTime > 0.5f && canStop) isStop = true;
    if (tempTime >= 1.5f) isStop = true;
    if (tempTime > explosionTime) {
        // Explode returns at once when isCalcTime is false, so the flag has to be cleared after
        // the call, not before.
        Explode();
        isCalcTime = false;
    }
}

void DwarfKingAxeBullet::Explode() {
    if (!isCalcTime) return;
    engine::Vector3 hero;
    if (HeroPosition(hero) && engine::Vector3::Distance(transform()->position(), hero) < 3.2f)
        HurtHero(1, damage, 1);
    SetShown(hitEffect, true);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    PlayEnemyAttack(16);
    engine::Destroy(gameObject(), 1.0f);
}

void DwarfKingAxeBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Wall") && !canStop) {
        canStop = true;
        if (tempTime < 0.2f) speed = 2.0f;
    } else if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, attackType);
    }
}

void DwarfKingAxeBullet::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(enemyType, damage, attackType);
}
