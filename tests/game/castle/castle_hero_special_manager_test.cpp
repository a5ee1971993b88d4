// The hero special stories in the castle: which story a mark offers, the dialogue's speakers, the clear
// request after a first viewing (its rubies paid once, on "OK" only), skin stories recorded as seen,
// and the story list's slots.
#include "game/castle/screens/castle_hero_special_manager.h"

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/screens/castle_replay_special_slot.h"
#include "game/castle/world/castle_hero_interact_manager.h"
#include "game/castle/world/castle_hero_interact_slot.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "tests/game/castle/castle_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/ui_input.h"

namespace {

using castle_test::CastleTest;
using castle_test::kClearPath;
using castle_test::OwnedHero;
using engine::ScriptedReply;
using Line = CastleHeroSpecialMark::Special_Info;

// The helpers go through CastleManager::instance on each call, so they stay right after a test
// loads the castle a second time. References a test keeps from them do not.
class CastleSpecialTest : public CastleTest {
protected:
    CastleHeroSpecialManager& Special() { return *CastleManager::instance->castleHeroSpecialManager; }
    CastleHeroSpecialMark* Mark(int32_t hero) { return Special().FirstMark(hero); }
    CastleReplaySpecialManager& List() { return *CastleManager::instance->replaySpecialManager; }
    bool ListOpen() { return List().replaySpecialPanle->gameObject()->activeSelf(); }
    bool DialogueOpen() { return Special().gameObject()->activeSelf(); }

    // Plays the story the hero's mark offers to its end marker, line by line.
    void PlayOffered(int32_t hero) {
        // Steps the frames until each fade is over, then asks for the next line. It returns
        // straight after the call made on the end marker, so a first viewing is left with its
        // clear request still unanswered and the caller can look at that state.
        Mark(hero)->Start_Special();
        ASSERT_TRUE(DialogueOpen());
        for (int32_t guard = 0; guard < 3000; ++guard) {
            CastleHeroSpecialManager& special = Special();
            const size_t at = static_cast<size_t>(special.ment_index);
            if (!special.isFading()) {
                // Read before Next_Ment, which may move the index on or close the dialogue. The
                // size check keeps an index past the last line from being read.
                const bool last =
                    at < special.specialInfo.size() && special.specialInfo[at].special_isMe == 99;
                special.Next_Ment();
                if (last) return;
            }
            StepFrames(1);
        }
        FAIL() << "the story did not reach its end marker";
    }
    // The slots shown in the list: (story number, state).
    std::vector<std::pair<int32_t, int32_t>> Slots() {
        // Hidden slots are left out, so the result has the order of the list as the player sees
        // it.
        std::vector<std::pair<int32_t, int32_t>> shown;
        for (const auto& slot : List().slots)
            if (slot->gameObject()->activeSelf()) shown.emplace_back(slot->specialIdx, slot->stateIdx);
        return shown;
    }
};

// One gate to check: the hero's level, and special as the count of cleared steps, which is also
// the number of the next step. With special at 2, step 2 is the one that may be offered.
struct OfferCase {
    const char* what;
    int32_t level;
    int32_t special;
    bool offered;
    int32_t lines;  // of the offered step, end marker included; 0 when none
};

class CastleOfferTest : public CastleSpecialTest, public ::testing::WithParamInterface<OfferCase> {};

// Compares the mark's lines with a count taken directly from the design table, so the test follows
// the content when lines are added or removed.
TEST_P(CastleOfferTest, TheMarkOffersTheStepThatTheLevelOpens) {
    const OfferCase c = GetParam();
    Own({5, c.level, c.special});
    Load();
    CastleHeroSpecialMark* mark = Mark(5);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->hasData, c.offered) << c.what;
    EXPECT_FALSE(mark->isSkinSpecial);
    if (!c.offered) return;
    // Reached for offered cases alone, so special is at most 4 here. The hero with all five steps
    // cleared has returned above and does not index the table.
    const int32_t key = CastleHeroSpecialMark::kStepLevels[c.special];
    size_t expected = 0;
    // The table counts heroes from 1, so hero 5 is found under Hero_Index 6.
    for (const auto& [k, row] : data->heroSpecialInfo)
        if (row.Hero_Index == 6 && row.Special_level == key) ++expected;
    // Without this an empty table would match an empty mark, and back() below would read from an
    // empty vector.
    ASSERT_GT(expected, 0u) << "the tables hold the step's lines";
    EXPECT_EQ(mark->specialInfo.size(), expected);
    EXPECT_EQ(mark->specialInfo.back().special_isMe, 99) << "a story ends with its end marker";
}

