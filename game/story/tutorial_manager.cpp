#include "game/story/tutorial_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/foundation/scenes/scenes_manager.h"

TutorialManager* TutorialManager::instance = nullptr;

void TutorialManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void TutorialManager::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void TutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialManager::StartFade() {
    fadeStarted = true;
}
