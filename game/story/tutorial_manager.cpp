#include "game/story/tutorial_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"

TutorialManager* TutorialManager::instance = nullptr;

void TutorialManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    SceneFlowHooks::tutorialArrival.Set(this, [this] { StartFade(); });
}

void TutorialManager::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void TutorialManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::tutorialArrival.Clear(this);
}

void TutorialManager::StartFade() {
    fadeStarted = true;
}
