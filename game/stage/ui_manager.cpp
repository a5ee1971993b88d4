#include "game/stage/ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/components/stage_interface_hooks.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/stage/game_mode_manager.h"

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    SceneFlowHooks::playerLevelUI.Set(this, [this] { OnPlayerLevelUI(); });
    SceneFlowHooks::dungeonArrival.Set(this, [this] { OnStoryPanel_Dungeon(0); });
    SceneFlowHooks::survivalArrival.Set(this, [this] { OnStoryPanel_Survival(0); });
    StageInterfaceHooks::playShown.Set(this, [this] { return !OnUIPanel && !isOnPausePanel; });
    StageInterfaceHooks::openStoryPanel.Set(this, [this](int32_t idx) { OnStoryPanel(idx); });
}

void UIManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::playerLevelUI.Clear(this);
    SceneFlowHooks::dungeonArrival.Clear(this);
    SceneFlowHooks::survivalArrival.Clear(this);
    StageInterfaceHooks::playShown.Clear(this);
    StageInterfaceHooks::openStoryPanel.Clear(this);
}

void UIManager::OnPlayerLevelUI() {
    isPlayerLevelUIShown = true;
}

void UIManager::OnStoryPanel(int32_t idx) {
    OnUIPanel = true;
    isStoryBossStop = true;
    storyPanelIdx = idx;
    if (idx == 0 || idx == 1) {
        int32_t chapter = 0;
        if (GameModeManager::instance && GameModeManager::instance->gameManager) {
            chapter = GameModeManager::instance->gameManager->chapterIdx;
        }
        engine::PlayerPrefs::SetInt("LocalStoryIdx", idx + chapter * 2 + 1);
    }
}

void UIManager::OnStoryPanel_Dungeon(int32_t idx) {
    OnUIPanel = true;
    dungeonStoryIdx = idx;
}

void UIManager::OnStoryPanel_Survival(int32_t idx) {
    OnUIPanel = true;
    survivalStoryIdx = idx;
}

void UIManager::CloseStoryPanel() {
    const std::optional<int32_t> closing = storyPanelIdx;
    OnUIPanel = false;
    isStoryBossStop = false;
    storyPanelIdx.reset();
    if (closing == 0 && ScenesManager::instance) ScenesManager::instance->InitInGame();
}
