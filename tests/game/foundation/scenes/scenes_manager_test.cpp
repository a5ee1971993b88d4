/*
 * Drives scene changes through the scene flow manager and checks what each arrival leaves behind:
 * the active scene, the crash code, the music, the open panels and the saved run. Tests that
 * depend on player state write the player record and PlayerPrefs first, because the arrival reads
 * them while the change runs. A change counts as finished when the arrival count has grown and
 * isLoading is false again, and the fixture's Change waits for both. Tests that start a change by
 * another route, such as RestartGame, wait for the same state themselves. Parameterised suites
 * hold the rules for scene pairs, lobby arrivals and opening stories as rows of inputs and
 * expected results.
 */
#include "game/foundation/scenes/scenes_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_manager.h"
#include "tests/game/foundation/scenes/scenes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using scenes_test::ScenesTest;

TEST_F(ScenesTest, FirstSceneLoadsTheLoginSceneDirectly) {
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Login");
    EXPECT_EQ(scenes().sceneIdx, ScenesManager::kLogin);
    EXPECT_FALSE(scenes().isLoading);
    EXPECT_FALSE(scenes().LoadingPanel->activeSelf());
    // The fixture loaded this scene through the engine's SceneManager and not through
    // ScenesManager::LoadScene, so no arrival has been counted yet.
    EXPECT_EQ(scenes().arrivalCount(), 0);
}

// Each change adds one entry to the crash code history. Two changes therefore leave two entries,
// and passing through the intermediate scene adds none of its own.
TEST_F(ScenesTest, ChangeIntoTheLobbyAndOutAgain) {
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(CrashCode(), "4");
    EXPECT_EQ(SceneMusic::lastMusic(), 0);
    EXPECT_FALSE(scenes().LoadingPanel->activeSelf());
    // The bar is emptied again once the panel is hidden, so the next change starts from zero
    // width.
    EXPECT_EQ(scenes().loadingBarRT->sizeDelta().x, 0.0f);
    EXPECT_NE(LobbyManager::instance, nullptr);

    ASSERT_TRUE(Change(ScenesManager::kStage));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Stage");
    EXPECT_EQ(scenes().preSceneIdx, ScenesManager::kLobby);
    EXPECT_EQ(CrashCode(), "5");
    // Leaving the lobby destroys its manager, which must also clear the static pointer; otherwise
    // later code would reach a dead object.
    EXPECT_EQ(LobbyManager::instance, nullptr);
    // The intermediate scene lay between the two.
    EXPECT_EQ(CrashCodes().size(), 2u);
}

TEST_F(ScenesTest, TheBarRunsThroughBothHalvesAndTheArrival) {
    scenes().LoadScene(ScenesManager::kLobby);
    EXPECT_TRUE(scenes().isLoading);
    EXPECT_TRUE(scenes().LoadingPanel->activeSelf());
    float highestFirstHalf = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // Samples count only while the login scene is still active. The poll that first sees the
        // intermediate scene already reads 0.5 and would spoil the maximum.
        if (engine::SceneManager::GetActiveScene().name() == "Login") {
            highestFirstHalf = std::max(highestFirstHalf, scenes().calcFloat());
        }
        return engine::SceneManager::GetActiveScene().name() == "LoadingScene";
    }));
    // The intermediate scene activates once the bar has reached exactly half, never before.
    EXPECT_LT(highestFirstHalf, 0.5f);
    // An exact comparison works here because 0.5 has an exact binary form.
    EXPECT_EQ(scenes().calcFloat(), 0.5f);
    float highestSecondHalf = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        highestSecondHalf = std::max(highestSecondHalf, scenes().calcFloat());
        return engine::SceneManager::GetActiveScene().name() == "Lobby";
    }));
    // The maximum is taken before the scene name is tested, so it includes the poll that first
    // sees the lobby. The bar may stand at 0.9 at most by then; the rest belongs to the arrival.
    EXPECT_LE(highestSecondHalf, 0.9f);
    EXPECT_GE(highestSecondHalf, 0.5f);
    // The lobby being active does not end the change: isLoading stays set until the arrival
    // actions are done.
    ASSERT_TRUE(RunUntil([&] { return !scenes().isLoading; }));
    EXPECT_FALSE(scenes().LoadingPanel->activeSelf());
    EXPECT_EQ(scenes().loadingText->text, "100%");
}

