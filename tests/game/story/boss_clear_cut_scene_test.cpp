#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/story_panels.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/playable_director.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/story/story_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// The chapter boss rooms and their clear cut-scenes as the game's content builds them, with the stage's
// story player telling the boss-cleared part.
class BossClearCutSceneTest : public test_support::EngineTest {
protected:
    BossClearCutSceneTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        scenes->sceneIdx = ScenesManager::kStage;
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userNickname = "Ash";
        PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 3;
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<GameManager>();
        stage->reportReadyOnStart = false;
        modes->gameManager = stage;
        content::stage::RegisterStageTemplates();
    }

    // The boss room of chapter c, stage s (both from 0), made current.
    StageInfo* EnterBossRoom(int32_t c, int32_t s) {
        const std::string path = "Stage/Ch" + std::to_string(c + 1) + "/Boss" + std::to_string(s + 1);
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        if (!prefab) return nullptr;
        engine::GameObject* made =
            engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
        stage->chapterIdx = c;
        stage->currentStageInfo = made->GetComponent<StageInfo>();
        return stage->currentStageInfo.get();
    }

    static int32_t HandBacks(const engine::PlayableDirector& director) {
        const std::vector<std::string>& fired = director.firedSignals();
        return static_cast<int32_t>(std::count(fired.begin(), fired.end(), "PauseAndOnInputPanel"));
    }

    DataManager* data = nullptr;
    ScenesManager* scenes = nullptr;
    PlayerInfo* record = nullptr;
    GameModeManager* modes = nullptr;
    GameManager* stage = nullptr;
};

// Every boss room of every chapter carries the cut-scene driver, and the chapter's clear cut-scene binds
// to it under the room with its timeline, camera and Rodi figure; the timeline holds at its start.
TEST_F(BossClearCutSceneTest, EveryBossRoomLoadsItsChaptersClearCutScene) {
    for (int32_t c = 0; c < 8; ++c) {
        for (int32_t s = 0; s < 5; ++s) {
            SCOPED_TRACE("chapter " + std::to_string(c) + " stage " + std::to_string(s));
            StageInfo* room = EnterBossRoom(c, s);
            ASSERT_NE(room, nullptr);
            auto* driver = room->gameObject()->GetComponent<FinalStageManager>();
            ASSERT_NE(driver, nullptr);
            driver->InitClear();
            ASSERT_TRUE(driver->loadedCutScene);
            EXPECT_EQ(driver->loadedCutScene->transform()->parent(), room->transform());
            ASSERT_TRUE(driver->playableDirector);
            ASSERT_TRUE(driver->playableDirector->playableAsset());
            // The chapter's own cut-scene, not another chapter's.
            EXPECT_EQ(driver->playableDirector->playableAsset()->name, "ChapterClear" + std::to_string(c));
            EXPECT_TRUE(driver->timeLineCam);
            ASSERT_TRUE(driver->timeLineRodi);
            EXPECT_TRUE(driver->timeLineRodi->activeSelf());
            StepSeconds(1.0f);
            // Held at its start until the story lets it go, and still able to go on.
            EXPECT_TRUE(driver->playableDirector->isPlaying());
            EXPECT_DOUBLE_EQ(driver->playableDirector->time(), 0.0);
            EXPECT_EQ(HandBacks(*driver->playableDirector), 0);
            engine::Destroy(room->gameObject());
            StepFrames(1);
        }
    }
}

TEST_F(BossClearCutSceneTest, RodiAsTheHeroHidesTheCutScenesRodi) {
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 0;
    StageInfo* room = EnterBossRoom(2, 4);
    ASSERT_NE(room, nullptr);
    auto* driver = room->gameObject()->GetComponent<FinalStageManager>();
    ASSERT_NE(driver, nullptr);
    driver->InitClear();
    ASSERT_TRUE(driver->timeLineRodi);
    EXPECT_FALSE(driver->timeLineRodi->activeSelf());
}

