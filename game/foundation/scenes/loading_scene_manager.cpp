#include "game/foundation/scenes/loading_scene_manager.h"

#include "game/foundation/scenes/scenes_manager.h"

void LoadingSceneManager::Start() {
    // The old scene's objects are gone by now; the headless engine frees destroyed objects at the end of
    // each frame and keeps no asset caches to collect, so the memory step has nothing more to do here.
    if (ScenesManager::instance) ScenesManager::instance->StartLoadNextScene();
}
