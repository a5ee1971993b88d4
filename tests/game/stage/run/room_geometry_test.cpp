#include <gtest/gtest.h>

#include "game/stage/objects/final_stage_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "content/content.h"
#include "content/dungeon/dungeon_content.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/room_description.h"
#include "content/tower/tower_content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/line_renderer.h"
#include "game/enemies/framework/warning_line.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_game_manager.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vector3;

// Every solid box of a room is either a wall (layer 9, "Wall") or low cover (layer 19, "Obstacle"): the
// rays of sight lines, warning lines, knockback and bouncing shots look at those layers and read the tag.
// Returns the number of walls and obstacles found, failing the test on any other solid box.
struct Counts {
    int32_t walls = 0;
    int32_t obstacles = 0;
};

Counts CheckSolidBoxes(engine::GameObject& root, const std::string& what) {
    Counts counts;
    for (engine::BoxCollider* box : root.GetComponentsInChildren<engine::BoxCollider>(true)) {
        engine::GameObject* go = box->gameObject();
        if (box->isTrigger || go->name == "Floor") continue;
        const bool wall = go->layer == 9 && go->CompareTag("Wall");
        const bool obstacle = go->layer == 19 && go->CompareTag("Obstacle");
        EXPECT_TRUE(wall || obstacle) << what << ": \"" << go->name << "\" is on layer " << go->layer
                                      << " tagged \"" << go->tag << "\"";
        if (wall) ++counts.walls;
        if (obstacle) ++counts.obstacles;
    }
    return counts;
}

class RoomGeometryTest : public test_support::EngineTest {
protected:
    void SetUp() override { content::RegisterContent(); }

    Counts CheckTemplate(const std::string& path) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        if (!prefab) return {};
        engine::GameObject* made = engine::Instantiate(*prefab, Vector3::zero, engine::Quaternion::identity);
        const Counts counts = CheckSolidBoxes(*made, path);
        engine::DestroyImmediate(made);
        return counts;
    }
};

TEST_F(RoomGeometryTest, EveryBossRoomTemplateHasItsWallsAndCoverOnTheirLayersAndTags) {
    // Five walls in every boss room; chapter 5's also hold two moving gear walls.
    std::vector<std::pair<std::string, int32_t>> rooms = {{"Dungeon/Dungeon_Boss_0_Start", 5},
                                                          {"Dungeon/Dungeon_Boss_0_Middle", 5}};
    for (int32_t c = 1; c <= 8; ++c) {
        for (int32_t s = 1; s <= 5; ++s)
            rooms.emplace_back("Stage/Ch" + std::to_string(c) + "/Boss" + std::to_string(s), c == 5 ? 7 : 5);
    }
    for (const auto& [path, walls] : rooms) EXPECT_EQ(CheckTemplate(path).walls, walls) << path;
}

// The boss-cleared story hands the screen to the boss room's clear cut-scene: every chapter's boss room
// carries the driver that loads it.
TEST_F(RoomGeometryTest, EveryChaptersBossRoomCarriesItsClearCutSceneDriver) {
    for (int32_t c = 1; c <= 8; ++c) {
        for (int32_t s = 1; s <= 5; ++s) {
            const std::string path = "Stage/Ch" + std::to_string(c) + "/Boss" + std::to_string(s);
            const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
            ASSERT_NE(prefab, nullptr) << path;
            engine::GameObject* made =
                engine::Instantiate(*prefab, Vector3::zero, engine::Quaternion::identity);
            EXPECT_NE(made->GetComponent<FinalStageManager>(), nullptr) << path;
            engine::DestroyImmediate(made);
        }
    }
}

TEST_F(RoomGeometryTest, EveryChapterRoomsObstaclesAreLowCover) {
    for (int32_t c = 0; c < 8; ++c) {
        engine::GameObject* root = engine::GameObject::Create("Room");
        content::stage::BuildRoomGeometry(content::stage::ChapterRoom(c), *root);
        const Counts counts = CheckSolidBoxes(*root, "chapter room " + std::to_string(c));
        EXPECT_EQ(counts.walls, 5) << c;
        EXPECT_EQ(counts.obstacles, static_cast<int32_t>(content::stage::ChapterRoom(c).obstacles.size()))
            << c;
        EXPECT_GT(counts.obstacles, 0) << c;
        engine::DestroyImmediate(root);
    }
}

