// The story player's castle replays: what each part asks of the replay list, how a part ends (its
// closing row or the skip), and that a replay writes nothing to the record or the stored settings.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/story_panels.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/story/story_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

using test_support::EngineTest;

// Records what the story player asks of the replay list.
class RecordingDriver : public engine::Behaviour, public StoryReplayDriver {
public:
    // Each override only notes its call, so these tests cover what the player asks for and not
    // what a real replay list does with it.
    void OffTwoDimensionCanvas() override { calls.push_back("off2d"); }
    void SetStoryBossAppear() override { calls.push_back("appear"); }
    void SetStoryBossClear() override { calls.push_back("clear"); }
    void ReplayNextStory() override { calls.push_back("next"); }
    std::vector<std::string> calls;
};

// Builds the lobby version of the story panel in the castle scene, with a recording driver in
// place of the replay list and a fade image of its own.
class StoryReplayTest : public EngineTest {
protected:
    StoryReplayTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        // Set before the panel is built, so the player finds itself in the castle from the start.
        scenes->sceneIdx = ScenesManager::kCastle;
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userNickname = "Ash";
        engine::GameObject* root = engine::GameObject::Create("Replay Story Panel");
        story = content::scenes::BuildStoryPanel(*root, content::scenes::StoryPanelKind::Lobby);
        driver = engine::GameObject::Create("Replay List")->AddComponent<RecordingDriver>();
        // Must precede any replay: the driver is how the player reports a part's end, and PlayPart
        // waits for that report.
        story->SetChapterStoryReplayManager(driver);
        engine::GameObject* fade =
            engine::GameObject::Create<engine::RectTransform>("Fade", root->transform());
        story->fadePanel = fade->AddComponent<engine::Image>();
        // Starts hidden, so a test that later finds it active knows the player has begun a fade.
        fade->SetActive(false);
    }

    // An active touch area alone is not enough, since it may already be up while a fade is still
    // running.
    bool DialogueReady() {
        return RunUntil([this] { return story->storyInputPanel->activeSelf() && !story->isFading(); }, 2000);
    }
    // Touches each line as it is ready until the driver hears of the part's end.
    bool PlayPart() {
        // Compares with the count at the start instead of with zero, so the helper works for
        // several parts in one test.
        const size_t before = Count("next");
        // The frame limit turns a part that never ends into a failed assertion instead of an
        // endless loop.
        for (int32_t frame = 0; frame < 20000; ++frame) {
            if (Count("next") > before) return true;
            // Touches are held back while the touch area is hidden, a fade runs or the player is
            // handing off, so the part advances only by touches made when a line is ready.
            if (story->storyInputPanel->activeSelf() && !story->isFading() && !story->isHandingOff())
                story->TouchInputPanelReplay();
            StepFrames(1);
        }
        return false;
    }
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const std::string& c : driver->calls) n += c == call ? 1 : 0;
        return n;
    }

    DataManager* data = nullptr;
    ScenesManager* scenes = nullptr;
    PlayerInfo* record = nullptr;
    StoryManager* story = nullptr;
    RecordingDriver* driver = nullptr;
};

TEST_F(StoryReplayTest, EachPartReportsItsEndAtItsClosingRow) {
    // Part 2 goes last because it leaves the player hidden, and the checks after the loop look at
    // that final state.
    for (int32_t part : {3, 0, 1, 2}) {
        // A part may have switched the panel off at its end, so it is switched on again before the
        // next replay starts.
        story->gameObject()->SetActive(true);
        story->InitReplay(2, part);
        EXPECT_EQ(story->replayChapterIdx, 2);
        EXPECT_EQ(story->replayStoryIdx, part);
        ASSERT_TRUE(DialogueReady()) << part;
        ASSERT_TRUE(PlayPart()) << part;
    }
    // Every opening hides the castle's layer; the boss parts put up and take down the boss model.
    EXPECT_EQ(Count("off2d"), 4u);
    // Counted over the whole loop: of the four parts just one asks for the boss to appear, and one
    // for it to be cleared.
    EXPECT_EQ(Count("appear"), 1u);
    EXPECT_EQ(Count("clear"), 1u);
    EXPECT_EQ(Count("next"), 4u);
    // The boss-cleared part ends behind the fade and hides the player.
    EXPECT_FALSE(story->gameObject()->activeSelf());
    EXPECT_FALSE(story->isReplaying());
    // Part 2 tells of a cleared chapter, but watching it again must not mark the chapter as
    // cleared in the record.
    EXPECT_FALSE(record->Record().isClearChapter);
    EXPECT_FALSE(story->isReview);
}

TEST_F(StoryReplayTest, SkippingMovesOnAtOnceExceptInTheBossClearedPart) {
    story->InitReplay(0, 0);
    ASSERT_TRUE(DialogueReady());
    story->TouchReplaySkip();
    EXPECT_EQ(Count("next"), 1u) << "the first part hands back at once";
    story->InitReplay(0, 2);
    ASSERT_TRUE(DialogueReady());
    story->TouchReplaySkip();
    // Skipped twice on purpose: the second touch arrives while the fade from the first is still
    // under way.
    story->TouchReplaySkip();
    // The one report so far is from part 0; part 2 adds its own only when its fade is over.
    EXPECT_EQ(Count("next"), 1u) << "the boss-cleared part fades out first";
    EXPECT_TRUE(story->fadePanel->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([this] { return Count("next") == 2; }, 600));
    // Gives a report wrongly queued by the second skip time to arrive before the count is checked
    // again.
    StepFrames(2);
    EXPECT_EQ(Count("next"), 2u) << "a second skip during the fade closes nothing more";
    EXPECT_FALSE(story->gameObject()->activeSelf());
}

TEST_F(StoryReplayTest, TheTutorialStoryReplayEndsWithoutStoringProgress) {
    // Removed first, so that finding the key afterwards could only mean that this replay stored
    // it.
    engine::PlayerPrefs::DeleteKey("TutorialIdx");
    story->StartTutorialStoryReplay();
    // The tutorial belongs to no chapter, and -1 keeps it apart from chapter index 0.
    EXPECT_EQ(story->replayChapterIdx, -1);
    ASSERT_TRUE(DialogueReady());
    EXPECT_EQ(story->roDiGraphic->color, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The tutorial has no boundary row to close it, yet it must report its end to the driver like
    // a chapter part, or PlayPart runs out of frames.
    ASSERT_TRUE(PlayPart());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TutorialIdx"));
    EXPECT_FALSE(story->gameObject()->activeSelf());
}

}  // namespace
