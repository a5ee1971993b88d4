#include "game/story/text_typing_effect.h"

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/story_panels.h"
#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/story/tutorial_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

using test_support::EngineTest;

// The tutorial scene's comic (six pages, two texts each) with the tutorial flow beside it.
class ComicTest : public EngineTest {
protected:
    ComicTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        DataManager::Create();
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        scenes->sceneIdx = ScenesManager::kTutorial;
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userNickname = "Ash";
        flow = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        // The flow's fade panel shows while a fade it was asked for runs.
        flow->fadePanel = engine::GameObject::Create("Fade Panel");
        flow->fadePanel->SetActive(false);
        canvas = content::scenes::BuildTutorialComicCanvas(nullptr);
        comic = canvas->GetComponent<TextTypingEffect>();
    }

    // Shows the comic as the flow's first fade does and steps until its first page is complete.
    void Open() {
        canvas->SetActive(true);
        ASSERT_TRUE(RunUntil([this] { return comic->currentEnd; }, 2000));
    }

    engine::Text& TextAt(int32_t i) { return *comic->textTypingClass[static_cast<size_t>(i)].UI_Text; }
    int32_t PageOfCurrent() const {
        return comic->textTypingClass[static_cast<size_t>(comic->currentIdx)].page;
    }

    ScenesManager* scenes = nullptr;
    PlayerInfo* record = nullptr;
    TutorialManager* flow = nullptr;
    engine::GameObject* canvas = nullptr;
    TextTypingEffect* comic = nullptr;
};

TEST_F(ComicTest, TheFirstTextWaitsForTheFlowsOpeningFade) {
    flow->endFade = false;
    canvas->SetActive(true);
    StepSeconds(2.0f);
    EXPECT_EQ(TextAt(0).text, "");
    flow->endFade = true;
    ASSERT_TRUE(RunUntil([this] { return !TextAt(0).text.empty(); }, 200));
    EXPECT_EQ(TextAt(0).text, "Long ago, the kingdom lived in peace.");
    EXPECT_LT(TextAt(0).color.a, 1.0f);
    ASSERT_TRUE(RunUntil([this] { return TextAt(0).color.a >= 1.0f; }, 200));
    EXPECT_TRUE(comic->readError.empty()) << comic->readError;
}

TEST_F(ComicTest, AnEvenPageTurnsByItselfAndAnOddPageWaitsForATouch) {
    Open();
    // Page 0 completed and turned to page 1 by itself; page 1 then plays and waits.
    ASSERT_TRUE(RunUntil([this] { return comic->currentEnd && PageOfCurrent() == 1; }, 2000));
    StepSeconds(1.0f);
    EXPECT_EQ(PageOfCurrent(), 1);
    EXPECT_TRUE(comic->nextImage->activeSelf());

    comic->NextPage(false);
    EXPECT_FALSE(comic->nextImage->activeSelf());
    EXPECT_FALSE(comic->PageImage[0]->gameObject()->activeSelf());
    EXPECT_FALSE(comic->PageImage[1]->gameObject()->activeSelf());
    EXPECT_TRUE(comic->PageImage[2]->gameObject()->activeSelf());
    EXPECT_FALSE(comic->isEndImageFade);
    // A touch during the page fade is ignored.
    const int32_t during = comic->currentIdx;
    comic->NextPage(false);
    EXPECT_EQ(comic->currentIdx, during);
    EXPECT_FALSE(comic->currentEnd);
}

TEST_F(ComicTest, ATouchWhileTextsFadeInShowsTheWholePageWithTheNickname) {
    Open();
    // Move on to the pair of pages 4 and 5, whose texts 9 and 10 end with the player's name.
    for (int32_t guard = 0; guard < 50 && PageOfCurrent() < 4; ++guard) {
        ASSERT_TRUE(RunUntil([this] { return comic->isEndImageFade; }, 500));
        comic->NextPage(false);
    }
    ASSERT_EQ(PageOfCurrent(), 4);
    ASSERT_TRUE(RunUntil([this] { return comic->isEndImageFade; }, 500));
    comic->NextPage(false);
    // Page 4 is complete at once and turned to page 5 by itself.
    EXPECT_EQ(TextAt(9).text, "Wake up, Ash");
    EXPECT_EQ(TextAt(9).color.a, 1.0f);
    ASSERT_TRUE(RunUntil([this] { return comic->isEndImageFade; }, 500));
    comic->NextPage(false);
    EXPECT_TRUE(comic->currentEnd);
    EXPECT_EQ(TextAt(10).text, "The story of Ash");
    EXPECT_TRUE(TextAt(11).transform()->parent()->gameObject()->activeSelf());
}

TEST_F(ComicTest, TheLastTouchStoresTheProgressAndStartsTheFlowsFade) {
    engine::PlayerPrefs::SetInt("TutorialIdx", 0);
    Open();
    for (int32_t guard = 0; guard < 100 && !comic->isEnded(); ++guard) {
        ASSERT_TRUE(RunUntil([this] { return comic->isEndImageFade; }, 500));
        comic->NextPage(false);
    }
    ASSERT_TRUE(comic->isEnded());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialIdx"), 1);
    EXPECT_EQ(flow->tutorialIdx, 1);
    EXPECT_TRUE(flow->fadePanel->activeSelf());
    // Touches after the end change nothing.
    comic->NextPage(false);
    EXPECT_EQ(flow->tutorialIdx, 1);
}

TEST_F(ComicTest, OutsideTheTutorialSceneTheComicStoresNothing) {
    scenes->sceneIdx = ScenesManager::kCastle;
    engine::PlayerPrefs::DeleteKey("TutorialIdx");
    canvas->SetActive(true);
    StepFrames(2);
    // Outside the tutorial scene the comic waits to be started.
    EXPECT_EQ(TextAt(0).text, "");
    comic->StartWebtoon();
    for (int32_t guard = 0; guard < 100; ++guard) {
        if (!RunUntil([this] { return comic->isEndImageFade; }, 500)) break;
        comic->NextPage(true);
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TutorialIdx"));
    EXPECT_FALSE(flow->fadePanel->activeSelf());
}

}  // namespace
