#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/scenes/scene_ready_reporter.h"

namespace content::scenes {

void RegisterSquareAndPvpScenes() {
    // The plaza and PvP managers report their scenes ready once they exist; until then a reporter does.
    for (const char* name : {"Square", "PVP_Stage", "PVP_Stage_Tutorial"}) {
        engine::RegisterScene(name, [] {
            engine::GameObject* canvas = MakeCanvas("Canvas");
            AddSceneServices(canvas->transform(), false);
            engine::GameObject::Create("SceneReadyReporter")->AddComponent<SceneReadyReporter>();
        });
    }
}

}  // namespace content::scenes