// Each resumed shot hands back on its own within its time limit, as often as the dialogue asks.
TEST_F(BossClearCutSceneTest, EachShotHandsBackWithinItsLimit) {
    StageInfo* room = EnterBossRoom(6, 4);
    ASSERT_NE(room, nullptr);
    auto* driver = room->gameObject()->GetComponent<FinalStageManager>();
    ASSERT_NE(driver, nullptr);
    int32_t handBacks = 0;
    FinalStageManager::ReStartChapterBossClearStory.Set(&handBacks, [&] { ++handBacks; });
    driver->InitClear();
    StepSeconds(0.5f);
    EXPECT_EQ(handBacks, 0);
    for (int32_t shot = 1; shot <= 14; ++shot) {
        driver->StartTimeLine();
        ASSERT_TRUE(RunUntil([&] { return handBacks == shot; }, 600)) << "shot " << shot;
        // Held there until the next resume.
        StepSeconds(3.0f);
        EXPECT_EQ(handBacks, shot);
    }
    FinalStageManager::ReStartChapterBossClearStory.Clear(&handBacks);
}

// The boss-cleared part of chapter 1 in its boss room: both cut-scene lines hand the screen to the room's
// clear cut-scene, whose own signal gives it back, and the part reaches its end.
TEST_F(BossClearCutSceneTest, TheBossClearedStoryRunsThroughTheRoomsCutScene) {
    std::vector<std::string> rows{"Story_Type,Face_Type,Story_EN",
                                  "0,0,prologue",
                                  "99,0,-",
                                  "1,0,start",
                                  "99,0,-",
                                  "1,0,boss",
                                  "99,0,-"};
    // Chapter index 0 hands over at rows 20 and 29 (counted without the header).
    while (rows.size() < 31) rows.push_back("1,0,line " + std::to_string(rows.size() - 1));
    rows[21] = "2,1,first cut-scene line";
    rows[30] = "2,1,second cut-scene line";
    rows.push_back("1,0,after");
    rows.push_back("99,0,-");
    std::string text;
    for (const std::string& row : rows) text += row + "\n";

    StageInfo* room = EnterBossRoom(0, 4);
    ASSERT_NE(room, nullptr);
    auto* driver = room->gameObject()->GetComponent<FinalStageManager>();
    ASSERT_NE(driver, nullptr);
    engine::GameObject* panel = engine::GameObject::Create("Story Panel");
    StoryManager* story = content::scenes::BuildStoryPanel(*panel, content::scenes::StoryPanelKind::Stage);
    ASSERT_NE(story, nullptr);
    story->script.ReadStoryText(StoryManager::ChapterScript(0), text, 1);
    StepFrames(1);

    story->Init(0, 2);
    auto ready = [&] {
        return story->nextButton->activeSelf() && !story->isFading() && !story->isHandingOff();
    };
    ASSERT_TRUE(RunUntil(ready, 2000));
    ASSERT_TRUE(driver->loadedCutScene);
    EXPECT_EQ(story->clearStageManager.get(), driver);
    ASSERT_TRUE(driver->playableDirector);

    int32_t handBacks = 0;
    for (int32_t guard = 0; guard < 40 && story->storyText->text != "after"; ++guard) {
        story->TouchInputPanel();
        ASSERT_TRUE(RunUntil(ready, 2000)) << "stalled at row " << story->currentIdx;
        if (story->currentIdx == 20 || story->currentIdx == 29) {
            ++handBacks;
            EXPECT_EQ(HandBacks(*driver->playableDirector), handBacks);
            EXPECT_TRUE(story->storyInputPanel->activeSelf());
        }
    }
    EXPECT_EQ(story->storyText->text, "after");
    EXPECT_EQ(handBacks, 2);
    EXPECT_EQ(HandBacks(*driver->playableDirector), 2);
}

