// The chapter-story replay: which entries are open, the list's slots, and a replay's parts played in
// their order over the castle (lobby part, first part, boss appearance, boss cleared), then the end.
#include "game/castle/screens/chapter_story_replay_manager.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/story/story_manager.h"
#include "game/story/text_typing_effect.h"
#include "tests/game/castle/castle_screens_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using castle_test::CastleScreensTest;

class ChapterReplayTest : public CastleScreensTest {
protected:
    ChapterStoryReplayManager& OpenList(int32_t chapterClear) {
        PlayerInfoTestAccess::Edit(*player).chapter_clear = chapterClear;
        Load();
        Panels().TouchStoryButton();
        Replay().TouchChapterStory();
        return *Replay().chapterStoryReplayManager;
    }
    StoryReplayPanel& Replay() { return *Panels().storyReplayPanel; }
    ChapterStoryReplayManager& List() { return *Replay().chapterStoryReplayManager; }
    StoryManager& Story() { return *List().storyManager; }

    // Plays the replay through by touching each line once it has faded in, and returns the parts in the
    // order they started.
    std::vector<int32_t> PlayThrough() {
        std::vector<int32_t> parts{Story().replayStoryIdx};
        for (int32_t frame = 0; frame < 60000; ++frame) {
            if (!Replay().IsReplay) return parts;
            StoryManager& story = Story();
            if (story.replayStoryIdx != parts.back()) parts.push_back(story.replayStoryIdx);
            if (story.gameObject()->activeSelf() && story.storyInputPanel->activeSelf() &&
                !story.isFading() && !story.isHandingOff())
                story.TouchInputPanelReplay();
            StepFrames(1);
        }
        ADD_FAILURE() << "the replay did not end";
        return parts;
    }
    // Waits for the current part's opening to hand the dialogue to the player.
    void WaitForDialogue() {
        ASSERT_TRUE(
            RunUntil([this] { return Story().storyInputPanel->activeSelf() && !Story().isFading(); }, 2000));
    }
};

TEST_F(ChapterReplayTest, EntriesOpenAsTheirChaptersAreCleared) {
    ChapterStoryReplayManager& list = OpenList(250);
    ASSERT_EQ(list.storySlots.size(), 9u);
    EXPECT_TRUE(Shown(list.myPanel));
    EXPECT_FALSE(Shown(Replay().categorySelectPanel));
    for (int32_t k = 0; k < 9; ++k) {
        const ChapterStoryReplaySlot& slot = *list.storySlots[static_cast<size_t>(k)];
        const bool open = k <= 2;
        EXPECT_EQ(slot.canReplay, open) << k;
        EXPECT_EQ(Shown(slot.lockObj), !open) << k;
        EXPECT_FLOAT_EQ(slot.backgroundImage->color.r, open ? 1.0f : 0.5f) << k;
    }
    EXPECT_EQ(list.storySlots[0]->titleText->text.rfind("0. ", 0), 0u);
    EXPECT_EQ(list.storySlots[1]->titleText->text, "Chapter 1. Goblin Forest");

    list.storySlots[3]->TouchSlot();
    EXPECT_EQ(Notice(), "Clear stage 3 to unlock.");
    EXPECT_FALSE(list.storySlots[3]->isExpand);
    // A locked entry started directly starts nothing either.
    list.ReplayStory(3);
    EXPECT_FALSE(Replay().IsReplay);
    EXPECT_EQ(list.selectedStoryIdx, -1);
}

TEST_F(ChapterReplayTest, ExpandingASlotCollapsesTheOneExpandedBefore) {
    ChapterStoryReplayManager& list = OpenList(800);
    ChapterStoryReplaySlot& first = *list.storySlots[1];
    ChapterStoryReplaySlot& second = *list.storySlots[2];
    first.TouchSlot();
    EXPECT_TRUE(first.isExpand);
    EXPECT_TRUE(Shown(first.detailPanel));
    EXPECT_NE(first.detailText->text.find("Keeper"), std::string::npos) << first.detailText->text;
    EXPECT_FLOAT_EQ(first.slotRect->sizeDelta().y, first.detailPanel->sizeDelta().y + 417.0f);
    second.TouchSlot();
    EXPECT_FALSE(first.isExpand);
    EXPECT_FALSE(Shown(first.detailPanel));
    EXPECT_EQ(first.slotRect->sizeDelta().y, 260.0f);
    EXPECT_TRUE(second.isExpand);
    second.TouchSlot();
    EXPECT_FALSE(second.isExpand);
    // The list is rebuilt from the record on every opening.
    list.ClosePanel();
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 100;
    list.OpenPanel();
    EXPECT_FALSE(list.storySlots[2]->canReplay);
}

struct ChapterCase {
    int32_t entry;
    bool gate;           // the map's gate at the first part
    bool figureAtFirst;  // the map's figure at the first part
    bool figureAtBoss;   // at the boss appearance
    const char* boss;    // the boss model of the boss appearance; null for none
    float bossScale;
};

class ChapterOrderTest : public ChapterReplayTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(ChapterOrderTest, AChapterReplaysItsFourPartsInOrderAndReturnsToTheCastle) {
    const ChapterCase c = GetParam();
    ChapterStoryReplayManager& list = OpenList(800);
    list.ReplayStory(c.entry);
    EXPECT_TRUE(Replay().IsReplay);
    EXPECT_EQ(list.selectedStoryIdx, c.entry);
    EXPECT_EQ(Story().replayChapterIdx, c.entry - 1);
    EXPECT_EQ(Story().replayStoryIdx, ChapterStoryReplayManager::kLobbyPart);

