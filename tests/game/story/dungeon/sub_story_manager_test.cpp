#include "game/story/dungeon/sub_story_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/playable_director.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/text.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_pig_boss.h"
#include "tests/game/story/dungeon/dungeon_fixture.h"

namespace {

class SubStoryTest : public dungeon_test::DungeonRunTest {
protected:
    // Opens part idx through the stage interface and waits for its opening to show the first line.
    SubStoryManager* OpenPart(int32_t idx) {
        ui->OnStoryPanel_Dungeon(idx);
        SubStoryManager* story = game->subStoryManager.get();
        if (!story) return nullptr;
        // Init puts the cursor on the part's boundary row; the opening then shows the next row.
        EXPECT_TRUE(RunUntil(
            [story] {
                const StoryInfo* line = story->CurrentLine();
                return line && line->storyType != StoryScript::kBoundary && !story->isFading();
            },
            900))
            << "part " << idx;
        StepFrames(20);
        return story;
    }

    // Touches through the lines until the panel closes (at most `limit` touches).
    void TouchToTheEnd(SubStoryManager& story, int32_t limit = 40) {
        for (int32_t i = 0; i < limit && ui->OnUIPanel; ++i) {
            story.TouchInputPanel();
            RunUntil([&story] { return !story.isFading(); }, 300);
            StepFrames(10);
        }
    }

    DungeonNode* BossNode() const {
        for (int32_t x = 0; x < 7; ++x)
            for (int32_t y = 0; y < 7; ++y)
                if (DungeonNode* node = game->map.NodeAt(x, y); node && node->nodeType == 1) return node;
        return nullptr;
    }
};

TEST_F(SubStoryTest, EachPartBeginsRightAfterItsBoundaryRow) {
    struct Case {
        int32_t part;
        int32_t firstRow;
    };
    // The script's boundary rows are 11, 21, 30, 46 and 62.
    const Case cases[] = {{0, 12}, {1, 22}, {2, 31}, {4, 47}};
    for (const Case& c : cases) {
        SubStoryManager* story = OpenPart(c.part);
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->currentIdx, c.firstRow) << "part " << c.part;
        EXPECT_EQ(story->inGameStoryIdx, c.part);
        story->SkipReplay();
        if (c.part == 4) {
            // The ending closes into the end of the run, whose result panel holds the screen.
            EXPECT_EQ(game->gameState, GameState::End);
        } else {
            EXPECT_FALSE(ui->OnUIPanel) << "part " << c.part;
        }
    }
    EXPECT_EQ(game->subStoryManager->script.readCount, 1) << "the script is read once a run";
}

