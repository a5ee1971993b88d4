/*
 * Drives three boss projectiles built on one scheme: Init stores the damage and a flattened
 * direction, then starts a coroutine that shows a warning trail before the projectile is released.
 * The scythe and the blade are held by isStop until then, and afterwards FixedUpdate moves them
 * and OnTriggerEnter deals their hits. The warning shot instead hands its values to a separate
 * TempBullet. A room change or passed limits destroys any of the three.
 */
#include "game/enemies/survival/survival_boss_bullets.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/trail_maker.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Vector3 Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}

void Face(engine::Transform* t, const engine::Vector3& dir) {
    const engine::Vector3 d = Flat(dir);
    // A zero direction has no heading to look along, so the old rotation stays.
    if (d.magnitude() > 0.00001f) t->SetRotation(engine::Quaternion::LookRotation(d.normalized()));
}

// Starts a warning trail along `dir` from where `owner` stands.
void StartWarning(const engine::Ref<TrailMaker>& trail, engine::Transform* owner, const engine::Vector3& dir,
                  const engine::Vector3& end, int32_t style) {
    if (!trail) return;
    // The trail is moved and cleared before it is shown, so no streak is drawn from where it last
    // stood.
    trail->transform()->SetPosition(owner->position());
    trail->ClearTrail();
    trail->gameObject()->SetActive(true);
    trail->InitTrail(dir, end, style);
}

}  // namespace

// ---- the warning shot ----

void SurvivalBossWarningBullet::Init(int32_t damage, const engine::Vector3& dir) {
    bulletDamage = damage;
    moveDir = Flat(dir);
    if (bulletContainer) Face(bulletContainer->transform(), moveDir);
    // Hidden until the warning is over, 1.25 s after Init.
    if (tempBullet) tempBullet->gameObject()->SetActive(false);
    StartCoroutine(Sequence());
}

engine::Routine SurvivalBossWarningBullet::Sequence() {
    co_await engine::WaitForSeconds{0.75f};
    // Flat does not restore unit length, so the trail is 14 units long just for a level unit
    // direction; (0.6, 0.8, 0) flattens to (0.6, 0, 0) and ends 8.4 units ahead.
    StartWarning(warningEffect, transform(), moveDir, transform()->position() + moveDir * 14.0f, 0);
    co_await engine::WaitForSeconds{0.5f};
    if (warningEffect) warningEffect->gameObject()->SetActive(false);
    Show(bulletContainer, false);
    if (TempBullet* bullet = tempBullet.get()) {
        bullet->gameObject()->SetActive(true);
        bullet->UpdateDir(moveDir);
        bullet->damage = bulletDamage;
        bullet->enemyType = 1;
        bullet->SetSpeed(3.0f);
    }
}

void SurvivalBossWarningBullet::FixedUpdate() {
    if (enemy_projectile::StageMovesToNextRoom() ||
        limits_.Passed(transform()->position(), engine::Time::fixedDeltaTime()))
        engine::Destroy(gameObject());
}

// ---- the scythe ----

void SurvivalBossScytheBullet::Init(int32_t damage, const engine::Vector3& dir) {
    bulletDamage = damage;
    moveDir = Flat(dir);
    Face(transform(), moveDir);
    // Set before the coroutine starts, so the scythe neither moves nor hits during its warning.
    isStop = true;
    StartCoroutine(Launch());
}

engine::Routine SurvivalBossScytheBullet::Launch() {
    StartWarning(warningEffect, transform(), moveDir, engine::Vector3::zero, 1);
    co_await engine::WaitForSeconds{0.5f};
    if (warningEffect) warningEffect->gameObject()->SetActive(false);
    isStop = false;
}

void SurvivalBossScytheBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (enemy_projectile::StageMovesToNextRoom() || limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    if (isStop) return;
    // Travel follows the rotation that Face set, not moveDir itself.
    const engine::Vector3 next = transform()->position() + transform()->forward() * (speed * dt);
    if (myRigidbody)
        myRigidbody->MovePosition(next);
    else
        transform()->SetPosition(next);
    if (shadow) {
        // Placed from `next`, since a move asked of the rigidbody may not show in the transform
        // yet.
        shadowPos = engine::Vector3(next.x, 0.05f, next.z);
        shadow->transform()->SetPosition(shadowPos);
    }
    // Grows by 0.01 in each of the first 50 moving steps, 0.5 in all, so a scale of 1 ends at 1.5.
    if (scalCnt < 50) {
        ++scalCnt;
        transform()->SetLocalScale(transform()->localScale() + engine::Vector3(0.01f, 0.01f, 0.01f));
    }
}

