#include "game/modes/survival/survival_sub_story_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"

namespace {

class SurvivalStoryTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded);
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        popups = engine::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    }

    // The stage's story panel from its template, in scene `scene`.
    SurvivalSubStoryManager& Panel(int32_t scene, const char* path = "Survival/Sub Story Panel_Stage") {
        scenes->sceneIdx = scene;
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* made = engine::Instantiate(*prefab, nullptr);
        made->SetActive(true);
        return *made->GetComponent<SurvivalSubStoryManager>();
    }

    DataManager* data = nullptr;
    ScenesManager* scenes = nullptr;
    PopupManager* popups = nullptr;
};

TEST_F(SurvivalStoryTest, TheScriptIsCutIntoItsPartsByMarkers) {
    SurvivalSubStoryManager& story = Panel(14);
    story.ReadStoryCSV();
    ASSERT_TRUE(story.readError.empty()) << story.readError;
    EXPECT_EQ(story.PartStart(1), 6);
    EXPECT_EQ(story.PartStart(2), 12);
    EXPECT_EQ(story.PartStart(3), 19);
    // The boss-cleared part holds the cut-scene lines and ends at line 45.
    for (int32_t line : {30, 33, 38, 45}) EXPECT_NE(story.storyInfo[static_cast<size_t>(line)].storyType, 99);
    EXPECT_EQ(story.storyInfo.back().storyType, 99);
    // A script without enough markers starts its parts at line 0 (the first touch shows line 1).
    story.ReadStoryText("Short", "Story_Type,Face_Type,Story_EN\n1,0,a\n2,0,b\n");
    EXPECT_EQ(story.PartStart(3), 0);
}

// The lobby's prologue is the script's opening lines: a touch at its last line closes it, and no touch
// reads into the stage's parts beyond.
TEST_F(SurvivalStoryTest, TheLobbyPrologueClosesAtItsLastLineAndReadsNoFurther) {
    SurvivalSubStoryManager& story = Panel(0, "Survival/Sub Story Panel_Lobby");
    int32_t closed = 0;
    story.closingLobby = [&closed] { ++closed; };
    story.Init(SurvivalSubStoryManager::kCastlePrologue);
    EXPECT_FALSE(popups->canEscape);
    ASSERT_TRUE(RunUntil([&] { return story.currentIdx == 0; }, 600));
    ASSERT_TRUE(story.storyInputPanel);
    EXPECT_TRUE(story.storyInputPanel->activeSelf()) << "the touch area shows the lines";
    ASSERT_TRUE(story.storyText);
    EXPECT_EQ(story.storyText->text, story.storyInfo[0].storyText);
    const int32_t last = story.PartStart(1) - 1;
    for (int32_t touch = 0; touch < 20; ++touch) {
        story.TouchInputPanel();
        EXPECT_LE(story.currentIdx, last);
    }
    EXPECT_EQ(story.currentIdx, last);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(story.gameObject()->activeSelf());
    EXPECT_TRUE(popups->canEscape);
}

// The run's portrait rules: the same speaker with the same face keeps its running animation, and from
// line 38 on a speaker-1 line after another speaker leaves the Rodi portrait hidden.
TEST_F(SurvivalStoryTest, PortraitsFollowTheSpeakerAndTheLineNumber) {
    SurvivalSubStoryManager& story = Panel(14);
    std::string script = "Story_Type,Face_Type,Story_EN\n";
    for (int32_t i = 0; i < 50; ++i) {
        int32_t type = 0;
        int32_t face = 0;
        if (i == 1 || i == 2) type = 1, face = 2;
        if (i == 3) type = 1, face = 4;
        if (i == 4) type = 2, face = 1;
        if (i == 39) type = 1, face = 0;
        script += std::to_string(type) + "," + std::to_string(face) + ",line " + std::to_string(i) + "\n";
    }
    story.ReadStoryText(SurvivalSubStoryManager::kScript, script);
    story.currentIdx = 0;
    story.TouchInputPanel();  // line 1: speaker 1 after narration
    EXPECT_TRUE(story.roDiGraphic->activeSelf());
    EXPECT_EQ(story.roDiAnimation, "emotion2");
    story.roDiAnimation = "running";
    story.TouchInputPanel();  // line 2: same speaker, same face
    EXPECT_EQ(story.roDiAnimation, "running");
    story.TouchInputPanel();  // line 3: same speaker, another face
    EXPECT_EQ(story.roDiAnimation, "emotion4");
    story.TouchInputPanel();  // line 4: the player
    EXPECT_FALSE(story.roDiGraphic->activeSelf());
    EXPECT_TRUE(story.demonGraphic->activeSelf());
    EXPECT_EQ(story.demonAnimation, "emotion1");
    story.currentIdx = 38;
    story.TouchInputPanel();  // line 39: speaker 1 after narration, past line 38
    EXPECT_FALSE(story.roDiGraphic->activeSelf());
    EXPECT_FALSE(story.demonGraphic->activeSelf());
}

TEST_F(SurvivalStoryTest, SkippingOutsideTheSurvivalStageDoesNothing) {
    SurvivalSubStoryManager& story = Panel(0);
    story.ReadStoryCSV();
    story.inGameStoryIdx = 0;
    story.currentIdx = 7;
    story.SkipReplay();
    EXPECT_TRUE(story.gameObject()->activeSelf());
    EXPECT_EQ(story.currentIdx, 7);
}

}  // namespace
