/*
 * Registers the "LoadingScene" builder, which creates a single object and leaves the rest to its
 * LoadingSceneManager component.
 */
#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/scenes/loading_scene_manager.h"

namespace content::scenes {

void RegisterLoadingScene() {
    engine::RegisterScene("LoadingScene", [] {
        engine::GameObject::Create("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
    });
}

}  // namespace content::scenes
