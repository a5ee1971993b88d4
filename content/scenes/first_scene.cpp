/*
 * Registers the first scene under kFirstScene, with a builder that makes one object carrying the
 * FirstSceneCheck component and nothing else.
 */
#include <string>

#include "content/content.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/scenes/first_scene_check.h"

namespace content::scenes {

void RegisterFirstScene() {
    engine::RegisterScene(std::string(kFirstScene), [] {
        engine::GameObject::Create("FirstSceneCheck")->AddComponent<FirstSceneCheck>();
    });
}

}  // namespace content::scenes