// The opening and boss-appearance cut-scenes the story player creates on its own for chapter indexes 5
// and 6: each is content, carries the driver the player resumes, and its own signal hands the screen
// back at each cut-scene line until the part reaches its end.
struct StoryCutSceneCase {
    int32_t chapter;
    int32_t part;
    const char* path;
    std::vector<int32_t>
        cutSceneLines;  // the chapter's hand-off rows inside the part, counted without the header
};

class StoryCutSceneTest : public BossClearCutSceneTest,
                          public ::testing::WithParamInterface<StoryCutSceneCase> {};

TEST_P(StoryCutSceneTest, ThePartPlaysItsCutSceneThroughEveryCutSceneLine) {
    const StoryCutSceneCase& c = GetParam();
    ASSERT_NE(engine::Resources::LoadPrefab(c.path), nullptr);
    // Boundary rows so that the part starts at row part + 2 and runs past the last cut-scene line.
    std::vector<std::string> rows{"Story_Type,Face_Type,Story_EN", "0,0,prologue"};
    for (int32_t p = 0; p <= c.part; ++p) rows.push_back("99,0,-");
    while (static_cast<int32_t>(rows.size()) <= c.cutSceneLines.back() + 1)
        rows.push_back("1,0,line " + std::to_string(rows.size() - 1));
    for (int32_t line : c.cutSceneLines) rows[static_cast<size_t>(line + 1)] = "2,1,cut-scene line";
    rows.push_back("1,0,after");
    rows.push_back("99,0,-");
    std::string text;
    for (const std::string& row : rows) text += row + "\n";

    // The stage runs the chapter whose story is told.
    stage->chapterIdx = c.chapter;
    engine::GameObject* panel = engine::GameObject::Create("Story Panel");
    StoryManager* story = content::scenes::BuildStoryPanel(*panel, content::scenes::StoryPanelKind::Stage);
    ASSERT_NE(story, nullptr);
    story->script.ReadStoryText(StoryManager::ChapterScript(c.chapter), text, c.chapter + 1);
    StepFrames(1);

    story->Init(c.chapter, c.part);
    auto ready = [&] {
        return story->nextButton->activeSelf() && !story->isFading() && !story->isHandingOff();
    };
    ASSERT_TRUE(RunUntil(ready, 2000));
    ASSERT_TRUE(story->cutSceneObject);
    const std::string path = c.path;
    EXPECT_EQ(story->cutSceneObject->name, path.substr(path.rfind('/') + 1) + "(Clone)");
    EXPECT_TRUE(story->cutSceneObject->activeSelf());
    ASSERT_TRUE(story->finalStageManager);
    EXPECT_EQ(story->finalStageManager->initAppearCount, 1);
    auto* director = story->cutSceneObject->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(HandBacks(*director), 0);

    int32_t handBacks = 0;
    for (int32_t guard = 0; guard < 80 && story->storyText->text != "after"; ++guard) {
        story->TouchInputPanel();
        ASSERT_TRUE(RunUntil(ready, 2000)) << "stalled at row " << story->currentIdx;
        if (std::count(c.cutSceneLines.begin(), c.cutSceneLines.end(), story->currentIdx) > 0) {
            ++handBacks;
            // The cut-scene gave the screen back itself, not the player's fallback for a missing one.
            EXPECT_EQ(HandBacks(*director), handBacks);
            EXPECT_EQ(story->finalStageManager->startTimeLineCount, handBacks);
            EXPECT_TRUE(story->storyInputPanel->activeSelf());
        }
    }
    EXPECT_EQ(story->storyText->text, "after");
    EXPECT_EQ(handBacks, static_cast<int32_t>(c.cutSceneLines.size()));
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryCutSceneTest,
                         ::testing::Values(StoryCutSceneCase{5, 1, "ChapterStory/Appear/5", {17, 21, 23}},
                                           StoryCutSceneCase{6, 1, "ChapterStory/Appear/6", {44, 47}},
                                           StoryCutSceneCase{6, 0, "ChapterStory/Start/6", {44, 47}}));

}  // namespace
