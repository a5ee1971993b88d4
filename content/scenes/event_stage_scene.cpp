#include "content/scenes/event_stage_scene.h"

#include <string>

#include "content/hero/hero_templates.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/mode_panels.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_interface.h"
#include "content/stage/stage_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "game/account/record/player_info.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/skill_manager.h"
#include "game/modes/event/event_game_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/story_manager.h"

namespace content::scenes {

namespace {

using engine::Vector3;

// The grid cells (index x + 5y of the room's 5 x 5 spawn grid) of the two room layouts: layout 0 leaves
// the two rows by the entrance free, layout 1 only the cells around the hero's entry.
constexpr int32_t kLayout0Cells[14] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24};
constexpr int32_t kLayout1Cells[17] = {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24};

// Three obstacles and three waters per chapter (chapter c at 3c to 3c + 2).
std::string ObstaclePath(int32_t i) {
    return "Stage/Obstacle/EventStone" + std::to_string(i);
}
std::string WaterPath(int32_t i) {
    return "Stage/Obstacle/EventWater" + std::to_string(i);
}

void RegisterRoomObjects() {
    for (int32_t i = 0; i < 24; ++i) {
        const int32_t v = i % 3;
        engine::RegisterTemplate(ObstaclePath(i), [v](engine::GameObject& root) {
            const Vector3 size = v == 0 ? Vector3(1.0f, 1.0f, 1.0f)
                                        : (v == 1 ? Vector3(2.0f, 1.0f, 1.0f) : Vector3(1.0f, 1.5f, 2.0f));
            stage::MarkAsObstacle(root);
            auto* box = root.AddComponent<engine::BoxCollider>();
            box->size = size;
            box->center = Vector3(0.0f, size.y / 2.0f, 0.0f);
            auto* source = root.AddComponent<engine::NavMeshObstacleSource>();
            source->size = size;
            source->center = box->center;
        });
        engine::RegisterTemplate(WaterPath(i), [v](engine::GameObject& root) {
            // Water does not block shots, but nobody walks through it.
            auto* source = root.AddComponent<engine::NavMeshObstacleSource>();
            source->size = v == 0 ? Vector3(1.0f, 0.1f, 1.0f) : Vector3(2.0f, 0.1f, 1.0f);
        });
    }
}

// The event manager's own parts of the arena: the slot positions of both layouts where each layout's
// room stands, the chapter decorations of both halves (hidden until a chapter shows its two), and the
// room objects.
void WireEventRooms(EventGameManager& game) {
    const stage::RoomDescription& room = stage::ChapterRoom(0);
    for (size_t i = 0; i < 14; ++i)
        game.map15Pos[i] = game.mapPos[0] + room.spawnGrid[static_cast<size_t>(kLayout0Cells[i])];
    for (size_t i = 0; i < 17; ++i)
        game.map21Pos[i] = game.mapPos[1] + room.spawnGrid[static_cast<size_t>(kLayout1Cells[i])];
    for (size_t d = 0; d < game.chapterDecoArr.size(); ++d) {
        const engine::Prefab* prefab = game.chapterDecoArr[d];
        engine::GameObject* half = game.chapterMapArr[d % 2].get();
        engine::GameObject* made = prefab && half ? engine::Instantiate(*prefab, half->transform()) : nullptr;
        if (made) made->SetActive(false);
        game.chapterMapDecArr.emplace_back(made);
    }
    for (int32_t i = 0; i < 24; ++i) {
        game.eventObstaclePrefabs.push_back(engine::Resources::LoadPrefab(ObstaclePath(i)));
        game.eventWaterPrefabs.push_back(engine::Resources::LoadPrefab(WaterPath(i)));
    }
    game.eventTrapPrefab = engine::Resources::LoadPrefab("Stage/Obstacle/Trap");
    // The run opens in the start area (layout 1), where the hero appears: the camera keeps to that area
    // from the first frame, as it keeps to each room entered later, so the hero starts in the middle of
    // the view rather than under the interface at the screen's top.
    if (game.mainCam) game.mainCam->camArea = game.camAreas[1];
}

void BuildEventStage() {
    engine::GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
    AddSceneServices(canvas->transform(), false);
    engine::GameObject* root = engine::GameObject::Create("GameModeManager");
    auto* modes = root->AddComponent<GameModeManager>();
    const int32_t kind = PlayerInfo::instance ? PlayerInfo::instance->Record().selectedGameMode : 1;
    modes->gameMode =
        kind == 2 ? GameMode::Event_Range : (kind == 3 ? GameMode::Event_Boss : GameMode::Event_Melee);
    // The manager is wired before it is made live: its creation builds the run from what is wired.
    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    managerObject->SetActive(false);
    auto* game = managerObject->AddComponent<EventGameManager>();
    stage::BuildChapterArena(*game, canvas->transform(), 0);
    WireEventRooms(*game);
    modes->gameManager = game;
    auto* ui = engine::GameObject::Create("UIManager", canvas->transform())->AddComponent<UIManager>();
    // The battle sticks lie under the interface, whose buttons and panels take the touches on them.
    game->joystick = content::hero::BuildBattleSticks(canvas->transform());
    stage::BuildStageInterface(*ui, game, canvas->transform());
    engine::GameObject* story = Node("StoryPanel", canvas->transform());
    StoryManager* player = BuildStoryPanel(*story, StoryPanelKind::Stage);
    ui->storyPanel = story;
    ui->storyManager = player;
    ui->storyInputPanel = player->storyInputPanel;
    story->SetActive(false);
    engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    SkillManager* skills =
        content::hero::BuildSkillManager(canvas->GetComponentInChildren<InfoSlotManager>(true));
    if (skills) stage::WireSkillSelectPanel(*ui, *skills);
    // The battle is drawn below the interface's top strip, its health bars ending at the battle's edge.
    stage::FitArenaUnderHud(*game, stage::HudTopStripHeight());
    // The scene's notices are modal over the whole stage, its story included.
    DressPopupsOnTop(canvas->transform());
    managerObject->SetActive(true);
}

}  // namespace

void RegisterEventStageScene() {
    RegisterRoomObjects();
    engine::RegisterScene("Event_Stage", [] { BuildEventStage(); });
}

}  // namespace content::scenes
