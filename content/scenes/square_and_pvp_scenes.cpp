#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/scenes/scene_ready_reporter.h"

namespace content::scenes {

void RegisterPvpBattleScene();  // content/scenes/pvp_battle_scene.cpp
void RegisterSquareScene();     // content/scenes/square_scene.cpp

void RegisterSquareAndPvpScenes() {
    // Scene 9, the plaza, is built in its own file.
    RegisterSquareScene();
    // The PvP managers report their scenes ready once they exist; until then a reporter does.
    for (const char* name : {"PVP_Stage_Tutorial"}) {
        engine::RegisterScene(name, [] {
            engine::GameObject* canvas = MakeCanvas("Canvas");
            AddSceneServices(canvas->transform(), false);
            engine::GameObject::Create("SceneReadyReporter")->AddComponent<SceneReadyReporter>();
        });
    }
    // Scene 12, the PvP battle, is built in its own file.
    RegisterPvpBattleScene();
}

}  // namespace content::scenes
