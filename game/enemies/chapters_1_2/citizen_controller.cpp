#include "game/enemies/chapters_1_2/citizen_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

engine::Routine CitizenController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    endAttackAni = false;
    // A citizen that fires nothing (type below 1) never sees its flag set: the limit ends its attack.
    co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    if (enemyStatus) {
        if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void CitizenController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (type < 1) return;
    for (int32_t i = 0; i < type && i < static_cast<int32_t>(spawns.size()); ++i) {
        const engine::Transform* spawn = spawns[static_cast<size_t>(i)].get();
        if (!spawn) continue;
        if (TempBullet* shot =
                roster::ShootTempBullet(bullet, spawn->position(), spawn->forward(), 1.0f, *enemyStatus))
            shot->transform()->SetLocalScale(shot->transform()->localScale() * 1.2f);
    }
    endAttackAni = true;
}

void CitizenController::MoveState() {
    if (!enemyStatus) return;
    if (enemyStatus->state != CharacterState::Move) NavRandomMove();
    if (navMeshAgent) navMeshAgent->SetVelocity(calcNaviRandomMoveVec3 * navMeshAgent->speed);
}