// The pairs sit on both sides of a gate: step 1 is closed at level 4 and open at level 5, and step
// 3 is still closed at level 19. The last case has no step left, whatever the level.
INSTANTIATE_TEST_SUITE_P(Gates, CastleOfferTest,
                         ::testing::Values(OfferCase{"a new hero at level 1", 1, 0, true, 0},
                                           OfferCase{"step 1 below level 5", 4, 1, false, 0},
                                           OfferCase{"step 1 at level 5", 5, 1, true, 0},
                                           OfferCase{"step 2 at level 12", 12, 2, true, 0},
                                           OfferCase{"step 3 below level 20", 19, 3, false, 0},
                                           OfferCase{"step 4 at level 30", 30, 4, true, 0},
                                           OfferCase{"every step cleared", 40, 5, false, 0}));

// Clearing step 0 raises heroSpecial from 0 to 1. Step 1 needs level 5 and the hero is at level 1,
// so the mark has nothing left to offer, and neither the list nor the reward panel opens.
TEST_F(CastleSpecialTest, StepZeroIsClearedWithoutRubiesAndTheMarkGoesBelowLevelFive) {
    Own({5, 1, 0});
    scripted->SetReply(kClearPath, ScriptedReply::Ok("\"OK\""));
    Load();
    const int64_t ruby = player->Record().userRuby;
    PlayOffered(5);
    // In a first viewing isRelay is false until the reply has been handled, which makes it the
    // signal the tests wait on. The dialogue stays open for that time.
    EXPECT_FALSE(Special().isRelay) << "waiting for the reply";
    EXPECT_TRUE(DialogueOpen());
    ASSERT_TRUE(RunUntil([&] { return Special().isRelay; }, 300));
    EXPECT_EQ(scripted->CountTo(kClearPath), 1);
    EXPECT_FALSE(DialogueOpen());
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[5].heroSpecial, 1);
    EXPECT_EQ(player->Record().userRuby, ruby);
    EXPECT_FALSE(Mark(5)->hasData);
    EXPECT_FALSE(Mark(5)->gameObject()->activeSelf());
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(Special().rewardPanel->gameObject()->activeSelf());
}

// Step 1 pays 50 rubies and raises heroSpecial to 2. Level 12 already opens step 2, so the mark is
// filled again and the list comes up by itself. Hero 5's list starts at story 0, which puts story
// 2 at position 2.
TEST_F(CastleSpecialTest, AClearedStepPaysOnceAndOpensTheListWhenTheNextStepIsOpen) {
    Own({5, 12, 1});
    scripted->SetReply(kClearPath, ScriptedReply::Ok("\"OK\""));
    Load();
    // Taken before the story is played, so that the check below measures just what the clear paid.
    const int64_t ruby = player->Record().userRuby;
    PlayOffered(5);
    ASSERT_TRUE(RunUntil([&] { return Special().isRelay; }, 300));
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[5].heroSpecial, 2);
    EXPECT_EQ(player->Record().userRuby, ruby + 50);
    EXPECT_EQ(Special().rewardText->text, "x50");
    EXPECT_TRUE(Special().rewardPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Mark(5)->hasData) << "step 2 is open at level 12";
    ASSERT_TRUE(ListOpen());
    const auto slots = Slots();
    ASSERT_GE(slots.size(), 5u);
    EXPECT_EQ(slots[2], std::make_pair(2, static_cast<int32_t>(CastleReplaySpecialSlot::kOpenNow)));
}

