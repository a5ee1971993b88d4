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

void GameManager::Ads_End_Game() {
    adsEnd_ = StartCoroutine(AdsEndSequence());
}

engine::Routine GameManager::AdsEndSequence() {
    co_await engine::WaitForSeconds(3.0f);
    if (isAdsEnd) EndGame(1);
}

void GameManager::EndGame(int32_t result) {
    endResult = result;
    gameState = GameState::End;
}
