#include "game/stage/game_manager.h"

#include "game/foundation/scenes/scenes_manager.h"
#include "game/stage/game_mode_manager.h"

void GameManager::Awake() {
    if (GameModeManager::instance && !GameModeManager::instance->gameManager) {
        GameModeManager::instance->gameManager = this;
    }
}

void GameManager::Start() {
    if (reportReadyOnStart && ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void GameManager::SpawnPlayer() {
    ++spawnCount;
}