// The reply is held back for 20 frames, while the three rounds of touches take three frames, so
// they land while the request is still open. Step 3 pays 150 rubies, and a second payment would
// show as 300.
TEST_F(CastleSpecialTest, TouchesWhileTheClearIsAwaitedSendNothingMoreAndPayNothingMore) {
    Own({5, 40, 3});
    ScriptedReply slow = ScriptedReply::Ok("\"OK\"");
    slow.delayFrames = 20;
    scripted->SetReply(kClearPath, slow);
    Load();
    const int64_t ruby = player->Record().userRuby;
    PlayOffered(5);
    ASSERT_TRUE(DialogueOpen());
    for (int32_t touch = 0; touch < 3; ++touch) {
        // Both ways of ending the story are tried in each round, as either one could send the
        // clear again.
        Special().Next_Ment();
        Special().TouchSkipButton();
        StepFrames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return Special().isRelay; }, 300));
    // Longer than the reply's delay, so a second request sent by the touches would have been
    // answered, and paid, by now.
    StepFrames(30);
    EXPECT_EQ(scripted->CountTo(kClearPath), 1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[5].heroSpecial, 4);
    EXPECT_EQ(player->Record().userRuby, ruby + 150);
}

// One server answer that must not count as a clear. Body and status are separate because either
// can make it a refusal.
struct RefusalCase {
    const char* body;
    long status;
};

class CastleRefusedClearTest : public CastleSpecialTest, public ::testing::WithParamInterface<RefusalCase> {};

// Even when refused, the story has to end: isRelay turns true and the dialogue closes, so the
// player is not left waiting. Step, rubies, reward panel and list keep their earlier state.
TEST_P(CastleRefusedClearTest, ARefusedClearChangesNothingAndTheStepStaysOffered) {
    const RefusalCase c = GetParam();
    Own({6, 40, 3});
    scripted->SetReply(kClearPath, ScriptedReply::Status(c.status, std::string(c.body)));
    Load();
    const int64_t ruby = player->Record().userRuby;
    PlayOffered(6);
    ASSERT_TRUE(RunUntil([&] { return Special().isRelay; }, 300)) << c.body;
    EXPECT_FALSE(DialogueOpen());
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[6].heroSpecial, 3);
    EXPECT_EQ(player->Record().userRuby, ruby);
    EXPECT_FALSE(Special().rewardPanel->gameObject()->activeSelf());
    EXPECT_FALSE(ListOpen());
    // The mark offers the step again on the next visit.
    Load();
    EXPECT_TRUE(Mark(6)->hasData);
}

// The accepted body with status 500 shows that the body alone is not enough. The last body lacks
// the quotes of a JSON string, so it covers a reply that cannot be parsed as one.
INSTANTIATE_TEST_SUITE_P(Replies, CastleRefusedClearTest,
                         ::testing::Values(RefusalCase{"\"END\"", 200}, RefusalCase{"\"WRONG\"", 200},
                                           RefusalCase{"\"ERROR\"", 200}, RefusalCase{"\"OK\"", 500},
                                           RefusalCase{"garbage", 200}));

// The gate is tested a second time when the story ends. The mark offered step 2 at level 12, but
// at level 9 the clear is dropped locally: the dialogue closes and isRelay turns true without a
// request.
TEST_F(CastleSpecialTest, AStepWhoseGateNoLongerHoldsIsNotSent) {
    Own({7, 12, 2});
    Load();
    Mark(7)->Start_Special();
    // Changed while the dialogue is open, since the mark has already taken its lines and would not
    // notice.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[7].heroLevel = 9;
    Special().TouchSkipButton();
    EXPECT_TRUE(Special().isRelay);
    EXPECT_FALSE(DialogueOpen());
    EXPECT_EQ(scripted->CountTo(kClearPath), 0);
}

