/*
 * Runs the start delay for a slime that starts within 0.5 seconds of the stage's start, and takes
 * turning away from the navigation agent.
 */
#include "game/enemies/chapters_1_2/slime_controller.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/roster_services.h"

void SlimeController::Start() {
    const BattleStage* game = roster::Stage();
    if (game && engine::Time::time() - game->stageStartTime < 0.5f) StartCoroutine(StartDealyCoroutine());
    if (navMeshAgent) navMeshAgent->updateRotation = false;
}
