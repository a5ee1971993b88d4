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
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

void SkeletonArcherController::Update() {
    EnemyController::Update();
    if (!enemyStatus) return;
    if (enemyStatus->state == CharacterState::Attack && !endAttackAni && canDrawLine && warnningLine)
        warnningLine->UpdateLineStartPos();
    if (roster::StageHalted() || enemyStatus->isWait || enemyStatus->iced || enemyStatus->stunned) return;
    if (enemyStatus->state != CharacterState::Attack || !aiming) return;
    roster::FaceHero(*this);
    if (canDrawLine && warnningLine) {
        warnningLine->EraseLine();
        warnningLine->DrawLine(type);
    }
}

engine::Routine SkeletonArcherController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    aiming = true;
    co_await engine::WaitForSeconds{aimingTime};
    while (enemyStatus && (enemyStatus->iced || enemyStatus->stunned)) co_await engine::NextFrame{};
    canDrawLine = true;
    co_await engine::WaitForSeconds{drawLineTime};
    aiming = false;
    endAttackAni = false;
    EnemyAnimatorControl();
    // The shot comes at the clip's "Attack" event; a clip without it ends the attack after the limit.
    const bool shot = co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    if (!shot) {
        canDrawLine = false;
        if (warnningLine) warnningLine->EraseLine();
    }
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void SkeletonArcherController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    canDrawLine = false;
    if (warnningLine) warnningLine->EraseLine();
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = spawnGameObject ? spawnGameObject->position() : root->position();
    engine::GameObject* made = roster::Spawn(bullet, at);
    if (auto* arrow = made ? made->GetComponent<ReflectBullet>() : nullptr) {
        tempBullet = arrow;
        arrow->SetReflectCount(type - 1);
        if (warnningLine) arrow->SetReflectDir(warnningLine->reflectDirs[0], warnningLine->reflectDirs[1]);
        arrow->UpdateDir(root->forward());
        arrow->damage = enemyStatus->damage;
        arrow->enemyType = enemyStatus->enemyType;
        arrow->SetSpeed(3.0f);
    }
    endAttackAni = true;
}

void SkeletonArcherController::MoveState() {
    if (!enemyStatus) return;
    if (enemyStatus->state != CharacterState::Move) NavRandomMove();
    if (navMeshAgent) navMeshAgent->SetVelocity(calcNaviRandomMoveVec3 * navMeshAgent->speed);
}

void SkeletonArcherController::DeadEnemy() {
    EnemyController::DeadEnemy();
    aiming = false;
    if (warnningLine) warnningLine->gameObject()->SetActive(false);
}