// All five steps are cleared, so the hero offers no step of its own and the lines come from the
// test.
TEST_F(CastleSpecialTest, SpeakersNamesAndPortraits) {
    Own({3, 1, 5});
    Load();
    // The first value picks the speaker: 1 is the player, 0 the hero, -1 narration and 99 the end
    // marker. The third picks the portrait's animation, so 2 on the player's line plays
    // "emotion2".
    const std::vector<Line> lines{{1, "player line", 2, nullptr},
                                  {-1, "narration after the player", 0, nullptr},
                                  {0, "hero line", 1, nullptr},
                                  {-1, "narration after the hero", 0, nullptr},
                                  {99, "-", 0, nullptr}};
    CastleHeroSpecialManager& special = Special();
    special.OnSpecialStoryPanel(true, 3, lines, -1);
    EXPECT_EQ(special.storyText->text, "player line");
    EXPECT_EQ(special.nameText->text, "Keeper");
    // demonSpine is the portrait shown for the player's lines and heroSpine the one for the
    // hero's. One at most is visible at a time here.
    EXPECT_TRUE(special.demonSpine->gameObject()->activeSelf());
    EXPECT_FALSE(special.heroSpine->gameObject()->activeSelf());
    EXPECT_EQ(special.demonSpine->CurrentAnimationName(), "emotion2");
    special.Next_Ment();
    EXPECT_EQ(special.nameText->text, "Keeper") << "narration after a player line keeps the name";
    EXPECT_TRUE(special.demonSpine->gameObject()->activeSelf());
    special.Next_Ment();
    const HeroInfo& hero = data->heroInfo.at(3);
    EXPECT_EQ(special.nameText->text, hero.heroFirstName + " " + hero.heroLastName);
    EXPECT_TRUE(special.heroSpine->gameObject()->activeSelf());
    EXPECT_EQ(special.heroSpine->CurrentAnimationName(), "emotion1");
    special.Next_Ment();
    // Narration behaves differently after a hero's line: the name is emptied and both portraits
    // go, whereas after a player's line name and portrait stay.
    EXPECT_EQ(special.nameText->text, "");
    EXPECT_FALSE(special.heroSpine->gameObject()->activeSelf());
    EXPECT_FALSE(special.demonSpine->gameObject()->activeSelf());
    special.Next_Ment();
    EXPECT_FALSE(DialogueOpen()) << "the end marker closes a replay";
    EXPECT_EQ(scripted->CountTo(kClearPath), 0) << "a replay sends nothing";
}

// The lines ask for emotions 3 and 2, which for another hero would select "emotion3" and
// "emotion2". Hero 9 stays on "normal" both when the story opens and when it moves to the next
// line.
TEST_F(CastleSpecialTest, HeroNinesPortraitKeepsItsRestingAnimation) {
    Own({9, 1, 5});
    Load();
    const std::vector<Line> lines{{0, "a", 3, nullptr}, {0, "b", 2, nullptr}, {99, "-", 0, nullptr}};
    Special().OnSpecialStoryPanel(true, 9, lines, -1);
    EXPECT_EQ(Special().heroSpine->CurrentAnimationName(), "normal");
    Special().Next_Ment();
    EXPECT_EQ(Special().heroSpine->CurrentAnimationName(), "normal");
}

