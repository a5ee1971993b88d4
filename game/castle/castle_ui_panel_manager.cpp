#include "game/castle/castle_ui_panel_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scene_flow_hooks.h"

CastleUIPanelManager* CastleUIPanelManager::instance = nullptr;

void CastleUIPanelManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    SceneFlowHooks::castleSubStory.Set(this, [this](int32_t idx) { MoveToSubStory(idx); });
    PopupHooks::castleStoryReplayRuns.Set(this,
                                          [this] { return storyReplayPanel && storyReplayPanel->IsReplay; });
    PopupHooks::castlePanelCloseRoute.Set(this, [this](int32_t closeIdx) { CloseRoute(closeIdx); });
}

void CastleUIPanelManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::castleSubStory.Clear(this);
    PopupHooks::castleStoryReplayRuns.Clear(this);
    PopupHooks::castlePanelCloseRoute.Clear(this);
}

void CastleUIPanelManager::CloseRoute(int32_t closeIdx) {
    switch (closeIdx) {
        case 3:
            if (collectionPanel) collectionPanel->CloseMonsterPanel();
            break;
        case 4:
            if (collectionPanel) collectionPanel->CloseEquipmentPanel();
            break;
        case 5:
            if (collectionPanel) collectionPanel->CloseCollectionPanel();
            break;
        case 6:
            if (storyReplayPanel) storyReplayPanel->CloseChapterStoryReplayPanel();
            break;
        case 7:
            if (storyReplayPanel) storyReplayPanel->CloseSubStoryReplayPanel();
            break;
        default:
            break;
    }
}

void CastleUIPanelManager::MoveToSubStory(int32_t idx) {
    selectedSubStory = idx;
    if (storyReplayPanel && storyReplayPanel->subStoryReplayPanel)
        storyReplayPanel->subStoryReplayPanel->Open();
}
