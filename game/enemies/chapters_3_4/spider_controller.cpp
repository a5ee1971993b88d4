/*
 * Replaces the enemy's attack with wandering: whenever an attack would be due, a random walk
 * starts instead unless one is under way.
 */
#include "game/enemies/chapters_3_4/spider_controller.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/split.h"

void SpiderController::Start() {
    EnemyController::Start();
    // Set after the base Start, so this value stands whatever the base assigned.
    navRandomMoveTime = 1.0f;
}

engine::Routine SpiderController::AttackCoroutine() {
    if (enemyStatus && enemyStatus->state != CharacterState::Move) NavRandomMove();
    co_await engine::NextFrame{};
}

void SpiderController::InAttackRangeCanNotAttack() {
    if (enemyStatus && enemyStatus->state != CharacterState::Move) NavRandomMove();
}

void SpiderController::MoveState() {
    roster::Wander(*this);
}

engine::Routine SpiderController::WaitCoroutine() {
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{waitTime1};
    // The status is tested again because it may have gone during the wait.
    if (enemyStatus) enemyStatus->isWait = false;
}

void SpiderController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Spiders with another idx do not split, which ends the chain.
    if (splitManager && idx == 0) splitManager->SplitEnemy(0);
}