// Every cut-scene line of a boss-node part hides the touch area until the part's cut-scene plays its
// next shot and hands back; the part then reads on to its end. The appearance and the ending wait at their
// lines without the story's resume fade, the middle resumes the cut-scene at each of its lines.
TEST_F(SubStoryTest, CutSceneLinesWaitForTheirCutSceneToHandBack) {
    struct Case {
        int32_t part;
        const char* cutScene;
        std::vector<int32_t> cutSceneRows;
    };
    const Case cases[] = {{1, "Dungeon_Boss_Appear(Clone)", {22, 29}},
                          {2, "Dungeon_Boss_Middle(Clone)", {31, 33, 35, 37, 40}},
                          {4, "Dungeon_Boss_End(Clone)", {47}}};
    // The scene's opening part comes first, as in a run, and the hero's entry after it ends with the
    // run's first skill choice, which the player answers before the boss node is reached.
    SubStoryManager* opening = OpenPart(0);
    ASSERT_NE(opening, nullptr);
    opening->SkipReplay();
    ASSERT_TRUE(RunUntil([this] { return ui->OnUIPanel; }, 300)) << "the hero's entry opens the first choice";
    ui->OffSkillSelectPanel(0);
    StepFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        SubStoryManager* story = OpenPart(c.part);
        ASSERT_NE(story, nullptr);
        ASSERT_TRUE(story->finalStageManager);
        EXPECT_EQ(story->finalStageManager->name, c.cutScene);
        engine::GameObject* cutScene = story->finalStageManager.get();
        auto* director = cutScene->GetComponent<engine::PlayableDirector>();
        ASSERT_NE(director, nullptr);
        std::vector<int32_t> waited;
        for (int32_t touches = 0; touches < 40 && story->CurrentLine(); ++touches) {
            const int32_t row = story->currentIdx;
            if (!story->storyInputPanel->activeSelf()) {
                // A cut-scene line: the touch area comes back with the cut-scene's hand-back.
                waited.push_back(row);
                const size_t before = director->firedSignals().size();
                ASSERT_TRUE(RunUntil([story] { return story->storyInputPanel->activeSelf(); }, 300))
                    << "row " << row << " never got the screen back";
                EXPECT_GT(director->firedSignals().size(), before);
                EXPECT_EQ(director->firedSignals().back(), "PauseAndOnInputPanel_Dungeon");
                EXPECT_EQ(story->currentIdx, row);
            }
            RunUntil([story] { return !story->isFading(); }, 300);
            story->TouchInputPanel();
            StepFrames(2);
        }
        EXPECT_EQ(waited, c.cutSceneRows);
        if (c.part == 4) {
            EXPECT_EQ(game->gameState, GameState::End);
        } else {
            EXPECT_FALSE(ui->OnUIPanel);
        }
    }
}

TEST_F(SubStoryTest, TheOpeningEndsInThePlay) {
    SubStoryManager* story = OpenPart(0);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(ui->OnUIPanel);
    EXPECT_EQ(game->gameState, GameState::Loading);
    TouchToTheEnd(*story);
    EXPECT_FALSE(ui->OnUIPanel);
    EXPECT_FALSE(story->gameObject()->activeSelf());
    EXPECT_EQ(game->gameState, GameState::Ready);
}

TEST_F(SubStoryTest, TheSameSpeakerAndFaceKeepTheRunningPortraitAnimation) {
    SubStoryManager* story = OpenPart(0);
    ASSERT_NE(story, nullptr);
    while (story->currentIdx < 16) {
        story->TouchInputPanel();
        StepFrames(60);
    }
    // Rows 16 to 19: speaker 3 with faces 1, 2, 2, 1.
    const int32_t atSixteen = story->portraitAnimationStarts;
    story->TouchInputPanel();  // row 17: the face changes
    EXPECT_EQ(story->portraitAnimationStarts, atSixteen + 1);
    story->TouchInputPanel();  // row 18: same speaker, same face
    EXPECT_EQ(story->portraitAnimationStarts, atSixteen + 1);
    story->TouchInputPanel();  // row 19: the face changes back
    EXPECT_EQ(story->portraitAnimationStarts, atSixteen + 2);
    EXPECT_EQ(story->currentIdx, 19);
}

TEST_F(SubStoryTest, SkippingOutsideTheDungeonDoesNothing) {
    SubStoryManager* story = OpenPart(0);
    ASSERT_NE(story, nullptr);
    scenes->sceneIdx = 7;
    const int32_t row = story->currentIdx;
    story->SkipReplay();
    EXPECT_EQ(story->currentIdx, row);
    EXPECT_TRUE(ui->OnUIPanel);
}

