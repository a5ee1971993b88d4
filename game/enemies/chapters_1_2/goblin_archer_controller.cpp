#include "game/enemies/chapters_1_2/goblin_archer_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/reflect_bullet.h"

void GoblinArcherController::Update() {
    EnemyController::Update();
    if (!enemyStatus) return;
    if (enemyStatus->state == CharacterState::Attack && !endAttackAni && canDrawLine && warnningLine)
        warnningLine->UpdateLineStartPos();
    if (roster::StageHalted() || enemyStatus->isWait || enemyStatus->iced || enemyStatus->stunned ||
        enemyStatus->state != CharacterState::Attack)
        return;
    if (!aiming) return;
    roster::FaceHero(*this);
    if (canDrawLine && warnningLine) {
        warnningLine->EraseLine();
        warnningLine->DrawLine(type);
    }
}

engine::Routine GoblinArcherController::AttackCoroutine() {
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

void GoblinArcherController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    canDrawLine = false;
    if (warnningLine) warnningLine->EraseLine();
    const engine::Vector3 at = spawnPos ? spawnPos->position() : Root()->position();
    engine::Vector3 dir;
    if (type == 3)
        dir = warnningLine ? warnningLine->transform()->forward() : Root()->forward();
    else if (type == 1)
        dir = Root()->forward();
    if (type == 1 || type == 3) {
        TempBullet* shot = roster::ShootTempBullet(bullet, at, dir, 3.0f, *enemyStatus);
        // The reflecting arrow bounces along the two directions its warning line found at the walls.
        auto* reflecting = type == 3 ? dynamic_cast<ReflectBullet*>(shot) : nullptr;
        if (reflecting && warnningLine)
            reflecting->SetReflectDir(warnningLine->reflectDirs[0], warnningLine->reflectDirs[1]);
    }
    endAttackAni = true;
}

void GoblinArcherController::MoveState() {
    if (!enemyStatus) return;
    if (enemyStatus->state != CharacterState::Move) NavRandomMove();
    if (navMeshAgent) navMeshAgent->SetVelocity(calcNaviRandomMoveVec3 * navMeshAgent->speed);
}

void GoblinArcherController::DeadEnemy() {
    EnemyController::DeadEnemy();
    aiming = false;
    if (warnningLine) warnningLine->gameObject()->SetActive(false);
}
