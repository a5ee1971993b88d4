/*
 * Sets the agent's velocity directly on each call, normalised so the drawn direction's length does
 * not scale the speed.
 */
#include "game/enemies/framework/gold_goblin_controller.h"

#include "engine/navigation/nav_mesh_agent.h"

void GoldGoblinController::Flee() {
    if (enemyStatus && enemyStatus->state != CharacterState::Move) NavRandomMove();
    if (navMeshAgent) navMeshAgent->SetVelocity(calcNaviRandomMoveVec3.normalized() * navMeshAgent->speed);
}
