#include <string>

#include "content/dungeon/dungeon_content.h"
#include "content/hero/hero_templates.h"
#include "content/scenes/number_names.h"
#include "content/scenes/raid_content.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/mode_panels.h"
#include "content/stage/stage_interface.h"
#include "content/survival/survival_content.h"
#include "content/tower/tower_content.h"
#include "engine/core/scene_manager.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/player_info.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/skill_manager.h"
#include "game/modes/survival/survival_game_manager.h"
#include "game/modes/tower/top_game_manager.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_game_manager.h"
#include "game/story/story_manager.h"

namespace content::scenes {

namespace {
// A stage scene: the mode holder with its current mode manager, the in-stage interface and the mid-run
// save. The mode managers of each mode replace the base manager as they are built.
void BuildStage(GameMode mode) {
    // The interface is drawn over the room and takes the player's touches.
    engine::GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
    AddSceneServices(canvas->transform(), false);
    engine::GameObject* root = engine::GameObject::Create("GameModeManager");
    auto* modes = root->AddComponent<GameModeManager>();
    modes->gameMode = mode;
    // The dungeon's manager is wired before it is made live: its set-up builds the map into the panel.
    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    GameManager* game = nullptr;
    DungeonGameManager* dungeon = nullptr;
    TopPathGameManager* tower = nullptr;
    SurvivalGameManager* survival = nullptr;
    if (mode == GameMode::Event_Top_Path || mode == GameMode::Event_Top) {
        managerObject->SetActive(false);
        tower = mode == GameMode::Event_Top ? managerObject->AddComponent<TopGameManager>()
                                            : managerObject->AddComponent<TopPathGameManager>();
        game = tower;
    } else if (mode == GameMode::Dungeon) {
        managerObject->SetActive(false);
        dungeon = managerObject->AddComponent<DungeonGameManager>();
        game = dungeon;
    } else if (mode == GameMode::Survival) {
        // The survival manager is made live once its templates and HUD pieces are wired.
        managerObject->SetActive(false);
        survival = managerObject->AddComponent<SurvivalGameManager>();
        game = survival;
    } else if (mode == GameMode::Raid) {
        // The raid's manager is made live once the interface exists: its set-up binds the hero to it.
        managerObject->SetActive(false);
        game = MakeRaidGameManager(*managerObject);
    } else {
        game = managerObject->AddComponent<GameManager>();
    }
    if (PlayerInfo::instance && mode == GameMode::Normal) {
        game->chapterIdx = PlayerInfo::instance->Record().selectedChapterIdx / 100;
    }
    if (mode == GameMode::Normal)
        content::stage::BuildChapterArena(*game, canvas->transform(), game->chapterIdx);
    modes->gameManager = game;
    // The tower's angel and devil rooms stand the stage's figures, which the interface wires to its panels.
    if (tower) content::tower::BuildTowerRoomFigures(*tower);
    auto* ui = engine::GameObject::Create("UIManager", canvas->transform())->AddComponent<UIManager>();
    // The battle sticks take touches anywhere on the screen, so they lie under the interface: its
    // buttons and panels are drawn over them and take the touches that land on them.
    game->joystick = content::hero::BuildBattleSticks(canvas->transform());
    content::stage::BuildStageInterface(*ui, game, canvas->transform());
    // The interface reads the mode from the mode holder, which wakes only once the scene is whole.
    if (mode == GameMode::Raid && !ui->raidSkillPanel)
        content::stage::BuildRaidPanels(*ui, canvas->transform(), ui->hudCanvesRT.get());
    // The run's goods figure says what it counts, over it in a box tall enough for both lines: the run's
    // gold, which every mode but the raid (which leaves the figure empty) counts there; the path tower and
    // survival name their tower points and tokens over it instead when their arenas are built below.
    if (mode != GameMode::Raid && ui->acquiredUserGoldText) {
        engine::Text* gold = ui->acquiredUserGoldText.get();
        if (auto* box = gold->gameObject()->GetComponent<engine::RectTransform>())
            box->SetSizeDelta(engine::Vector2(box->sizeDelta().x, 100.0f));
        NameNumber(gold, "Lobby_Shop_Tap_2", 26);
    }
    // The chapter story panel lies over everything else on the canvas; it shows only while a story is told.
    engine::GameObject* story = Node("StoryPanel", canvas->transform());
    StoryManager* player = BuildStoryPanel(*story, StoryPanelKind::Stage);
    ui->storyPanel = story;
    ui->storyManager = player;
    ui->storyInputPanel = player->storyInputPanel;
    story->SetActive(false);
    engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    // The skill manager shows its icons in the interface's status row.
    SkillManager* skills =
        content::hero::BuildSkillManager(canvas->GetComponentInChildren<InfoSlotManager>(true));
    // The level-up choice's offers are put on the choice's buttons.
    if (skills) content::stage::WireSkillSelectPanel(*ui, *skills);
    if (dungeon) {
        content::dungeon::BuildDungeonArena(*dungeon, canvas->transform());
        managerObject->SetActive(true);
    }
    if (tower) {
        content::tower::BuildTowerArena(*tower, *ui, canvas->transform());
        managerObject->SetActive(true);
    }
    if (mode == GameMode::Raid) {
        BuildRaidBattleParts(*game, *ui, canvas->transform());
        managerObject->SetActive(true);
    }
    if (survival) {
        content::survival::WireSurvivalRun(*survival, canvas->transform());
        managerObject->SetActive(true);
    }
    // Every mode's battle is drawn below the interface's top strip, where nothing of it hides, and its
    // health bars end at the battle's edge.
    content::stage::FitArenaUnderHud(*game, content::stage::HudTopStripHeight());
    // The scene's notices are modal over the whole stage, its story included.
    DressPopupsOnTop(canvas->transform());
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
