/*
 * Turns and steps a ghost's body toward the hero while it glides, and pushes it along a fixed
 * direction while it dashes. Three movement hooks lead to Glide, which takes one step and keeps a
 * single MoveTimer running that later sets the state back to Idle. An attack goes from
 * AttackCoroutine through StartDashAttack to DashTimer, while FixedUpdate does the moving. The
 * state, isWait and isDash fields of enemyStatus connect these parts.
 */
#include "game/enemies/chapters_3_4/ghost_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"

void GhostController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
}

void GhostController::MoveToPlayer() {
    if (!enemyStatus) return;
    enemyStatus->state = CharacterState::Move;
    EnemyAnimatorControl();
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    engine::Transform* root = roster::RootOf(*this);
    // Turn first: the step below follows the root's forward, not the direction to the hero itself.
    SetRotation(hero - root->position());
    const engine::Vector3 to =
        root->position() + root->forward() * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime());
    if (rigidbody)
        rigidbody->MovePosition(to);
    else
        root->SetPosition(to);
}

void GhostController::Glide() {
    MoveToPlayer();
    if (!isStartMoveTimer) StartCoroutine(MoveTimer());
}

void GhostController::InAttackRangeCanNotAttack() {
    Glide();
}

void GhostController::OutAttackRange() {
    Glide();
}

void GhostController::MoveState() {
    Glide();
}

engine::Routine GhostController::MoveTimer() {
    isStartMoveTimer = true;
    co_await engine::WaitForSeconds{moveTime};
    isStartMoveTimer = false;
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
}

engine::Routine GhostController::AttackCoroutine() {
    isAttackCoroutine = true;
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
        enemyStatus->isWait = true;
    }
    // isWait keeps FixedUpdate from moving the body during this wind-up, so it must be cleared
    // before the dash begins.
    co_await engine::WaitForSeconds{waitTime1};
    if (enemyStatus) enemyStatus->isWait = false;
    roster::FaceHero(*this);
    EnemyAnimatorControl();
    Attack();
    // isAttackCoroutine is still true here; DashTimer clears it when the dash is over.
    co_await engine::NextFrame{};
}

void GhostController::Attack() {
    StartDashAttack();
}

void GhostController::StartDashAttack() {
    engine::Vector3 hero;
    // Without a hero dashDir keeps its last value, which is zero after a finished dash.
    if (roster::HeroPosition(hero))
        dashDir = roster::DirTo(roster::Flat(roster::RootOf(*this)->position()), roster::Flat(hero));
    SetRotation(dashDir);
    if (enemyStatus) enemyStatus->isDash = true;
    StartCoroutine(DashTimer());
}

engine::Routine GhostController::DashTimer() {
    co_await engine::WaitForSeconds{dashTime};
    ResetDashAttack();
    dashDir = engine::Vector3::zero;
    isAttackCoroutine = false;
}

void GhostController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living || roster::StageHalted()) return;
    if (enemyStatus->isWait || enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned) return;
    // Both conditions count: the state is already Attack during the wind-up, before isDash is set.
    if (enemyStatus->state != CharacterState::Attack || !enemyStatus->isDash) return;
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this),
                       dashDir * (dashSpeed * engine::Time::fixedDeltaTime()));
}

void GhostController::OnTriggerStay(engine::Collider& other) {
    EnemyController::OnTriggerStay(other);
    if (!enemyStatus || other.gameObject()->CompareTag("Wall")) return;
    if (enemyStatus->state != CharacterState::Idle) return;
    // A stopped coroutine runs no further, so isWait is cleared by hand before the glide.
    if (waitCoroutineContainer) StopCoroutine(waitCoroutineContainer);
    enemyStatus->isWait = false;
    Glide();
}
