/*
 * Moves a split boss piece along its facing, turns it at walls and runs its leaps. A timer routine
 * keeps redrawing attackIdx, and OutAttackRange reads it to choose between a step forward and a
 * leap. The leap moves the root to the landing point at once and lets only the model rise and
 * fall, then WaitCoroutine holds the piece briefly and draws a new heading. dir and the root's
 * rotation must change together, since wall bounces are computed from dir but movement follows the
 * rotation.
 */
#include "game/enemies/chapters_1_2/split_boss_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_services.h"

engine::Vector3 SplitBossController::LeapTarget(const engine::Vector3& hero) {
    // A hero at x 6 and z 20 gives a landing at x 5.7 and z 18; the height passes through
    // unchanged.
    return engine::Vector3(std::clamp(hero.x + 0.01f, -5.7f, 5.7f), hero.y,
                           std::clamp(hero.z + 0.01f, 0.0f, 18.0f));
}

void SplitBossController::DrawDirection(const engine::Vector3& whenZero) {
    dir = engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
    // A zero vector has no heading, so the caller's fallback replaces it. The length of dir does
    // not affect the speed, as movement uses the root's forward.
    if (dir == engine::Vector3::zero) dir = whenZero;
    SetRotation(dir);
}

void SplitBossController::Start() {
    attackDelay = engine::Random::Range(3.0f, 5.0f);
    DrawDirection(engine::Vector3(0.0f, 0.0f, 1.0f));
    StartCoroutine(AttackTimer());
}

engine::Routine SplitBossController::AttackTimer() {
    for (;;) {
        // The delay is drawn once in Start, between 3 and 5 seconds, so each piece keeps its own
        // rhythm.
        co_await engine::WaitForSeconds{attackDelay};
        // The upper bound is excluded, so the draw is 0 to 4 and one value in five asks for a
        // leap.
        attackIdx = engine::Random::Range(0, 5);
    }
}

void SplitBossController::OutAttackRange() {
    if (!enemyStatus) return;
    if (attackIdx != 4) {
        engine::Transform* root = Root();
        root->SetPosition(root->position() +
                          root->forward() * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
        return;
    }
    // Taken back before the leap, so that one draw starts one leap and not another at the next
    // call.
    attackIdx = 0;
    JumpAttack();
}

void SplitBossController::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Wall") || collision.contactCount() == 0)
        return;
    const engine::Vector3 n = collision.GetContact(0).normal;
    // Mirrors the heading at the wall: dir (1, 0, 1) against the normal (-1, 0, 0) has a dot
    // product of -1 and becomes (-1, 0, 1), then is scaled to length 1.
    engine::Vector3 d = dir - n * (2.0f * engine::Vector3::Dot(dir, n));
    d = roster::Flat(d);
    if (d.magnitude() < 0.00001f) return;
    dir = d.normalized();
    SetRotation(dir);
}

void SplitBossController::JumpAttack() {
    StartCoroutine(JumpAttackCoroutine());
}

engine::Routine SplitBossController::JumpAttackCoroutine() {
    if (!enemyStatus) co_return;
    if (collider) collider->SetEnabled(false);
    enemyStatus->state = CharacterState::Jump;
    enemyStatus->isInvincibility = true;
    enemyStatus->SetOutLineEffect(1);
    if (myShadow) myShadow->SetActive(false);
    engine::Vector3 hero = Root()->position();
    roster::HeroPosition(hero);
    desPos = LeapTarget(hero);
    if (hitAniCoroutine.running()) {
        // The rise and the fall cancel out, 30 units each, so the model has to start at zero to
        // end there.
        StopCoroutine(hitAniCoroutine);
        if (enemyModelTF) enemyModelTF->SetLocalPosition(engine::Vector3::zero);
    }
    engine::Transform* root = Root();
    // The root keeps its own height and is already at the target while the model is still rising.
    root->SetPosition(engine::Vector3(desPos.x, root->position().y, desPos.z));
    if (warningCircle) {
        warningCircle->transform()->SetPosition(desPos + warnigCirclePos);
        warningCircle->SetActive(true);
    }
    roster::PlayAttackSound(*enemyStatus);
    for (int32_t i = 0; i < 30; ++i) {
        if (enemyModelTF) enemyModelTF->SetLocalPosition(enemyModelTF->localPosition() + engine::Vector3::up);
        if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
        co_await engine::NextFrame{};
    }
    // The warning circle stays through the rise and this pause, and goes out as the fall begins.
    co_await engine::WaitForSeconds{jumpAttackDelay};
    if (warningCircle) warningCircle->SetActive(false);
    for (int32_t i = 0; i < 30; ++i) {
        if (enemyModelTF) enemyModelTF->SetLocalPosition(enemyModelTF->localPosition() - engine::Vector3::up);
        if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
        co_await engine::NextFrame{};
    }
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    roster::PlayEnemyDamaged();
    roster::CameraShake();
    if (myShadow) myShadow->SetActive(true);
    if (jumpEffect) jumpEffect->SetActive(true);
    if (collider) collider->SetEnabled(true);
    if (!enemyStatus) co_return;
    enemyStatus->state = CharacterState::Idle;
    enemyStatus->isInvincibility = false;
    enemyStatus->ResetOutLineEffect();
    SetRotation(engine::Vector3(0.0f, 0.0f, -1.0f));
    StartCoroutine(WaitCoroutine());
}

engine::Routine SplitBossController::WaitCoroutine() {
    if (!enemyStatus) co_return;
    enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{jumpAttackDelay};
    if (!enemyStatus) co_return;
    enemyStatus->isWait = false;
    if (jumpEffect && jumpEffect->activeSelf()) jumpEffect->SetActive(false);
    DrawDirection(engine::Vector3(1.0f, 0.0f, -1.0f));
}
