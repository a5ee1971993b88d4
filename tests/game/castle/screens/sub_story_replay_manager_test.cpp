// The side-story list: replayable slots and their red marks, the notice for a hero not owned, the
// arrival from the hero-skin screen and the hand-off to the side stories' castle prologues.
#include "game/castle/screens/sub_story_replay_manager.h"

#include "engine/net/scripted_http_transport.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/modes/survival/survival_sub_story_manager.h"
#include "game/story/dungeon/sub_story_manager.h"
#include "tests/game/castle/castle_screens_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using castle_test::CastleScreensTest;
using castle_test::OwnedHero;

// Exercises the side-story list from its badges to the start of a replay. Slot 0 is the dungeon
// story, tied to hero 8 and skin 12; slot 1 is the survival story, tied to hero 13 and skin 22.
// Tests set heroes, skins and server flags first, then OpenList loads the castle and walks through
// the story button to the list. Replay and List dereference panels that do not exist until the
// story entry has been opened, so they must not be called earlier. Both replays begin with a
// prologue over the castle, but the dungeon leaves at its skip while survival waits for the
// backend's answer.
class SideReplayTest : public CastleScreensTest {
protected:
    StoryReplayPanel& Replay() { return *Panels().storyReplayPanel; }
    SubStoryReplayManager& List() { return *Replay().subStoryReplayManager; }
    SubStoryReplayManager& OpenList() {
        Load();
        Panels().TouchStoryButton();
        Replay().TouchSubStory();
        return List();
    }
    // Edits the player's record directly, so it belongs before OpenList, which loads the castle
    // from that record.
    void OwnSkin(int32_t skin) {
        PlayerInfoTestAccess::Edit(*player).my_skin[static_cast<size_t>(skin)] = true;
    }
};

// red is expected when either story has its hero but not its skin: (hero8 and not skin12) or
// (hero13 and not skin22). With hero 8, skin 12 and hero 13 owned, the second half alone turns it
// on.
struct BadgeCase {
    const char* what;
    bool hero8;
    bool skin12;
    bool hero13;
    bool skin22;
    bool red;
};

class SideBadgeTest : public SideReplayTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(SideBadgeTest, TheRedBadgesShowWhileARewardSkinIsStillToEarn) {
    const BadgeCase c = GetParam();
    if (c.hero8) Own({8});
    if (c.hero13) Own({13});
    if (c.skin12) OwnSkin(12);
    if (c.skin22) OwnSkin(22);
    SubStoryReplayManager& list = OpenList();
    // The two outer badges combine both stories, while the red marks inside a slot follow that
    // slot's hero and skin only.
    EXPECT_EQ(Shown(Panels().storyReplayRed), c.red) << c.what;
    EXPECT_EQ(Shown(Replay().subStoryRed), c.red) << c.what;
    const SubStoryReplaySlot& dungeon = *list.storySlots[0];
    const SubStoryReplaySlot& survival = *list.storySlots[1];
    EXPECT_EQ(dungeon.canReplay, c.hero8) << c.what;
    EXPECT_EQ(survival.canReplay, c.hero13) << c.what;
    EXPECT_EQ(Shown(dungeon.redObjects[0]), c.hero8 && !c.skin12) << c.what;
    EXPECT_EQ(Shown(dungeon.redObjects[1]), c.hero8 && !c.skin12) << c.what;
    EXPECT_EQ(Shown(dungeon.rewardGetObj), c.skin12) << c.what;
    // The reward picture is dimmed to 0.7 once its skin is owned, together with the mark that it
    // was received.
    EXPECT_FLOAT_EQ(dungeon.rewardIamge->color.r, c.skin12 ? 0.7f : 1.0f) << c.what;
    EXPECT_EQ(Shown(dungeon.lockObj), !c.hero8) << c.what;
    EXPECT_EQ(Shown(survival.lockObj), !c.hero13) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, SideBadgeTest,
    ::testing::Values(BadgeCase{"nothing owned", false, false, false, false, false},
                      BadgeCase{"hero 8 without its skin", true, false, false, false, true},
                      BadgeCase{"hero 8 with its skin", true, true, false, false, false},
                      BadgeCase{"hero 8 with its skin, hero 13 without", true, true, true, false, true},
                      BadgeCase{"both with their skins", true, true, true, true, false},
                      // A skin without its hero earns no badge.
                      BadgeCase{"skin 22 only", false, false, false, true, false}));

TEST_F(SideReplayTest, ASideStoryWhoseHeroIsNotOwnedAnswersWithTheNotice) {
    Own({8});
    SubStoryReplayManager& list = OpenList();
    list.storySlots[1]->TouchSlot();
    EXPECT_FALSE(list.storySlots[1]->isExpand);
    const std::string notice = Notice();
    // Looks only for the hero's name, so the rest of the sentence can be reworded or translated.
    EXPECT_NE(notice.find(HeroLastName(13)), std::string::npos) << notice;
    // Calls the start directly, past the slot's own check: ownership is tested again there, and no
    // story manager is made.
    list.StartSubStory(1);
    EXPECT_FALSE(Replay().IsReplay);
    EXPECT_FALSE(list.subStoryManager2);
}

TEST_F(SideReplayTest, ExpandingOneSlotCollapsesTheOther) {
    // Both heroes are needed, since a locked slot answers with a notice and never expands, which
    // would leave nothing to collapse.
    Own({8});
    Own({13});
    SubStoryReplayManager& list = OpenList();
    SubStoryReplaySlot& dungeon = *list.storySlots[0];
    SubStoryReplaySlot& survival = *list.storySlots[1];
    dungeon.TouchSlot();
    EXPECT_TRUE(dungeon.isExpand);
    EXPECT_EQ(dungeon.slotRect->sizeDelta(), dungeon.expandSize);
    EXPECT_TRUE(Shown(dungeon.detailPanel));
    survival.TouchSlot();
    EXPECT_FALSE(dungeon.isExpand);
    EXPECT_EQ(dungeon.slotRect->sizeDelta(), dungeon.contractSize);
    EXPECT_TRUE(survival.isExpand);
}

