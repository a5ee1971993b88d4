/*
 * Aims a single arrow with a warning line and fires it when the clip's event calls Attack. The
 * aiming itself runs in shared routines that work on this controller's flags through ShotOf, both
 * each frame from Update and over the course of AttackCoroutine. Attack takes the arrow's bounces
 * from the line and then raises endAttackAni.
 */
#include "game/enemies/chapters_3_4/skeleton_archer_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/reflect_bullet.h"

void SkeletonArcherController::Start() {
    EnemyController::Start();
    roster::SubscribeEvents(*this, {[this] { Attack(); }, {}, {}});
}

void SkeletonArcherController::OnDestroy() {
    // The subscribed handler captures this, so it is removed before the base class tears the
    // controller down.
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

namespace {
// The aimed shot's flags, times and warning lines on the controller.
roster::AimedShot ShotOf(SkeletonArcherController& c) {
    // The flags go in by address, so the shared routines and Attack see each other's changes. The
    // single line is passed as an array of one.
    return {&c.aiming, &c.canDrawLine, &c.endAttackAni, c.aimingTime, c.drawLineTime, {&c.warnningLine, 1}};
}
}  // namespace

void SkeletonArcherController::Update() {
    EnemyController::Update();
    roster::FollowAim(*this, ShotOf(*this), type);
}

engine::Routine SkeletonArcherController::AttackCoroutine() {
    // The shot comes at the clip's "Attack" event; a clip without it ends the attack after the limit.
    engine::Routine attack = roster::AimedShotAttack(*this, ShotOf(*this));
    co_await attack;
}

void SkeletonArcherController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // Lowered before the line is erased, so the shared drawing flag no longer asks for a line once
    // the arrow flies.
    canDrawLine = false;
    if (warnningLine) warnningLine->EraseLine();
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = spawnGameObject ? spawnGameObject->position() : root->position();
    engine::GameObject* made = roster::Spawn(bullet, at);
    if (auto* arrow = made ? made->GetComponent<ReflectBullet>() : nullptr) {
        tempBullet = arrow;
        // A line of one segment means a straight arrow with 0 bounces; a type of 3 gives 2.
        arrow->SetReflectCount(type - 1);
        // Read after EraseLine, so erasing must leave these stored directions intact.
        if (warnningLine) arrow->SetReflectDir(warnningLine->reflectDirs[0], warnningLine->reflectDirs[1]);
        arrow->UpdateDir(root->forward());
        arrow->damage = enemyStatus->damage;
        arrow->enemyType = enemyStatus->enemyType;
        arrow->SetSpeed(3.0f);
    }
    // Set even if no arrow could be made, so a failed spawn doesn't hold up the end of the attack.
    endAttackAni = true;
}

void SkeletonArcherController::MoveState() {
    roster::Wander(*this);
}

void SkeletonArcherController::DeadEnemy() {
    EnemyController::DeadEnemy();
    aiming = false;
    if (warnningLine) warnningLine->gameObject()->SetActive(false);
}
