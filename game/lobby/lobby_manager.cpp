#include "game/lobby/lobby_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/options/option_manager.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_arrival.h"

LobbyManager* LobbyManager::instance = nullptr;

void LobbyManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    SceneFlowHooks::lobbyArrival.Set(this, [] {
        if (ScenesManager::instance) LobbyArrival::Run(*ScenesManager::instance);
    });
    PopupHooks::lobbyClickTutorialRuns.Set(
        this, [this] { return lobbyClickTutorialManager && lobbyClickTutorialManager->isClickTutorial; });
    PopupHooks::lobbyCloseRoute.Set(this, [this](int32_t closeIdx) { CloseRoute(closeIdx); });
}

void LobbyManager::Start() {
    if (OptionManager::instance) OptionManager::instance->Init_Option_Panel();
    if (instance == this && ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void LobbyManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::lobbyArrival.Clear(this);
    PopupHooks::lobbyClickTutorialRuns.Clear(this);
    PopupHooks::lobbyCloseRoute.Clear(this);
}

void LobbyManager::CloseRoute(int32_t closeIdx) {
    switch (closeIdx) {
        case 1:
            if (characterSelectManager) characterSelectManager->TouchExitButton();
            break;
        case 2:
            if (inven) inven->ExitItemInfo();
            break;
        case 3:
            if (inven) inven->ExitFusionWindow();
            break;
        case 4:
            if (inven) {
                if (inven->fusion) inven->fusion->Anim_Fusion_Init();
                inven->OnSelectedFusionItemButtons();
            }
            break;
        case 5:
            if (buyBoxResultPanel) buyBoxResultPanel->CloseResultPanel();
            break;
        case 7:
            if (masteryManager) masteryManager->ExitSelectMasteryPanel();
            break;
        case 10:
            if (characterSelectManager) characterSelectManager->Close_Chroma_Panel();
            break;
        case 11:
            if (notice_reward_manager) notice_reward_manager->CloseRewardPanel();
            break;
        case 99:
            if (chapterSelectManager) chapterSelectManager->Close_Chapter_Panel();
            break;
        default:
            break;
    }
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