// 15 and -1 lie just outside the table at either end. A refused call must leave both the loading
// flag and the current index untouched, or later changes would start from a wrong scene.
TEST_F(ScenesTest, ChangeOutsideTheTableIsRefused) {
    scenes().LoadScene(15);
    scenes().LoadScene(-1);
    EXPECT_FALSE(scenes().isLoading);
    EXPECT_EQ(scenes().sceneIdx, ScenesManager::kLogin);
}

TEST_F(ScenesTest, SecondChangeDuringABackgroundLoadIsRefusedAndTheFirstCompletes) {
    scenes().LoadScene(ScenesManager::kLobby);
    // Waiting for a current load makes the overlap real: the second request arrives while the
    // engine is already loading the first scene.
    ASSERT_TRUE(RunUntil([&] { return scenes().currentLoad() != nullptr; }));
    scenes().LoadScene(ScenesManager::kCastle);
    ASSERT_TRUE(RunUntil([&] { return !scenes().isLoading; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    // The index is checked as well as the scene name, since a refused request that still stored
    // its target would show up only here.
    EXPECT_EQ(scenes().sceneIdx, ScenesManager::kLobby);
}

// With a time scale of 0, scaled time stands still. Any wait in the change that counted scaled
// seconds would never end, so this completes only if the whole flow runs without them.
TEST_F(ScenesTest, ChangeCompletesWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    // EXPECT and not ASSERT, so that a failure still reaches the line that restores the time
    // scale.
    EXPECT_TRUE(Change(ScenesManager::kLobby));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScenesTest, LoginArrivalRunsWithoutAnyComponentReportingReady) {
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    // Clearing the recorded music here ensures that the value read below comes from the return to
    // the login scene.
    SceneMusic::ResetForTests();
    ASSERT_TRUE(Change(ScenesManager::kLogin));
    EXPECT_EQ(SceneMusic::lastMusic(), 1);
    EXPECT_EQ(CrashCode(), "15");
    // The login scene's copies of the kept services removed themselves.
    EXPECT_EQ(engine::FindObjectsOfType<ScenesManager>().size(), 1u);
}

// Every change from every scene to every other completes and records its code.
class EveryChange : public ScenesTest, public ::testing::WithParamInterface<int32_t> {};

// Each instance begins in the login scene and tries every target from one starting scene. A change
// leaves the player in the target, so the loop first goes back to the start unless it is already
// there. With from = 4, the login scene, the first round needs no such trip.
TEST_P(EveryChange, CompletesAndRecordsTheCode) {
    const int32_t from = GetParam();
    for (int32_t to = 0; to < ScenesManager::kSceneCount; ++to) {
        if (to == from) continue;
        if (scenes().sceneIdx != from) {
            ASSERT_TRUE(Change(from)) << "into " << from;
        }
        ASSERT_TRUE(Change(to)) << from << " -> " << to;
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), ScenesManager::SceneNames()[to]);
        // The code depends on the ordered pair. A pair without a code of its own, such as 1 to 5,
        // yields 0, and that 0 has to be recorded too.
        EXPECT_EQ(CrashCode(), std::to_string(ScenesManager::CrashReportCode(from, to)))
            << from << " -> " << to;
        EXPECT_FALSE(scenes().LoadingPanel->activeSelf());
    }
}

// Range leaves out its end value, so the starting scenes run from 0 to kSceneCount - 1, each in a
// freshly built world.
INSTANTIATE_TEST_SUITE_P(AllScenes, EveryChange, ::testing::Range(0, ScenesManager::kSceneCount));

// CrashReportCode is static and needs no world, so this is a plain TEST. The arguments are the
// scene left and then the scene entered: 0 to 1 is lobby to stage and gives 5, the same code the
// lobby test reads back as text.
TEST(ScenesCrashCodes, TableOfPairs) {
    EXPECT_EQ(ScenesManager::CrashReportCode(0, 1), 5);
    EXPECT_EQ(ScenesManager::CrashReportCode(4, 2), 1);
    EXPECT_EQ(ScenesManager::CrashReportCode(7, 0), 14);
    EXPECT_EQ(ScenesManager::CrashReportCode(8, 0), 13);
    EXPECT_EQ(ScenesManager::CrashReportCode(1, 5), 0);
    EXPECT_EQ(ScenesManager::CrashReportCode(9, 0), 0);
}

// ---- lobby arrival ----

struct LobbyCase {
    const char* name;
    int32_t from;  // the scene the player arrives from
    int32_t tutorial;
    int32_t userLevel;
    bool clearChapter;
    // Counts in hundreds per chapter: 300 leads to the story of chapter 3.
    int32_t chapterClear;
    int32_t savedHp;  // -1: no saved run
    bool stageError;
    // Expected:
    bool tutorialStarted;
    // Has no panel check of its own; it is observed through the tutorial step moving from 5 to 6.
    bool heroDrawPrepared;
    bool resumeOpen;
    bool saveKept;
    bool noticeShown;
    int32_t storyChapter;  // -1: none
    bool clearChapterAfter;
};

class LobbyArrival : public ScenesTest, public ::testing::WithParamInterface<LobbyCase> {};

// The record and the saved run are written only after the trip to the starting scene, so that
// scene's own arrival can neither act on them nor overwrite them. Only the final change into the
// lobby sees the prepared state.
TEST_P(LobbyArrival, FollowsTheRules) {
    const LobbyCase& c = GetParam();
    if (c.from != ScenesManager::kLogin) {
        ASSERT_TRUE(Change(c.from));
    }
    // A chapter stage saves its run when it starts; the run's end deletes that save before the lobby.
    if (c.from == ScenesManager::kStage) InGameSaveManager::DeleteSavedRun();
    PlayerInfoTestAccess::Edit(player()).tutorial_index = c.tutorial;
    PlayerInfoTestAccess::Edit(player()).userLevel = c.userLevel;
    PlayerInfoTestAccess::Edit(player()).isClearChapter = c.clearChapter;
    PlayerInfoTestAccess::Edit(player()).chapter_clear = c.chapterClear;
    // A value of 0 still writes a save, one whose run is dead, which is a different case from -1,
    // where no keys are written at all.
    if (c.savedHp >= 0) SaveRun(c.savedHp);
    scenes().isStageCheckError = c.stageError;
    ASSERT_TRUE(Change(ScenesManager::kLobby));

    LobbyManager* lobby = LobbyManager::instance;
    ASSERT_NE(lobby, nullptr);
    // The first-lobby tutorial shows its panel.
    const LobbyTutorialManager* tutorial = lobby->lobbyTutorialManager.get();
    // A panel that does not exist counts as a tutorial that was not started.
    EXPECT_EQ(tutorial->lobbyTutorialPanel && tutorial->lobbyTutorialPanel->activeSelf(), c.tutorialStarted);
    EXPECT_EQ(scenes().RestartPanel->gameObject()->activeSelf(), c.resumeOpen);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("HasInGameData"), c.saveKept);
    PopupManager* popups = PopupManager::instance;
    EXPECT_EQ(popups->notice_panel->gameObject()->activeSelf(), c.noticeShown);
    if (c.noticeShown) {
        EXPECT_EQ(popups->notice_ment->text,
                  PopupManager::ReplaceEscapedLineBreaks(
                      LocalizationService::Instance()->GetTextByKey("Lobby_ServerError_Detail")));
        // Showing the notice uses up the flag, so the same failure is not reported at the next
        // arrival.
        EXPECT_FALSE(scenes().isStageCheckError);
    }
    if (c.storyChapter >= 0) {
        ASSERT_TRUE(lobby->lobbyStoryManager);
        EXPECT_EQ(lobby->lobbyStoryManager->chapterIndex, c.storyChapter);
        EXPECT_EQ(lobby->lobbyStoryManager->part, 3);
    } else {
        // The story manager may exist without a story; only a set chapterIndex means that one was
        // opened.
        EXPECT_FALSE(lobby->lobbyStoryManager && lobby->lobbyStoryManager->chapterIndex.has_value());
    }
    // The flag is consumed on arrival even when no story follows, as with chapter 800. At tutorial
    // step 5 it stays set, so the story is still owed afterwards.
    EXPECT_EQ(player().Record().isClearChapter, c.clearChapterAfter);
    if (c.resumeOpen) {
        EXPECT_EQ(popups->PeekPopup(), scenes().RestartPanel.get());
    }
    // At step 5 the tutorial closes by saving step 6, which it records once the backend has stored it; no
    // other arrival changes the step.
    EXPECT_EQ(RunUntil([] { return PlayerInfo::instance->Record().tutorial_index == 6; }, 30),
              c.heroDrawPrepared || c.tutorial == 6);
}

