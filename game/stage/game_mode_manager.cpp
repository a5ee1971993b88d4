#include "game/stage/game_mode_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

GameModeManager* GameModeManager::instance = nullptr;

void GameModeManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void GameModeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
