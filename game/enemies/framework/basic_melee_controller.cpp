/*
 * Drives a melee attack from start to pause around a hit volume that is switched on by an event.
 * AttackCoroutine turns to the hero, starts the clip and waits for isAttackEnd or the time limit,
 * while the subscribed AttackFunc opens the volume through SetSwing. The coroutine closes it again
 * either way.
 */
#include "game/enemies/framework/basic_melee_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/hero/player_status.h"

void BasicMeleeController::Awake() {
    EnemyController::Awake();
    if (animationEvent) animationEvent->AttackFunc.Subscribe(this, [this] { SetSwing(true); });
    SetSwing(false);
}

void BasicMeleeController::OnDestroy() {
    // Removes the callback, which captures this and must not outlive the controller.
    if (animationEvent) animationEvent->AttackFunc.Unsubscribe(this);
    EnemyController::OnDestroy();
}

void BasicMeleeController::SetSwing(bool on) {
    if (!attackCollider) return;
    // Damage is refreshed before the volume goes live, so a hit carries the current value.
    if (on && enemyStatus) attackCollider->Init(enemyStatus->damage, enemyStatus->enemyType, 0);
    attackCollider->gameObject()->SetActive(on);
}

void BasicMeleeController::Attack() {
    // The hit itself comes with the clip's "Attack" event.
}

engine::Routine BasicMeleeController::AttackCoroutine() {
    isAttackCoroutine = true;
    if (PlayerStatus* hero = PlayerStatus::instance)
        SetRotation(hero->transform()->position() - Root()->position());
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    // Cleared before the wait, or the previous attack's flag would end this one at once.
    isAttackEnd = false;
    Attack();
    const bool byEvent = co_await engine::WaitUntil([this] { return isAttackEnd; }, attackEndLimit);
    lastAttackEndedByEvent = byEvent;
    SetSwing(false);
    // An enemy that died during the swing keeps its state instead of returning to Idle.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

void BasicMeleeController::OutAttackRange() {
    MoveToPlayer();
}

void BasicMeleeController::MoveState() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero || !enemyStatus) return;
    const float d = engine::Vector3::Distance(Root()->position(), hero->transform()->position());
    // Chases only beyond attack range and up to the search range, that limit included.
    if (d <= enemyStatus->attackRange || d > enemyStatus->findTargetRange)
        StopMoveToPlayer();
    else
        MoveToPlayer();
}
