/*
 * Gives a melee fighter its chase and a strike made with a ray, and binds the strike events of the
 * sword and spear fighters. AttackCoroutine turns to the hero, starts the clip and waits on
 * endEventCame_. EndAttackAnim raises that flag and starts EndAttackCoroutine, which rests for
 * attackDelay before it clears isWait and isAttackCoroutine.
 */
#include "game/enemies/chapters_1_2/ray_melee_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/hero/player_status.h"

void RayMeleeController::OutAttackRange() {
    MoveToPlayer();
}

void RayMeleeController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void RayMeleeController::MoveState() {
    calcPos = roster::Flat(Root()->position());
    roster::ChaseAndStop(*this, stopMargin);
}

engine::Routine RayMeleeController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Lowered before the clip starts, so that the end of an earlier swing does not count for this
    // one.
    endEventCame_ = false;
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) Root()->LookAt(hero);
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    // The flag and the wait stay set until the end-of-attack sequence clears them; the event limit stands
    // in for a late end event.
    const bool came = co_await engine::WaitUntil([this] { return endEventCame_; }, roster::kEventLimit);
    // Calling the handler directly starts the same recovery as the event would, so the flags are
    // released on either path.
    if (!came) EndAttackAnim();
}

void RayMeleeController::RayHit() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (usesMeleeEffect && meleeAttackEffect) meleeAttackEffect->SetActive(true);
    engine::RaycastHit hit;
    // The ray follows the facing at this moment, so a hero who has stepped aside since the LookAt
    // can be missed.
    if (engine::Physics::Raycast(Root()->position() + engine::Vector3::up, Root()->forward(), hit, rayLength,
                                 roster::kPlayerMask)) {
        if (PlayerStatus* hero = roster::Hero())
            hero->Damaged(enemyStatus->enemyType, enemyStatus->damage, enemyStatus->enemyAttackType, true,
                          false, false);
    }
}

void RayMeleeController::EndAttackAnim() {
    endEventCame_ = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine RayMeleeController::EndAttackCoroutine() {
    // A dead fighter keeps its state, but the sequence still runs on and releases the flags.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    if (usesMeleeEffect && meleeAttackEffect) meleeAttackEffect->SetActive(false);
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void SwordManController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SwordManController;
    // Binds the strike alone; the end event is registered under RayMeleeController.
    AnimationEvents::Register<Self>("SwordMeleeAttack", &Self::SwordMeleeAttack);
}

void SpearManController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SpearManController;
    AnimationEvents::Register<Self>("SpearMeleeAttack", &Self::SpearMeleeAttack);
}

void RayMeleeController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = RayMeleeController;
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}
