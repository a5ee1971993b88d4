/*
 * Sends the application on to the login scene as soon as this component is created.
 */
#include "game/foundation/scenes/first_scene_check.h"

#include "engine/core/scene_manager.h"

void FirstSceneCheck::Awake() {
    engine::SceneManager::LoadScene(kLoginSceneName);
}
