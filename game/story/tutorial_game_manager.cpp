#include "game/story/tutorial_game_manager.h"

#include "engine/core/object.h"
#include "game/foundation/scenes/scenes_manager.h"

TutorialGameManager* TutorialGameManager::instance = nullptr;

void TutorialGameManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void TutorialGameManager::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void TutorialGameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialGameManager::TouchInputPanel() {
    ++dialogueLine;
}
