/*
 * Drives a swordman that chases the hero and strikes straight ahead. AttackCoroutine starts the
 * clip, whose events call SwordMeleeAttack for the hit and EndAttackAnim for the rest; after the
 * time limit the coroutine calls EndAttackAnim itself. The flag restStarted joins the two ways and
 * keeps the rest from starting twice.
 */
#include "game/enemies/chapters_3_4/skeleton_swordman_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"

namespace {
// The strike reaches 2.5 units ahead; the chase stops this much short of the attack range.
constexpr float kStrikeReach = 2.5f;
constexpr float kChaseMargin = 0.4f;
}  // namespace

void SkeletonSwordmanController::Start() {
    EnemyController::Start();
    roster::SubscribeEvents(*this, {[this] { SwordMeleeAttack(); }, [this] { EndAttackAnim(); }, {}});
}

void SkeletonSwordmanController::OnDestroy() {
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

engine::Routine SkeletonSwordmanController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Cleared before the clip starts, or the wait below would end at once on the last attack's
    // flag.
    restStarted = false;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::NextFrame{};
    // A strike clip that never raises "EndAttack" still ends in the rest.
    const bool rested = co_await engine::WaitUntil([this] { return restStarted; }, roster::kEventLimit);
    if (!rested) EndAttackAnim();
}

void SkeletonSwordmanController::SwordMeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    engine::Transform* root = roster::RootOf(*this);
    engine::RaycastHit hit;
    // A single ray from one unit above the root, so a hero who has stepped out of the line ahead
    // is missed even when near.
    if (engine::Physics::Raycast(root->position() + engine::Vector3(0.0f, 1.0f, 0.0f), root->forward(), hit,
                                 kStrikeReach, roster::kPlayerMask))
        roster::HitHero(*enemyStatus);
}

void SkeletonSwordmanController::EndAttackAnim() {
    // A late clip event after the time limit stops here.
    if (restStarted) return;
    restStarted = true;
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

// Keeps closing in even within range while no attack is possible, just as it does out of range.
void SkeletonSwordmanController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void SkeletonSwordmanController::OutAttackRange() {
    MoveToPlayer();
}

void SkeletonSwordmanController::MoveState() {
    roster::ChaseAndStop(*this, kChaseMargin);
}
