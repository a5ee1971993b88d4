/*
 * Tells the scene flow to finish the loading screen, if a flow manager exists.
 */
#include "game/foundation/scenes/scene_ready_reporter.h"

#include "game/foundation/scenes/scenes_manager.h"

void SceneReadyReporter::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}