TEST_F(CastleSpecialTest, AnUnseenSkinStoryWaitsBehindAnOpenStepAndIsRecordedOnceStarted) {
    // Hero 1 owns both of its skins (1 and 23): the lower skin index comes first, and only once no
    // step is open.
    Own({1, 1, 0, 1});
    // Own marks just the skin the hero wears, so the second one is added to the record by hand.
    PlayerInfoTestAccess::Edit(*player).my_skin[23] = true;
    Load();
    EXPECT_FALSE(Mark(1)->isSkinSpecial) << "the open step 0 takes the place of the skin story";
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].heroSpecial = 1;  // step 1 waits for level 5
    Load();
    ASSERT_TRUE(Mark(1)->hasData);
    EXPECT_TRUE(Mark(1)->isSkinSpecial);
    EXPECT_EQ(Mark(1)->selectedSkinIdx, 1);
    // Skipped at its first line, it still counts as seen.
    Mark(1)->Start_Special();
    // Starting the story is what counts, so a skip on the first line is enough to record it.
    Special().TouchSkipButton();
    EXPECT_FALSE(DialogueOpen());
    // The key is this exact spelling followed by the skin index. The story list cases write the
    // same key, and a different spelling would make a seen story look new.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("heroSkinSpeical1", 0), 1);
    EXPECT_EQ(scripted->CountTo(kClearPath), 0) << "skin stories are not sent";
    // The mark chooses its story when the castle is loaded. Skin 1 is now recorded as seen, so the
    // choice passes to skin 23.
    Load();
    EXPECT_TRUE(Mark(1)->isSkinSpecial);
    EXPECT_EQ(Mark(1)->selectedSkinIdx, 23);
}

TEST_F(CastleSpecialTest, WithVoicesOffOnTheServerNoClipIsLoaded) {
    // Has to be set before Load, because the mark already holds its lines, clips included, once
    // the castle has started.
    service->serverFlags_2[18] = true;
    Own({2, 1, 0});
    Load();
    for (const Line& line : Mark(2)->specialInfo) EXPECT_EQ(line.audioClip, nullptr);
}

// A hero, the skins owned besides the worn one, and the full list expected, in order. The slots
// are compared as a whole, so a missing or an extra slot fails as well as a wrong state.
struct ListCase {
    const char* what;
    OwnedHero hero;
    std::vector<int32_t> skinsOwned;
    std::vector<std::pair<int32_t, int32_t>> slots;  // story number, state
};

class CastleStoryListTest : public CastleSpecialTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(CastleStoryListTest, TheListShowsEachStorysState) {
    const ListCase c = GetParam();
    Own(c.hero);
    for (const int32_t skin : c.skinsOwned)
        PlayerInfoTestAccess::Edit(*player).my_skin[static_cast<size_t>(skin)] = true;
    // Each owned skin's story is also recorded as seen, which is why the cases expect kSeen for it
    // and not kOpenNow.
    for (const int32_t skin : c.skinsOwned)
        engine::PlayerPrefs::SetInt("heroSkinSpeical" + std::to_string(skin), 1);
    Load();
    List().OnPanel(c.hero.heroIdx);
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(Slots(), c.slots) << c.what;
}

constexpr int32_t L = CastleReplaySpecialSlot::kLocked;
constexpr int32_t O = CastleReplaySpecialSlot::kOpenNow;
constexpr int32_t S = CastleReplaySpecialSlot::kSeen;

// In the first case story 0 is not listed for hero 0, story 1 is seen, and story 2 is locked
// because level 9 is too low. Numbers from 5 up are the skin stories, in the order of the hero's
// skins. For hero 2, owning skin 24 alone leaves 5 locked and makes 6 seen, so an unowned skin
// keeps its slot.
INSTANTIATE_TEST_SUITE_P(
    Lists, CastleStoryListTest,
    ::testing::Values(
        ListCase{"hero 0 at step 2 with nothing open lists steps 1 to 4 and its skins",
                 {0, 9, 2},
                 {},
                 {{1, S}, {2, L}, {3, L}, {4, L}, {5, L}, {6, L}}},
        ListCase{"step 3 open at level 25", {7, 25, 3}, {}, {{0, S}, {1, S}, {2, S}, {3, O}, {4, L}, {5, L}}},
        ListCase{"the second skin owned but not the first",
                 {2, 40, 5},
                 {24},
                 {{0, S}, {1, S}, {2, S}, {3, S}, {4, S}, {5, L}, {6, S}}}));

// A locked story takes its tap and says what is missing: the level its step needs, the earlier stories,
// or the skin its story belongs to; it opens nothing.
struct LockedCase {
    const char* what;
    OwnedHero hero;
    size_t slot;
    std::string (*says)(const DataManager&);
};

