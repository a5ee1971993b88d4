#include "content/pvp/pvp_tutorial_scene.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/scene_manager.h"

namespace content::scenes {

void RegisterPvpBattleScene();  // content/scenes/pvp_battle_scene.cpp
void RegisterSquareScene();     // content/scenes/square_scene.cpp

void RegisterSquareAndPvpScenes() {
    // Scene 9, the plaza, is built in its own file.
    RegisterSquareScene();
    // Scene 13, the PvP tutorial, is the battle scene with the tutorial's manager and lesson layer.
    engine::RegisterScene("PVP_Stage_Tutorial", BuildPvpTutorial);
    // Scene 12, the PvP battle, is built in its own file.
    RegisterPvpBattleScene();
}

}  // namespace content::scenes
