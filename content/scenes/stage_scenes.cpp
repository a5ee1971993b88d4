#include <string>

#include "content/hero/hero_templates.h"
#include "content/scenes/scene_parts.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/stage_interface.h"
#include "engine/core/scene_manager.h"
#include "game/account/record/player_info.h"
#include "game/hero/joy_stick.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"

namespace content::scenes {

namespace {
// A stage scene: the mode holder with its current mode manager, the in-stage interface and the mid-run
// save. The mode managers of each mode replace the base manager as they are built.
void BuildStage(GameMode mode) {
    engine::GameObject* canvas = MakeCanvas("Canvas");
    AddSceneServices(canvas->transform(), false);
    engine::GameObject* root = engine::GameObject::Create("GameModeManager");
    auto* modes = root->AddComponent<GameModeManager>();
    modes->gameMode = mode;
    auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    if (PlayerInfo::instance && mode == GameMode::Normal) {
        game->chapterIdx = PlayerInfo::instance->selectedChapterIdx / 100;
    }
    if (mode == GameMode::Normal)
        content::stage::BuildChapterArena(*game, canvas->transform(), game->chapterIdx);
    modes->gameManager = game;
    auto* ui = engine::GameObject::Create("UIManager", canvas->transform())->AddComponent<UIManager>();
    content::stage::BuildStageInterface(*ui, game, canvas->transform());
    game->joystick = content::hero::BuildBattleSticks(canvas->transform());
    engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    content::hero::BuildSkillManager();
}
}  // namespace

void RegisterStageScenes() {
    struct StageScene {
        const char* name;
        GameMode mode;
    };
    static constexpr StageScene kStages[] = {
        {"Stage", GameMode::Normal},
        {"Event_Stage", GameMode::Event_Melee},
        {"Top_Stage", GameMode::Event_Top},
        {"Raid_Stage", GameMode::Raid},
        {"Top_Stage_Path", GameMode::Event_Top_Path},
        {"Dungeon_Stage", GameMode::Dungeon},
        {"Survival_Stage", GameMode::Survival},
    };
    for (const StageScene& stage : kStages) {
        const GameMode mode = stage.mode;
        engine::RegisterScene(stage.name, [mode] { BuildStage(mode); });
    }
}

}  // namespace content::scenes