// The boss node from its door to the end of the run: the appearance, the pig boss brought down to half,
// the middle story and the second phase, its boss's death and the ending, which ends the run cleared.
TEST_F(SubStoryTest, TheBossNodeTellsItsStoryAroundBothFights) {
    DungeonNode* boss = BossNode();
    ASSERT_NE(boss, nullptr);
    int32_t door = -1;
    DungeonNode* before = nullptr;
    for (int32_t d = 0; d < 4 && door < 0; ++d) {
        DungeonNode* other = game->map.Neighbour(*boss, d);
        if (other && other->GetHasPath((d + 2) % 4)) {
            before = other;
            door = (d + 2) % 4;
        }
    }
    ASSERT_NE(before, nullptr);
    before->SetClearNode();
    game->map.SetCurrentNode(before);
    game->gameState = GameState::Clear;
    game->MoveToNextStage(door);
    ASSERT_TRUE(RunUntil(
        [this] {
            return game->subStoryManager && !game->subStoryManager->isFading() &&
                   game->subStoryManager->currentIdx >= 22;
        },
        900));
    EXPECT_TRUE(game->isOnStory);
    StageInfo* first = game->currentStageInfo.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "the room stays hidden while the boss appears";
    ASSERT_FALSE(first->enemyList.empty());
    auto* pig = dynamic_cast<DungeonPigBossStatus*>(first->enemyList[0].get());
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(ui->bossHpBarMax, pig->maxHp);

    game->subStoryManager->SkipReplay();
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "the fight begins";
    ASSERT_TRUE(RunUntil([this] { return game->gameState == GameState::Start; }, 300));

    // Brought down to half: the middle story, then the second phase's room.
    pig->Damaged(engine::Vector3::forward, 1.0f, pig->currentHp, 0, 0, false, 0.0f);
    EXPECT_TRUE(pig->living);
    EXPECT_TRUE(ui->OnUIPanel);
    ASSERT_TRUE(RunUntil([this, first] { return game->currentStageInfo.get() != first; }, 300));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    StageInfo* second = game->currentStageInfo.get();
    ASSERT_TRUE(RunUntil(
        [this] { return game->subStoryManager->currentIdx >= 31 && !game->subStoryManager->isFading(); },
        900));
    game->subStoryManager->SkipReplay();
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_FALSE(ui->OnUIPanel);

    // The second boss dies: the ending, then the end of the run with the node cleared.
    for (const auto& enemy : second->enemyList) enemy->living = false;
    second->livingEnemyCount = 0;
    game->expBallCount = 0;
    game->IsClearStage();
    EXPECT_TRUE(boss->isClear);
    EXPECT_EQ(game->gameState, GameState::Clear);
    ASSERT_TRUE(RunUntil(
        [this] { return game->subStoryManager->currentIdx >= 47 && !game->subStoryManager->isFading(); },
        900));
    EXPECT_EQ(game->subStoryManager->inGameStoryIdx, 4);
    scripted->SetReply("/User/Substory_Reward", engine::ScriptedReply::Ok("\"OK\""));
    scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("{\"msg\":\"OK\"}"));
    game->subStoryManager->SkipReplay();
    ASSERT_TRUE(RunUntil([this] { return scripted->CountTo("/User/Substory_Reward") == 1; }, 600));
    StepFrames(5);
    EXPECT_TRUE(game->isClearStory);
    EXPECT_TRUE(player->Record().my_skin[12]);
}

}  // namespace

namespace {

// The dungeon scene as the content builds it.
class DungeonSceneTest : public dungeon_test::DungeonRunTest {
protected:
    bool BuildsRun() const override { return false; }
};

TEST_F(DungeonSceneTest, TheSceneBuildsTheRunAndOpensTheStory) {
    engine::SceneManager::LoadScene("Dungeon_Stage");
    StepFrames(2);
    DungeonGameManager* run = DungeonGameManager::Current();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->loadError.empty()) << run->loadError;
    EXPECT_EQ(GameModeManager::CurrentMode(), GameMode::Dungeon);
    EXPECT_EQ(player->Record().currentHeroIdx, 8);
    ASSERT_TRUE(run->dungeonMapParent);
    EXPECT_GT(run->dungeonMapParent->childCount(), 0);
    for (const auto& slot : run->map.miniMapNodes) EXPECT_TRUE(slot);
    ASSERT_NE(run->CurrentNode(), nullptr);
    // The start's doors stand open in the room: their walls are down and their gate walls up.
    for (int32_t d = 0; d < 4; ++d) {
        ASSERT_TRUE(run->doorUpWalls[static_cast<size_t>(d)]);
        EXPECT_EQ(run->doorUpWalls[static_cast<size_t>(d)]->enabled(), !run->CurrentNode()->GetHasPath(d))
            << d;
    }
    ASSERT_TRUE(run->heroMeshManager) << "the dungeon's hero has its two looks";
    // The end of loading opens the opening part of the story.
    ASSERT_TRUE(
        RunUntil([run] { return run->subStoryManager && run->subStoryManager->currentIdx >= 12; }, 900));
    EXPECT_TRUE(UIManager::instance && UIManager::instance->OnUIPanel);
    run->subStoryManager->SkipReplay();
    EXPECT_EQ(run->gameState, GameState::Ready);
    // Leaving for the lobby puts the player's own hero back.
    engine::Destroy(run->gameObject());
    StepFrames(1);
    ExpectRecordAsItWas();
}

}  // namespace

