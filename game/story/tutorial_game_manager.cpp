#include "game/story/tutorial_game_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"

TutorialGameManager* TutorialGameManager::instance = nullptr;

void TutorialGameManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    SceneFlowHooks::tutorialStageArrival.Set(this, [this] {
        gameState = 0;
        if (tutorialCanvas) tutorialCanvas->SetActive(true);
        TouchInputPanel();
    });
}

void TutorialGameManager::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void TutorialGameManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::tutorialStageArrival.Clear(this);
}

void TutorialGameManager::TouchInputPanel() {
    ++dialogueLine;
}