// The first two rows differ only in saved hp: with 5 the resume panel opens and the save stays,
// with 0 the panel stays shut and the save is deleted. TutorialFirst shows the priority: at step 3
// the tutorial starts, a live save is dropped and a pending stage error brings no notice.
// AfterTutorialStage opens story chapter 0 without a cleared-chapter flag, because the player
// comes from scene 3.
INSTANTIATE_TEST_SUITE_P(Cases, LobbyArrival,
                         ::testing::Values(LobbyCase{"ResumeOffered", 4, 6, 10, false, 0, 5, false, false,
                                                     false, true, true, false, -1, false},
                                           LobbyCase{"DeadRunDeleted", 4, 6, 10, false, 0, 0, false, false,
                                                     false, false, false, false, -1, false},
                                           LobbyCase{"TutorialFirst", 4, 3, 1, false, 0, 5, true, true, false,
                                                     false, false, false, -1, false},
                                           LobbyCase{"HeroDrawAtFive", 4, 5, 3, false, 0, -1, false, false,
                                                     true, false, false, false, -1, false},
                                           LobbyCase{"ServerErrorNotice", 4, 6, 10, false, 0, -1, true, false,
                                                     false, false, false, true, -1, false},
                                           LobbyCase{"ChapterClearStory", 1, 6, 10, true, 300, -1, false,
                                                     false, false, false, false, false, 3, false},
                                           LobbyCase{"LastChapterNoStory", 1, 6, 10, true, 800, -1, false,
                                                     false, false, false, false, false, -1, false},
                                           LobbyCase{"ClearKeptDuringTutorial", 1, 5, 3, true, 100, -1, false,
                                                     false, true, false, false, false, -1, true},
                                           LobbyCase{"AfterTutorialStage", 3, 0, 2, false, 0, 5, false, false,
                                                     false, false, false, false, 0, false}),
                         [](const ::testing::TestParamInfo<LobbyCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the list and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(ScenesTest, TutorialPlayerKeepsTheStageErrorForALaterArrival) {
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 3;
    scenes().isStageCheckError = true;
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    EXPECT_FALSE(PopupManager::instance->notice_panel->gameObject()->activeSelf());
    EXPECT_TRUE(scenes().isStageCheckError);
}

// ---- stage arrival ----

struct StageCase {
    const char* name;
    int32_t from;
    int32_t chapter;
    // Holds chapter and progress in one number: 240 is chapter 2 with progress 40, while 200 is
    // chapter 2 not yet begun.
    int32_t chapterClear;
    int32_t localStory;
    bool story;
};

class StageArrival : public ScenesTest, public ::testing::WithParamInterface<StageCase> {};

// The opening story needs three things at once: arrival from the lobby, chapter_clear exactly at
// the chosen chapter's hundred, and a LocalStoryIdx that does not yet cover it. Without a story,
// play begins during the arrival itself.
TEST_P(StageArrival, OpeningStoryRule) {
    const StageCase& c = GetParam();
    // Set before the first change because the route may lead through the lobby, where a lower step
    // could start the tutorial.
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    ASSERT_TRUE(Change(c.from));
    PlayerInfoTestAccess::Edit(player()).selectedChapterIdx = c.chapter * 100;
    PlayerInfoTestAccess::Edit(player()).chapter_clear = c.chapterClear;
    engine::PlayerPrefs::SetInt("LocalStoryIdx", c.localStory);
    ASSERT_TRUE(Change(ScenesManager::kStage));
    GameManager* game = GameModeManager::instance->gameManager.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(SceneMusic::lastMusic(), 2);
    EXPECT_EQ(SceneMusic::lastChapter(), c.chapter);
    if (c.story) {
        EXPECT_EQ(UIManager::instance->storyPanelIdx, 0);
        // Play is held back while the story is open: nothing has spawned and the state is still
        // Loading, although the change itself has completed.
        EXPECT_EQ(game->spawnCount, 0);
        EXPECT_EQ(game->gameState, GameState::Loading);
        // Play begins when the opening story closes.
        UIManager::instance->OffStoryPanel(0);
    } else {
        EXPECT_FALSE(UIManager::instance->storyPanelIdx.has_value());
    }
    // Both branches must end in the same state. A count of exactly 1 also shows that closing the
    // story does not spawn a second time.
    EXPECT_EQ(game->spawnCount, 1);
    EXPECT_EQ(game->gameState, GameState::Ready);
    EXPECT_TRUE(UIManager::instance->isPlayerLevelUIShown);
}

// For chapter 2 the first four rows vary one input at a time: LocalStoryIdx 4 shows the story and
// 5 does not; progress 240 is past the start and 100 has not reached the chapter. The last row
// meets the progress rule but arrives from scene 7, so it gets no story.
INSTANTIATE_TEST_SUITE_P(Cases, StageArrival,
                         ::testing::Values(StageCase{"StoryDue", 0, 2, 200, 4, true},
                                           StageCase{"StoryAlreadySeen", 0, 2, 200, 5, false},
                                           StageCase{"ChapterStarted", 0, 2, 240, 0, false},
                                           StageCase{"EarlierChapterProgress", 0, 2, 100, 0, false},
                                           StageCase{"FirstChapterStory", 0, 0, 0, 0, true},
                                           StageCase{"NotFromTheLobby", 7, 2, 200, 0, false}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScenesTest, ModeStagesBeginPlayOrOpenTheirSideStory) {
    for (int32_t idx : {ScenesManager::kEventStage, ScenesManager::kTopStage, ScenesManager::kRaidStage,
                        ScenesManager::kTopStagePath}) {
        ASSERT_TRUE(Change(idx));
        // Has to be fatal, since the next line dereferences the instance. A stage that gave up
        // would have left it null, and the message names the scene reached instead.
        ASSERT_NE(GameModeManager::instance, nullptr)
            << "scene " << idx << " went back to " << engine::SceneManager::GetActiveScene().name();
        EXPECT_EQ(GameModeManager::instance->gameManager->spawnCount, 1) << idx;
    }
    // Dungeon and survival stages open side story 0 on arrival, each with its own music.
    ASSERT_TRUE(Change(ScenesManager::kDungeonStage));
    EXPECT_EQ(UIManager::instance->dungeonStoryIdx, 0);
    EXPECT_EQ(SceneMusic::lastMusic(), 97);
    ASSERT_TRUE(Change(ScenesManager::kSurvivalStage));
    EXPECT_EQ(UIManager::instance->survivalStoryIdx, 0);
    EXPECT_EQ(SceneMusic::lastMusic(), 92);
}

TEST_F(ScenesTest, TutorialArrivals) {
    ASSERT_TRUE(Change(ScenesManager::kTutorial));
    // The first fade runs: the fade panel is up and has not finished.
    EXPECT_TRUE(TutorialManager::instance->fadePanel->activeSelf());
    // The change has already completed at this point, so the arrival starts the fade without
    // waiting for its end.
    EXPECT_FALSE(TutorialManager::instance->endFade);
    EXPECT_EQ(SceneMusic::lastMusic(), 99);
    EXPECT_EQ(CrashCode(), "1");
    ASSERT_TRUE(Change(ScenesManager::kTutorialStage));
    EXPECT_EQ(CrashCode(), "2");
    TutorialGameManager* tutorial = TutorialGameManager::instance;
    EXPECT_TRUE(tutorial->tutorialCanvas->activeSelf());
    EXPECT_EQ(tutorial->tutorialStringsIdx, 1) << "line 0 is shown";
    EXPECT_EQ(SceneMusic::lastMusic(), 2);
    EXPECT_EQ(SceneMusic::lastChapter(), 0);
}

TEST_F(ScenesTest, CastleArrivalOpensThePendingSideStoryOnce) {
    scenes().moveToSubStoryIdx = 3;
    ASSERT_TRUE(Change(ScenesManager::kCastle));
    // The story replay screen opens on its side-story list.
    const StoryReplayPanel* replay = CastleUIPanelManager::instance->storyReplayPanel.get();
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->myPanel->gameObject()->activeSelf());
    EXPECT_TRUE(replay->subStoryReplayManager->myPanel->gameObject()->activeSelf());
    // -1 means that nothing is pending. Resetting it keeps the next castle arrival from opening
    // the list again.
    EXPECT_EQ(scenes().moveToSubStoryIdx, -1);
    EXPECT_EQ(SceneMusic::lastMusic(), 6);
}

// ---- resume and failed start ----

TEST_F(ScenesTest, ResumeOfASavedChapterRun) {
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    SaveRun(50, 0, 3, 1);
    engine::PlayerPrefs::SetInt("ChapterDifficulty", 1);
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    ASSERT_TRUE(scenes().RestartPanel->gameObject()->activeSelf());
    // Taken before RestartGame, which starts the change itself, so an arrival is recognised by the
    // count growing past this value.
    const int32_t before = scenes().arrivalCount();
    scenes().RestartGame();
    EXPECT_FALSE(scenes().RestartPanel->gameObject()->activeSelf());
    // Chapter 3 supplies the 300 and stage 1 the 20. The selection is in place as soon as
    // RestartGame returns, before the stage loads and reads it.
    EXPECT_EQ(player().Record().selectedChapterIdx, 320);
    EXPECT_EQ(player().Record().selectedChapterDifficulty, 1);
    ASSERT_TRUE(RunUntil([&] { return scenes().arrivalCount() > before && !scenes().isLoading; }));
    EXPECT_EQ(scenes().sceneIdx, ScenesManager::kStage);
    EXPECT_EQ(CrashCode(), "5");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("HasInGameData"));  // the stage restores from it
}

TEST_F(ScenesTest, ResumeOfASavedEventRun) {
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    SaveRun(50, 2);
    engine::PlayerPrefs::SetInt("EventDifficulty", 3);
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    const int32_t before = scenes().arrivalCount();
    scenes().RestartGame();
    EXPECT_EQ(player().Record().selectedGameMode, 2);
    // The fixture set this difficulty to 0, so the 3 can only come from the saved run.
    EXPECT_EQ(player().Record().selectedEventDifficulty, 3);
    ASSERT_TRUE(RunUntil([&] { return scenes().arrivalCount() > before && !scenes().isLoading; }));
    EXPECT_EQ(scenes().sceneIdx, ScenesManager::kEventStage);
    EXPECT_EQ(CrashCode(), "6");
}

TEST_F(ScenesTest, ACorruptSavedRunIsDiscardedInsteadOfResumed) {
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    SaveRun(50, 0, 99, 1);
    // A marker value: resuming must check chapter 99 before it writes the selection, so 100 has to
    // survive.
    PlayerInfoTestAccess::Edit(player()).selectedChapterIdx = 100;
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    scenes().RestartGame();
    StepFrames(5);
    EXPECT_FALSE(scenes().isLoading);
    EXPECT_EQ(scenes().sceneIdx, ScenesManager::kLobby);
    EXPECT_EQ(player().Record().selectedChapterIdx, 100);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
}

TEST_F(ScenesTest, DiscardingTheResumePopupDeletesTheSavedRun) {
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    SaveRun(50);
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    scenes().OffRestartGamePanel();
    // Discarding hides the panel, takes it off the popup stack and deletes the save. A stack entry
    // left behind would keep a hidden popup on top.
    EXPECT_FALSE(scenes().RestartPanel->gameObject()->activeSelf());
    EXPECT_EQ(PopupManager::instance->stackCount(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
}

TEST_F(ScenesTest, FailedStageStartReturnsToTheLobbyWithTheNoticeOnce) {
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    // A stage whose start request fails: its manager never reports ready.
    engine::RegisterScene("Stage", [] {
        auto* modes = engine::GameObject::Create("GameModeManager")->AddComponent<GameModeManager>();
        auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Set while the scene is being built, before the component's start-up code runs, so the
        // ready report is never sent.
        game->reportReadyOnStart = false;
        modes->gameManager = game;
    });
    // Change would be of no use here, as it waits for an arrival that cannot finish while the
    // stage stays unready.
    scenes().LoadScene(ScenesManager::kStage);
    ASSERT_TRUE(RunUntil([] { return GameModeManager::instance != nullptr; }));
    StepFrames(30);
    EXPECT_TRUE(scenes().isLoading);
    scenes().StartEndLoadingError();
    // Both conditions are needed, because the index alone does not show that the way back is
    // complete.
    ASSERT_TRUE(RunUntil([&] { return scenes().sceneIdx == ScenesManager::kLobby && !scenes().isLoading; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(CrashCode(), "10");
    EXPECT_TRUE(PopupManager::instance->notice_panel->gameObject()->activeSelf());
    EXPECT_FALSE(scenes().isStageCheckError);
    // The next arrival shows no notice.
    ASSERT_TRUE(Change(ScenesManager::kCastle));
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    EXPECT_FALSE(PopupManager::instance->notice_panel->gameObject()->activeSelf());
}

// ---- the loading panel ----

TEST_F(ScenesTest, HeroPlacementOnTheLoadingPanel) {
    ScenesManager& s = scenes();
    // Hero and logo take opposite sides: hero 20 stands on the left with the logo on the right,
    // and hero 6 the other way round. Each call must also switch off what the previous one turned
    // on.
    s.PlaceLoadingHero(20);
    EXPECT_TRUE(s.leftSpineHolder->activeSelf());
    EXPECT_FALSE(s.rightSpineHolder->activeSelf());
    EXPECT_FALSE(s.leftSpineBack->gameObject()->activeSelf());
    EXPECT_TRUE(s.rightLogo->activeSelf());
    EXPECT_FALSE(s.leftLogo->activeSelf());

    s.PlaceLoadingHero(6);
    EXPECT_TRUE(s.rightSpineHolder->activeSelf());
    EXPECT_FALSE(s.leftSpineHolder->activeSelf());
    EXPECT_TRUE(s.leftLogo->activeSelf());
    EXPECT_FALSE(s.rightLogo->activeSelf());
    EXPECT_EQ(s.rightSpineFront->skeletonDataAsset, DataManager::instance->heroSpinePosInfos[6].spinData);

    s.PlaceLoadingHero(0);
    EXPECT_TRUE(s.leftSpineBack->gameObject()->activeSelf());
    const HeroInfo& hero = DataManager::instance->heroInfo.at(0);
    EXPECT_EQ(s.nameText->text, "<size=50>" + hero.heroFirstName + "</size> " + hero.heroLastName);
    for (int32_t w = 0; w < 3; ++w) {
        // Icon w stands for weapon w + 1, and weapon 0 lights all three. With heroWeapon 2 only
        // icon 1 is active.
        EXPECT_EQ(s.weaponTypeImages[w]->activeSelf(), hero.heroWeapon == 0 || hero.heroWeapon == w + 1);
    }
    // Searches for a backslash followed by the letter n, which must have been turned into real
    // line breaks before display.
    EXPECT_EQ(s.explainText->text.find("\\n"), std::string::npos);
}

TEST_F(ScenesTest, LoadingPanelOnAndOffWithoutAChange) {
    scenes().OnLoadingPanel();
    EXPECT_TRUE(scenes().LoadingPanel->activeSelf());
    EXPECT_TRUE(scenes().isPanelReady);
    EXPECT_EQ(scenes().loadingText->text, "0%");
    EXPECT_GE(scenes().loadingHeroIdx, 0);
    // Set by hand, as no change is running, to show that hiding the panel clears the flag by
    // itself.
    scenes().isLoading = true;
    scenes().OffLoadingPanel();
    EXPECT_FALSE(scenes().LoadingPanel->activeSelf());
    EXPECT_FALSE(scenes().isLoading);
}

}  // namespace
