/*
 * Decides what greets the player on entering the lobby, from the scene they came from and their
 * record. Run may open a chapter story, then in most branches hands over to TutorialRule, which
 * either starts the lobby tutorial or offers to resume a saved run. TutorialRule uses the player
 * without a null check and relies on Run having made it.
 */
#include "game/lobby/lobby_arrival.h"

#include <string>

#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"

void LobbyArrival::Run(ScenesManager& scenes) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (scenes.preSceneIdx == ScenesManager::kStage) {
        if (player->Record().isClearChapter && player->Record().tutorial_index > 5) {
            // Progress 300 opens story 3, the chapter after the one just cleared. At 800 no
            // chapter follows, so only the flag is reset.
            if (player->Record().chapter_clear <= 799) OpenLobbyStory(player->Record().chapter_clear / 100);
            player->SetClearChapter(false);
        }
        TutorialRule(scenes);
    } else if (scenes.preSceneIdx == ScenesManager::kTutorialStage && player->Record().userLevel == 2 &&
               player->Record().tutorial_index == 0) {
        OpenLobbyStory(0);
        SavedRun::Delete();
    } else {
        TutorialRule(scenes);
    }
}

void LobbyArrival::TutorialRule(ScenesManager& scenes) {
    PlayerInfo* player = PlayerInfo::instance;
    LobbyManager* lobby = LobbyManager::instance;
    if (player->Record().tutorial_index < 5) {
        if (lobby && lobby->lobbyTutorialManager) lobby->lobbyTutorialManager->StartLobbyTutorial();
        SavedRun::Delete();
        // Returning here keeps the restart panel and the error notice away from the tutorial;
        // isStageCheckError stays set.
        return;
    }
    if (player->Record().tutorial_index == 5 && lobby && lobby->lobbyTutorialManager) {
        lobby->lobbyTutorialManager->CanStartHeroDrawTutorial();
    }
    const bool hasRun = engine::PlayerPrefs::HasKey("HasInGameData") &&
                        engine::PlayerPrefs::GetInt("HasInGameData") == 1 &&
                        engine::PlayerPrefs::GetInt("PlayerCurrentHp") >= 1;
    // A saved run with no hit points left is not offered but deleted.
    if (hasRun && scenes.RestartPanel) {
        scenes.RestartPanel->FastOpen();
    } else {
        SavedRun::Delete();
    }
    if (scenes.isStageCheckError) {
        // Reset first, so the notice is raised once per error.
        scenes.isStageCheckError = false;
        if (PopupManager::instance) {
            LocalizationService* texts = LocalizationService::Instance();
            PopupManager::instance->Open_Notice_Panel(texts ? texts->GetTextByKey("Lobby_ServerError_Detail")
                                                            : std::string("Lobby_ServerError_Detail"));
        }
    }
}

bool LobbyArrival::OpenLobbyStory(int32_t chapter) {
    LobbyManager* lobby = LobbyManager::instance;
    if (!lobby || !lobby->OpenLobbyStoryPanel()) return false;
    if (lobby->lobbyStoryManager) lobby->lobbyStoryManager->Init(chapter, 3);
    return true;
}