namespace {

// What the player sees of a dungeon room: a floor under the hero inside walls, the stage's follow camera
// looking at the hero, and the touch effect's camera drawing nothing of the room over it.
class DungeonSceneViewTest : public dungeon_test::DungeonRunTest {
protected:
    bool BuildsRun() const override { return false; }
};

TEST_F(DungeonSceneViewTest, TheRoomStandsAroundTheHeroAndTheStageCameraSeesIt) {
    engine::SceneManager::LoadScene("Dungeon_Stage");
    StepFrames(2);
    DungeonGameManager* run = DungeonGameManager::Current();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(
        RunUntil([run] { return run->subStoryManager && run->subStoryManager->currentIdx >= 12; }, 900));
    run->subStoryManager->SkipReplay();
    StepSeconds(4.0f);
    ASSERT_NE(PlayerStatus::instance, nullptr);
    const engine::Vector3 hero = PlayerStatus::instance->transform()->position();
    int32_t floors = 0, walls = 0;
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>(false)) {
        if (!box->enabled() || box->isTrigger.get()) continue;
        const engine::Bounds b = box->bounds();
        if (b.max().y <= 0.1f && b.min().x <= hero.x && hero.x <= b.max().x && b.min().z <= hero.z &&
            hero.z <= b.max().z)
            ++floors;
        if (box->gameObject()->CompareTag("Wall")) ++walls;
    }
    EXPECT_EQ(floors, 1) << "one floor under the hero";
    EXPECT_GE(walls, 8) << "the room's walls";
    engine::Camera* stage = nullptr;
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>(false)) {
        if (camera->gameObject()->CompareTag("MainCamera")) {
            stage = camera;
        } else {
            // Any other camera draws only its own layer, over the stage's view without clearing it.
            EXPECT_NE(camera->cullingMask, -1) << camera->gameObject()->name;
            EXPECT_NE(camera->clearFlags, engine::CameraClearFlags::Skybox) << camera->gameObject()->name;
            EXPECT_NE(camera->clearFlags, engine::CameraClearFlags::SolidColor) << camera->gameObject()->name;
        }
    }
    ASSERT_NE(stage, nullptr) << "the stage's follow camera";
    // The hero wears the scene's health bar, shown over it.
    ASSERT_NE(run->hpCanvasManager, nullptr);
    ASSERT_NE(PlayerStatus::instance->myHpBar, nullptr);
    EXPECT_EQ(PlayerStatus::instance->myHpBar.get(), run->hpCanvasManager->playerHpBar.get());
    EXPECT_TRUE(PlayerStatus::instance->myHpBar->gameObject()->activeInHierarchy());
    const engine::Vector3 seen = stage->WorldToViewportPoint(hero);
    EXPECT_GT(seen.z, 0.0f);
    EXPECT_GT(seen.x, 0.1f);
    EXPECT_LT(seen.x, 0.9f);
    EXPECT_GT(seen.y, 0.1f);
    EXPECT_LT(seen.y, 0.9f);
}

}  // namespace