TEST_F(RoomGeometryTest, PlacedStonesOfTheChapterAndTheEventStageAreLowCover) {
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(CheckTemplate("Stage/Obstacle/Stone" + std::to_string(i)).obstacles, 1) << i;
    for (int32_t i = 0; i < 24; ++i)
        EXPECT_EQ(CheckTemplate("Stage/Obstacle/EventStone" + std::to_string(i)).obstacles, 1) << i;
}

TEST_F(RoomGeometryTest, TheTowersRoomWallsAreWalls) {
    auto* game = engine::GameObject::Create("TopPathGameManager")->AddComponent<TopPathGameManager>();
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    content::tower::BuildTowerArena(*game, *ui, canvas->transform());
    engine::GameObject* arena = engine::GameObject::Find("TowerArena");
    ASSERT_NE(arena, nullptr);
    // Each slot has its up wall, its down wall and two gate walls, its room's six walls (the two sides,
    // the front and the back each in two pieces beside the doorway), and every slot but the last the two
    // walls of the corridor up to the next one.
    EXPECT_EQ(CheckSolidBoxes(*arena, "tower").walls,
              (4 + 6) * TopPathGameManager::kSlots + 2 * (TopPathGameManager::kSlots - 1));
}

TEST_F(RoomGeometryTest, TheChapterArenasGatesAndTheDungeonsDoorwaysAreWalls) {
    auto* stage = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    stage->reportReadyOnStart = false;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    content::stage::BuildChapterArena(*stage, canvas->transform(), 0);
    int32_t walls = 0;
    for (const auto& box : stage->stageUpWalls) {
        ASSERT_TRUE(box);
        walls += CheckSolidBoxes(*box->gameObject(), "chapter arena").walls;
    }
    for (const auto& box : stage->gateWalls) {
        ASSERT_TRUE(box);
        walls += CheckSolidBoxes(*box->gameObject(), "chapter arena").walls;
    }
    EXPECT_EQ(walls, static_cast<int32_t>(stage->stageUpWalls.size() + stage->gateWalls.size()));

    auto* dungeon = engine::GameObject::Create("DungeonGameManager")->AddComponent<DungeonGameManager>();
    content::dungeon::BuildDungeonArena(*dungeon, canvas->transform());
    engine::GameObject* doors = engine::GameObject::Find("Doorways");
    ASSERT_NE(doors, nullptr);
    // Each of the four doorways has its up wall and two gate walls.
    EXPECT_EQ(CheckSolidBoxes(*doors, "dungeon").walls, 4 * 3);
}

// A warning line aimed at a room's side wall ends there and reflects off it; the reflected direction
// mirrors the aim about the wall's normal.
struct LineCase {
    int32_t type;
    Vector3 aim;  // from the room's middle
};

class WarningLineInRoomTest : public RoomGeometryTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(WarningLineInRoomTest, ReflectsOffTheRoomsWall) {
    const LineCase c = GetParam();
    engine::GameObject* room = engine::GameObject::Create("Room");
    content::stage::BuildRoomGeometry(content::stage::ChapterRoom(0), *room);
    engine::GameObject* shooter = engine::GameObject::Create("Shooter");
    shooter->transform()->SetPosition(Vector3(0.0f, 0.5f, 2.0f));
    shooter->transform()->LookAt(shooter->transform()->position() + c.aim);
    auto* line = shooter->AddComponent<WarningLine>();
    line->type = c.type;
    line->spwanPos = shooter->transform();
    for (int32_t i = 0; i < 2; ++i) {
        engine::GameObject* segment = engine::GameObject::Create("Segment", shooter->transform());
        line->lineRenderers.push_back(segment->AddComponent<engine::LineRenderer>());
    }
    StepFrames(2);  // the colliders enter the physics world
    line->DrawLine(2);
    // The first segment ends on the right wall's face (the floor is 12 wide), not 50 units away.
    const Vector3 end = line->lineRenderers[0]->GetPosition(1);
    EXPECT_NEAR(end.x, 6.0f, 0.05f);
    EXPECT_LT(end.z, 11.0f);
    const Vector3 aim = c.aim.normalized();
    EXPECT_NEAR(line->reflectDirs[0].x, -aim.x, 1e-3f);
    EXPECT_NEAR(line->reflectDirs[0].z, aim.z, 1e-3f);
    EXPECT_EQ(line->lineRenderers[1]->positionCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Types, WarningLineInRoomTest,
                         ::testing::Values(LineCase{0, Vector3(1.0f, 0.0f, 0.2f)},
                                           LineCase{1, Vector3(1.0f, 0.0f, 0.2f)},
                                           LineCase{1, Vector3(1.0f, 0.0f, -0.3f)}));

}  // namespace