    // The lobby part: the castle's layer goes once the screen is black.
    WaitForDialogue();
    EXPECT_FALSE(CastleLayerShown());
    Story().TouchReplaySkip();
    // The first part plays on the chapter's map.
    EXPECT_EQ(list.detailStoryIdx, 0);
    ChapterStoryReplayMap& map = *list.chapterMap;
    EXPECT_TRUE(map.gameObject()->activeSelf());
    EXPECT_EQ(map.transform()->position(), engine::Vector3(1000.0f, 0.0f, 1000.0f));
    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_EQ(Shown(map.gateObj), c.gate);
    EXPECT_EQ(Shown(map.npcObj), c.figureAtFirst);
    EXPECT_EQ(map.mapGroundRenderer->sharedMaterial(),
              map.mapGroundMaterials[static_cast<size_t>(c.entry - 1)]);
    WaitForDialogue();
    Story().TouchReplaySkip();
    // The boss appearance.
    EXPECT_EQ(list.detailStoryIdx, 1);
    WaitForDialogue();
    EXPECT_EQ(Shown(map.npcObj), c.figureAtBoss);
    if (c.boss) {
        ASSERT_TRUE(list.tempBoss);
        EXPECT_EQ(list.tempBoss->name, c.boss);
        EXPECT_FLOAT_EQ(list.tempBoss->transform()->localScale().x, c.bossScale);
        EXPECT_EQ(list.tempBoss->transform()->position(), engine::Vector3(1000.0f, 0.0f, 1004.0f));
    } else {
        EXPECT_FALSE(list.tempBoss);
    }
    Story().TouchReplaySkip();
    // The boss cleared: the model and the figure go.
    EXPECT_EQ(list.detailStoryIdx, 2);
    WaitForDialogue();
    EXPECT_FALSE(list.tempBoss);
    EXPECT_FALSE(Shown(map.npcObj));
    EXPECT_FALSE(player->Record().isClearChapter) << "a replay changes nothing in the record";
    // Its skip ends the replay behind a fade to black, then the castle comes back.
    Story().TouchReplaySkip();
    EXPECT_TRUE(Replay().IsReplay);
    ASSERT_TRUE(RunUntil([this] { return !Replay().IsReplay; }, 600));
    EXPECT_TRUE(CastleLayerShown());
    EXPECT_FALSE(map.gameObject()->activeSelf());
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_FALSE(Story().gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !Shown(list.fadePanel); }, 600));
    EXPECT_EQ(list.selectedStoryIdx, c.entry) << "the last replay's entry is kept";
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterOrderTest,
                         ::testing::Values(ChapterCase{1, true, true, true, "5(Clone)", 2.0f},
                                           ChapterCase{3, true, true, true, "15(Clone)", 1.35f},
                                           ChapterCase{4, true, true, true, "20(Clone)", 1.5f},
                                           // Chapter 6's boss appears in a cut-scene; its figure leaves.
                                           ChapterCase{6, true, true, false, nullptr, 0.0f},
                                           // Chapter 7's map has neither gate nor figure.
                                           ChapterCase{7, false, false, false, nullptr, 0.0f}));

TEST_F(ChapterReplayTest, PlayingEveryLineRunsThePartsInOrder) {
    ChapterStoryReplayManager& list = OpenList(800);
    list.ReplayStory(2);
    const std::vector<int32_t> parts = PlayThrough();
    EXPECT_EQ(parts, (std::vector<int32_t>{3, 0, 1, 2}));
    EXPECT_TRUE(CastleLayerShown());
    EXPECT_FALSE(Replay().IsReplay);
}

TEST_F(ChapterReplayTest, TheTutorialReplaysItsComicThenItsStoryWithoutTouchingProgress) {
    engine::PlayerPrefs::DeleteKey("TutorialIdx");
    ChapterStoryReplayManager& list = OpenList(0);
    list.ReplayStory(0);
    EXPECT_TRUE(Replay().IsReplay);
    ASSERT_TRUE(list.tutorialWebtoonPanel);
    // One second to black, then the comic.
    ASSERT_TRUE(
        RunUntil([&] { return list.tutorialWebtoonPanel && list.tutorialWebtoonPanel->isReplay(); }, 300));
    EXPECT_FALSE(CastleLayerShown());
    for (int32_t frame = 0;
         frame < 20000 && list.tutorialWebtoonPanel && !list.tutorialWebtoonPanel->isEnded(); ++frame) {
        if (frame % 15 == 0) list.tutorialWebtoonPanel->NextPage(false);
        StepFrames(1);
    }
    // The comic fades out, removes itself and hands over to the tutorial story.
    ASSERT_TRUE(RunUntil([&] { return !list.tutorialWebtoonPanel; }, 600));
    ASSERT_TRUE(RunUntil([this] { return Story().replayChapterIdx == -1 && Story().isReplaying(); }, 60));
    const std::vector<int32_t> parts = PlayThrough();
    EXPECT_FALSE(Replay().IsReplay);
    EXPECT_TRUE(CastleLayerShown());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TutorialIdx"));
    // A second tutorial replay makes the comic again.
    list.ReplayStory(0);
    EXPECT_TRUE(list.tutorialWebtoonPanel);
}

}  // namespace
