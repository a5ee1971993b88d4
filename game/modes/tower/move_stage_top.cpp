/*
 * Turns the player's entry into a portal's trigger into one call on the live tower manager, picked
 * by the portal's type; other colliders, a missing tower or an unknown type do nothing.
 */
#include "game/modes/tower/move_stage_top.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/modes/tower/top_path_game_manager.h"

void MoveStageTop::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    TopPathGameManager* tower = TopPathGameManager::Current();
    if (!tower) return;
    switch (type) {
        case 0:
            tower->MoveToNextStage();
            break;
        case 1:
        case 2:
            tower->StartStage();
            break;
        case 3:
            tower->OnPath();
            break;
        default:
            break;
    }
}
