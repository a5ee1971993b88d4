#include "game/modes/survival/survival_sub_story_manager.h"

#include "engine/core/game_object.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"

void SurvivalSubStoryManager::Init(int32_t idx) {
    inGameStoryIdx = idx;
    if (idx == kCastlePrologue && PopupManager::instance) PopupManager::instance->canEscape = false;
}

void SurvivalSubStoryManager::SkipReplayCastle() {
    if (PopupManager::instance) PopupManager::instance->canEscape = true;
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(kSurvivalScene);
    }
    if (leavingCastle) leavingCastle();
}
