#include "game/modes/exhibition/velmont_mode_select_manager.h"

#include <cstdio>

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/modes/exhibition/vitrine_lobby_manager.h"

void VelmontModeSelectManager::Start() {
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->exhibitionEdition = true;
        // Entered directly (the client's first scene) rather than by a change: this is the scene now.
        if (!scenes->isLoading) scenes->sceneIdx = ScenesManager::kVitrineLobby;
    }
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (player && data && visitorHeroLevel > 0) {
        for (const auto& [heroIdx, info] : data->heroInfo) {
            player->LendVisitorHero(heroIdx, visitorHeroLevel, visitorHeroStar);
        }
    }
    if (VitrineLobbyManager* lobby = vitrineLobbyManager.get()) lobby->InitHeroSlot();
    if (ScenesManager* scenes = ScenesManager::instance) scenes->StartEndLoading();
    if (player) player->SetPvpPoint(kVisitorPvpPoint);
}

void VelmontModeSelectManager::OpenDifficultyPanel(int32_t _gameType) {
    gameType = _gameType;
    if (difficultyPanel) difficultyPanel->SetActive(true);
}

void VelmontModeSelectManager::SelectDifficulty(int32_t diff) {
    if (gameType == kStageGameType) {
        if (VitrineLobbyManager* lobby = vitrineLobbyManager.get()) lobby->SelectDifficulty(diff);
        return;
    }
    // The edition's other game types are battles this client does not hold: the choice only closes.
    std::fprintf(stderr, "exhibition: game type %d has no battle here\n", gameType);
    if (difficultyPanel) difficultyPanel->SetActive(false);
}
