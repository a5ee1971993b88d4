#include "game/enemies/chapters_1_2/archer_girl_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"

void ArcherGirlController::Update() {
    EnemyController::Update();
    if (!enemyStatus) return;
    if (enemyStatus->state == CharacterState::Attack && !endAttackAni && canDrawLine) {
        for (const auto& line : warnningLineArr)
            if (line) line->UpdateLineStartPos();
    }
    if (roster::StageHalted() || enemyStatus->isWait || enemyStatus->iced || enemyStatus->stunned ||
        enemyStatus->state != CharacterState::Attack || !aiming)
        return;
    roster::FaceHero(*this);
    if (!canDrawLine) return;
    for (const auto& line : warnningLineArr) {
        if (!line) continue;
        line->EraseLine();
        line->DrawLine(1);
    }
}

engine::Routine ArcherGirlController::AttackCoroutine() {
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
        for (const auto& line : warnningLineArr)
            if (line) line->EraseLine();
    }
    if (enemyStatus) {
        if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void ArcherGirlController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    canDrawLine = false;
    for (size_t i = 0; i < warnningLineArr.size(); ++i) {
        if (warnningLineArr[i]) warnningLineArr[i]->EraseLine();
        const engine::Transform* spawn = i < spawns.size() ? spawns[i].get() : nullptr;
        if (!spawn) continue;
        roster::ShootTempBullet(bullet, spawn->position(), spawn->forward(), 3.0f, *enemyStatus);
    }
    endAttackAni = true;
}

void ArcherGirlController::MoveState() {
    if (!enemyStatus) return;
    if (enemyStatus->state != CharacterState::Move) NavRandomMove();
    if (navMeshAgent) navMeshAgent->SetVelocity(calcNaviRandomMoveVec3 * navMeshAgent->speed);
}

void ArcherGirlController::DeadEnemy() {
    EnemyController::DeadEnemy();
    aiming = false;
    for (const auto& line : warnningLineArr)
        if (line) line->gameObject()->SetActive(false);
}