TEST_F(SideReplayTest, TheArrivalFromTheHeroSkinScreenOpensTheListWithItsSlotTouched) {
    Own({8});
    Load();
    // No button is touched first: this one call has to create the replay panel, open the list,
    // hide the category choice and touch the slot.
    Panels().MoveToSubStory(0);
    ASSERT_TRUE(Panels().storyReplayPanel);
    EXPECT_TRUE(Shown(Replay().myPanel));
    EXPECT_TRUE(Shown(List().myPanel));
    EXPECT_FALSE(Shown(Replay().categorySelectPanel));
    EXPECT_TRUE(List().storySlots[0]->isExpand);
    // Side story 1 without hero 13: the notice, nothing expanded.
    Panels().MoveToSubStory(1);
    EXPECT_FALSE(List().storySlots[1]->isExpand);
    // This second arrival finds the panel already made, so it also covers moving to another slot
    // while the list is open.
    EXPECT_NE(Notice().find(HeroLastName(13)), std::string::npos);
}

TEST_F(SideReplayTest, TheStoryReplayEntryIsGoneWhileItsServerSwitchIsOn) {
    // Must be set before Load, so that the castle comes up with the entry switched off.
    service->serverFlags_2[6] = true;
    Load();
    EXPECT_FALSE(Shown(Panels().storyReplayButton));
    // Hiding the button is not enough. Both ways in are called directly, and neither may create
    // the panel.
    Panels().TouchStoryButton();
    Panels().MoveToSubStory(0);
    EXPECT_FALSE(Panels().storyReplayPanel);
}

TEST_F(SideReplayTest, ReplayingTheDungeonPlaysItsCastlePrologueAndLeavesTheCastle) {
    Own({8});
    SubStoryReplayManager& list = OpenList();
    list.storySlots[0]->TouchSlot();
    list.storySlots[0]->TouchReplayButton();
    ASSERT_TRUE(list.subStoryManager);
    EXPECT_TRUE(list.subStoryManager->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Replay().IsReplay);
    // Escape stays blocked while the prologue runs, so the back key cannot close the panels
    // underneath it.
    EXPECT_FALSE(PopupManager::instance->canEscape) << "the back key waits for the prologue";
    // The prologue's lines come up after its fade.
    ASSERT_TRUE(RunUntil([&] { return list.subStoryManager->storyInputPanel->activeSelf(); }, 600));
    EXPECT_EQ(list.subStoryManager->currentIdx, 0);
    // No frames are stepped after the skip: the dungeon replay leaves the castle within this call,
    // without waiting for a reply.
    list.subStoryManager->SkipReplayCastle();
    EXPECT_FALSE(CastleLayerShown());
    EXPECT_TRUE(Replay().IsReplay) << "the castle is left, so the flag stays";
}

TEST_F(SideReplayTest, ReplayingSurvivalHandsItsPrologueToTheSurvivalPlayer) {
    Own({13});
    SubStoryReplayManager& list = OpenList();
    list.StartSubStory(1);
    ASSERT_TRUE(list.subStoryManager2);
    EXPECT_EQ(list.subStoryManager2->inGameStoryIdx, SurvivalSubStoryManager::kCastlePrologue);
    EXPECT_TRUE(Replay().IsReplay);
    EXPECT_FALSE(PopupManager::instance->canEscape);
    // Skipping the prologue starts the run through its start request; the castle is left on its answer.
    scripted->SetReply("/Event/SubStory2_Start", engine::ScriptedReply::Ok(R"({"msg":"OK","my_energy":15})"));
    // The reply has to be scripted before this call, because the skip itself sends the request, as
    // the count on the next line shows.
    list.subStoryManager2->SkipReplayCastle();
    EXPECT_EQ(scripted->CountTo("/Event/SubStory2_Start"), 1);
    // The castle is left only when the answer has been handled, which takes some frames, so the
    // test waits for it and does not check at once.
    ASSERT_TRUE(RunUntil([&] { return !CastleLayerShown(); }, 300));
    // Any other side story starts nothing.
    list.StartSubStory(2);
}

// A start the backend refuses keeps the player in the castle and says why.
TEST_F(SideReplayTest, ASurvivalStartRefusedForEnergyStaysInTheCastleWithTheNotice) {
    Own({13});
    SubStoryReplayManager& list = OpenList();
    list.StartSubStory(1);
    ASSERT_TRUE(list.subStoryManager2);
    // The refusal arrives as a successful reply whose msg is NEED, not OK, so the client must
    // decide by the message and not by the transport result.
    scripted->SetReply("/Event/SubStory2_Start",
                       engine::ScriptedReply::Ok(R"({"msg":"NEED","my_energy":3})"));
    list.subStoryManager2->SkipReplayCastle();
    // Waiting for the notice proves that the answer was handled; only then does a castle still on
    // screen show that the start was refused.
    ASSERT_TRUE(RunUntil([&] { return !Notice().empty(); }, 300));
    EXPECT_EQ(scripted->CountTo("/Event/SubStory2_Start"), 1);
    EXPECT_TRUE(CastleLayerShown());
    // Compared through its text key, so the check holds in whichever language the test runs.
    EXPECT_EQ(Notice(), LocalizationService::Instance()->GetTextByKey("Lobby_Energy_Lack_Detail"));
}

}  // namespace
