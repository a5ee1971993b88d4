#include "game/castle/castle_ui_panel_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

CastleUIPanelManager* CastleUIPanelManager::instance = nullptr;

void CastleUIPanelManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void CastleUIPanelManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CastleUIPanelManager::MoveToSubStory(int32_t idx) {
    selectedSubStory = idx;
    if (storyReplayPanel && storyReplayPanel->subStoryReplayPanel)
        storyReplayPanel->subStoryReplayPanel->Open();
}
