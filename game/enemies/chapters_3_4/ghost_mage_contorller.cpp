/*
 * Adds a cast shot to the ghost's dash and draws one of the two at each attack. The dash branch
 * winds up like the ghost and leaves the ending to the inherited DashTimer. The shot branch sets a
 * trigger and waits for the clip's events, which call BulletAttack to fire and EndAttackAnim to
 * begin the rest.
 */
#include "game/enemies/chapters_3_4/ghost_mage_contorller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

void GhostMageContorller::Start() {
    GhostController::Start();
    roster::SubscribeEvents(*this, {[this] { BulletAttack(); }, [this] { EndAttackAnim(); }, {}});
}

void GhostMageContorller::OnDestroy() {
    roster::UnsubscribeEvents(*this);
    GhostController::OnDestroy();
}

engine::Routine GhostMageContorller::AttackCoroutine() {
    isAttackCoroutine = true;
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    // The upper bound is exclusive, so this gives 0 or 1.
    randNum = engine::Random::Range(0, 2);
    if (randNum == 1) {
        // Cleared before the trigger, or the wait below would end at once on the flag left by the
        // last shot.
        restStarted = false;
        roster::FaceHero(*this);
        if (enemyStatus) enemyStatus->isWait = true;
        if (animator) animator->SetTrigger("BulletAttack");
        co_await engine::NextFrame{};
        // A shot clip that never raises "EndAttack" still ends in the rest.
        const bool rested = co_await engine::WaitUntil([this] { return restStarted; }, roster::kEventLimit);
        if (!rested) EndAttackAnim();
        co_return;
    }
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{waitTime1};
    if (enemyStatus) enemyStatus->isWait = false;
    roster::FaceHero(*this);
    EnemyAnimatorControl();
    StartDashAttack();
    co_await engine::NextFrame{};
}

void GhostMageContorller::BulletAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = spawnPos ? spawnPos->position() : root->position();
    roster::ShootTempBullet(bullet, at, root->forward(), 0.1f, *enemyStatus);
}

// The clip event and the time limit can both arrive for one shot; restStarted lets only the first
// start the rest.
void GhostMageContorller::EndAttackAnim() {
    if (restStarted) return;
    restStarted = true;
    StartCoroutine(roster::AttackRest(*this));
}
