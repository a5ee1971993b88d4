#include "game/hero/player_status.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/stage/game_mode_manager.h"

PlayerStatus* PlayerStatus::instance = nullptr;

void PlayerStatus::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
}

void PlayerStatus::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void PlayerStatus::Resurrection(bool byRuby) {
    living = true;
    ++resurrectionCount;
    if (GameModeManager::instance && GameModeManager::instance->gameManager) {
        GameModeManager::instance->gameManager->gameState = GameState::Start;
    }
}