class CastleLockedStoryTest : public CastleSpecialTest, public ::testing::WithParamInterface<LockedCase> {};

// A locked slot keeps its button interactable, as a disabled one would swallow the tap and the
// player would get no reason. The tap must raise the notice and leave the list open behind it.
TEST_P(CastleLockedStoryTest, ALockedStorySaysWhatIsMissing) {
    const LockedCase c = GetParam();
    Own(c.hero);
    Load();
    List().OnPanel(c.hero.heroIdx);
    // c.slot is a position in the list and not a story number: for hero 0, position 0 holds story
    // 1.
    CastleReplaySpecialSlot& slot = *List().slots[c.slot];
    ASSERT_EQ(slot.stateIdx, CastleReplaySpecialSlot::kLocked) << c.what;
    EXPECT_TRUE(slot.myButton->interactable) << c.what;
    ASSERT_NE(PopupManager::instance, nullptr);
    slot.TouchSlot();
    EXPECT_TRUE(PopupManager::instance->notice_panel->gameObject()->activeSelf()) << c.what;
    EXPECT_EQ(PopupManager::instance->notice_ment->text, c.says(*data)) << c.what;
    EXPECT_FALSE(DialogueOpen()) << c.what;
    EXPECT_TRUE(ListOpen()) << c.what;
}

// Reads the text through the localisation service, so the expected notice follows the language set
// in the fixture.
std::string Say(std::string_view key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

// The expected text is given as a function, because the cases are built before SetUp has loaded
// tables and texts. The lambdas run inside the test body, and they capture nothing so that they
// convert to plain function pointers.
INSTANTIATE_TEST_SUITE_P(
    Reasons, CastleLockedStoryTest,
    ::testing::Values(LockedCase{"step 1 below level 5",
                                 {7, 4, 1},
                                 1,
                                 [](const DataManager&) {
                                     // The text has a place for the level, and 5 is the level that
                                     // opens step 1.
                                     return engine::Format(Say("Castle_Tale_Need_Level"), "5");
                                 }},
                      LockedCase{"step 2 at level 12 behind step 1",
                                 {7, 12, 1},
                                 2,
                                 [](const DataManager&) { return Say("Castle_Tale_Need_Earlier"); }},
                      // The first hero's list starts at step 1: its step 0 is told by the hero itself.
                      LockedCase{"the first hero's step 1 behind its unlisted step 0",
                                 {0, 80, 0},
                                 0,
                                 [](const DataManager&) { return Say("Castle_Tale_Need_Talk"); }},
                      LockedCase{"a skin not owned", {2, 40, 5}, 5, [](const DataManager& tables) {
                                     // Position 5 is the first skin story, after the steps 0 to 4,
                                     // so the name expected is that of the first skin listed for
                                     // hero 2.
                                     std::string name;
                                     for (const auto& [k, skin] : tables.heroSkinInfo) {
                                         if (skin.heroIdx == 2) {
                                             name = skin.skinName;
                                             break;
                                         }
                                     }
                                     return engine::Format(Say("Castle_Tale_Need_Skin"), name);
                                 }}));

// Hero 7 has cleared steps 0 to 2 and step 3 is open at level 25, so position 1 is a replay and
// position 3 a first viewing. The same tap leads to both; isRelay tells them apart.
TEST_F(CastleSpecialTest, TheOpenSlotPlaysAFirstViewingAndASeenSlotAReplay) {
    Own({7, 25, 3});
    scripted->SetReply(kClearPath, ScriptedReply::Ok("\"WRONG\""));
    Load();
    List().OnPanel(7);
    CastleReplaySpecialSlot& seen = *List().slots[1];
    ASSERT_EQ(seen.stateIdx, CastleReplaySpecialSlot::kSeen);
    seen.TouchSlot();
    EXPECT_FALSE(ListOpen());
    EXPECT_TRUE(DialogueOpen());
    EXPECT_TRUE(Special().isRelay) << "a replay";
    // Story 1 is looked up by the level of its step, 5, and not by its number.
    EXPECT_EQ(Special().specialInfo.size(), CastleHeroSpecialMark::BuildLines(7, 5, false).size());
    Special().TouchSkipButton();
    EXPECT_FALSE(DialogueOpen());
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[7].heroSpecial, 3);

    // Touching a slot closes the list, so it has to be opened again before the next slot is
    // picked.
    List().OnPanel(7);
    CastleReplaySpecialSlot& open = *List().slots[3];
    ASSERT_EQ(open.stateIdx, CastleReplaySpecialSlot::kOpenNow);
    open.TouchSlot();
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(Special().isRelay) << "a first viewing";
    Special().TouchSkipButton();
    // Skipping a first viewing sends the clear just as reading to the end does. The count covers
    // the whole test, so a total of one also shows that the earlier replay sent nothing.
    EXPECT_EQ(scripted->CountTo(kClearPath), 1);
}

