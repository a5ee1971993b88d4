/*
 * Reacts only to colliders tagged Player and hands the room change to GameManager, doing nothing
 * without one.
 */
#include "game/stage/run/move_stage.h"

#include "engine/physics/collider.h"
#include "game/stage/game_mode_manager.h"

void MoveStage::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (GameModeManager::instance && GameModeManager::instance->gameManager) {
        GameModeManager::instance->gameManager->MoveToNextStage();
    }
}