void SurvivalBossScytheBullet::OnTriggerEnter(engine::Collider& other) {
    // Whatever it touches first ends the scythe, though just the player is hurt. hit_ keeps a
    // second overlap from repeating the hit.
    if (hit_ || isStop) return;
    hit_ = true;
    Show(hitEffect, true);
    if (other.CompareTag("Player")) {
        enemy_projectile::HurtHero(1, bulletDamage, 1);
        engine::Vector3 hero;
        if (hitEffect && enemy_projectile::HeroPosition(hero))
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    // The object lives on for 1 s so the hit effect can play, with its collider off and its
    // visuals hidden.
    if (bulletCollider) bulletCollider->SetEnabled(false);
    Show(shadow, false);
    Show(bulletEffect, false);
    isStop = true;
    enemy_projectile::PlayBulletDestroy(27);
    engine::Destroy(gameObject(), 1.0f);
}

// ---- the returning blade ----

void SurvivalBossReturnBullet::Init(EnemyStatus* boss, int32_t _damage, const engine::Vector3& dir) {
    parent = boss;
    damage = _damage;
    moveDir = Flat(dir);
    Face(transform(), moveDir);
    isStop = true;
    isReturn = false;
    StartCoroutine(Launch());
}

engine::Routine SurvivalBossReturnBullet::Launch() {
    StartWarning(warningEffect, transform(), transform()->forward(), engine::Vector3::zero, 1);
    co_await engine::WaitForSeconds{0.5f};
    if (warningEffect) warningEffect->gameObject()->SetActive(false);
    isStop = false;
    // The blade flies straight out for 0.75 s before it turns back, 1.25 s after Init.
    co_await engine::WaitForSeconds{0.75f};
    isReturn = true;
}

void SurvivalBossReturnBullet::StopBlade(bool withSound) {
    if (ended_) return;
    ended_ = true;
    Show(hitEffect, true);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    Show(shadow, false);
    Show(bulletEffect, false);
    isStop = true;
    // Keeps a pending Launch from clearing isStop later and setting the blade moving again. The
    // warning is hidden here because Launch will no longer do it.
    StopAllCoroutines();
    if (warningEffect) warningEffect->gameObject()->SetActive(false);
    if (withSound) enemy_projectile::PlayBulletDestroy(27);
    engine::Destroy(gameObject(), 1.0f);
}

void SurvivalBossReturnBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (enemy_projectile::StageMovesToNextRoom() || limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    if (ended_) return;
    // Tested before isStop, so a boss that dies during the warning also ends its blade, without
    // the sound.
    if (!parent || !parent->living) {
        StopBlade(false);
        return;
    }
    if (isStop) return;
    if (isReturn) {
        calcVec = Flat(parent->transform()->position());
        calcVec2 = Flat(transform()->position());
        // Both points are flattened, so a difference in height cannot keep the blade from
        // arriving.
        if (engine::Vector3::Distance(calcVec, calcVec2) <= 1.0f) {
            StopBlade(true);
            return;
        }
        // Turned anew at each returning step, so the blade follows a boss that moves.
        Face(transform(), calcVec - calcVec2);
    }
    const engine::Vector3 next = transform()->position() + transform()->forward() * (kSpeed * dt);
    if (myRigidbody)
        myRigidbody->MovePosition(next);
    else
        transform()->SetPosition(next);
    if (shadow) {
        shadowPos = engine::Vector3(next.x, 0.05f, next.z);
        shadow->transform()->SetPosition(shadowPos);
    }
}

void SurvivalBossReturnBullet::OnTriggerEnter(engine::Collider& other) {
    // The blade is not stopped by the hero, so it can hit once on the way out and again on the way
    // back.
    if (ended_ || !other.CompareTag("Player")) return;
    enemy_projectile::HurtHero(1, damage, 1);
}