// A line of the dialogue is read in its box once faded in: the speaker's name over it, the line in full,
// and then the touch area over the screen takes the tap that leads to the next line.
TEST_F(CastleSpecialTest, AReplayedLineFadesInAndATapLeadsOn) {
    Own({7, 25, 3});
    Load();
    // Fills the list's own lines with story 1 without touching a slot, so the test can compare the
    // dialogue with them. Two lines are needed, one to fade in and one for the tap to lead to.
    List().Set_Special_CSV(7, 1);
    ASSERT_GE(List().specialInfo.size(), 2u);
    List().Start_Special();
    ASSERT_TRUE(DialogueOpen());
    CastleHeroSpecialManager& special = Special();
    EXPECT_FALSE(special.inputButton->interactable) << "no touch while the line fades in";
    // Time enough for the fade to finish: the text is fully opaque and the touch area has been
    // switched on.
    StepSeconds(1.0f);
    EXPECT_EQ(special.storyText->text, List().specialInfo[0].special_Ment);
    EXPECT_FLOAT_EQ(special.storyText->color.a, 1.0f);
    EXPECT_FALSE(special.nameText->text.empty());
    EXPECT_TRUE(special.nextButton->activeSelf());
    ASSERT_TRUE(special.inputButton->interactable);
    // Corners 0 and 2 lie opposite each other. The point is halfway across and a fifth of the way
    // from corner 0 to corner 2 in y, so for an area 100 high it lies 20 from that edge.
    const auto area = special.inputButton->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector2 foot((area[0].x + area[2].x) * 0.5f, area[0].y + 0.2f * (area[2].y - area[0].y));
    // Goes through the input system instead of calling Next_Ment, so anything lying over the touch
    // area would make the test fail.
    test_support::Tap(world(), foot);
    EXPECT_EQ(special.storyText->text, List().specialInfo[1].special_Ment);
}

// Five cleared steps leave a hero without an open one, so hero 4 comes first whatever its grade.
// The others follow with the higher grades in front.
TEST_F(CastleSpecialTest, TheInteractionListPutsOpenStepsFirstThenGrade) {
    // Heroes 0 to 5, only hero 4 with an open step.
    for (int32_t h = 0; h < 6; ++h) Own({h, 1, h == 4 ? 0 : 5});
    Load();
    const auto& slots = CastleManager::instance->heroInteractManager->interactSlots;
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[0]->heroIdx, 4);
    EXPECT_TRUE(slots[0]->hasData);
    EXPECT_TRUE(slots[0]->redMark->activeSelf());
    for (size_t k = 1; k < slots.size(); ++k) {
        EXPECT_FALSE(slots[k]->redMark->activeSelf());
        // The slot at position 1 follows hero 4, which is placed by its open step and not by
        // grade, so the grades are compared from position 2 on.
        if (k > 1) {
            EXPECT_GE(data->heroInfo.at(slots[k - 1]->heroIdx).heroGrade,
                      data->heroInfo.at(slots[k]->heroIdx).heroGrade);
        }
    }
}

}  // namespace
