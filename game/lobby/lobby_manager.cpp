#include "game/lobby/lobby_manager.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/options/option_manager.h"
#include "game/foundation/scenes/scenes_manager.h"

LobbyManager* LobbyManager::instance = nullptr;

void LobbyManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void LobbyManager::Start() {
    if (OptionManager::instance) OptionManager::instance->Init_Option_Panel();
    if (instance == this && ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void LobbyManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool LobbyManager::OpenLobbyStoryPanel() {
    if (!storyPanel) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kStoryPanelPath);
        if (!prefab) return false;
        engine::GameObject* panel = engine::Instantiate(*prefab, transform());
        if (!panel) return false;
        storyPanel = panel;
        if (auto* story = panel->GetComponentInChildren<StoryManager>(true)) lobbyStoryManager = story;
    }
    storyPanel->SetActive(true);
    return true;
}
