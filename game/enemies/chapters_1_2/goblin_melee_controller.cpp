/*
 * Walks the goblin to the hero and runs its swing as a coroutine steered by the clip's events.
 * MoveState asks for the attack through TryAttack, AttackCoroutine turns the goblin and plays the
 * clip, and EndAttackAnim raises the flag on which that coroutine waits. isWait and
 * isAttackCoroutine then stay set for attackDelay, so they span both the swing and the recovery.
 */
#include "game/enemies/chapters_1_2/goblin_melee_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/enemies/framework/roster_services.h"
#include "game/hero/player_status.h"

void GoblinMeleeController::OutAttackRange() {
    MoveToPlayer();
}

void GoblinMeleeController::MoveState() {
    MoveToPlayer();
    engine::Vector3 hero;
    if (!enemyStatus || !roster::HeroPosition(hero)) return;
    calcPos = roster::Flat(Root()->position());
    // The chase stops only when TryAttack answers true; a refused attack leaves the goblin closing
    // in.
    if (engine::Vector3::Distance(calcPos, hero) <= enemyStatus->attackRange && TryAttack())
        StopMoveToPlayer();
}

engine::Routine GoblinMeleeController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Still true from the start or from the last swing; left so, the wait below would end at once.
    endAttackAnimation = false;
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) Root()->LookAt(hero);
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    const bool ended = co_await engine::WaitUntil([this] { return endAttackAnimation; }, roster::kEventLimit);
    // Without an end event in time the coroutine closes the swing itself, so the effect goes off
    // on either path.
    if (!ended) EndAttackAnim();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void GoblinMeleeController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(Root()->position() + engine::Vector3::up, Root()->forward(), hit, 2.0f,
                                 roster::kPlayerMask)) {
        if (PlayerStatus* hero = roster::Hero())
            hero->Damaged(enemyStatus->enemyType, enemyStatus->damage, enemyStatus->enemyAttackType, true,
                          false, false);
    }
}

void GoblinMeleeController::EndAttackAnim() {
    endAttackAnimation = true;
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    // A dead goblin keeps its state, so a late end event does not put it back to Idle.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
}

void GoblinMeleeController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = GoblinMeleeController;
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}
