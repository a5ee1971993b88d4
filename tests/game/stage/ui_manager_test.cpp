/*
 * Exercises the stage interface in a loaded chapter stage: the level bar, the currency counter,
 * the queue of modal panels, the back key, the explanation panel, the encounter timer and the
 * chapter's story panels. Most tests load a stage, call the interface directly and read its panels
 * and flags back through the single UIManager instance. Requests that wait and injected key
 * presses take effect only as frames are stepped, so the StepFrames calls between action and check
 * matter. OnUIPanel is the shared sign that a panel holds the screen, and the modal queue and the
 * story panels both depend on it. Tables of cases cover the rules that vary with level, chapter or
 * story part.
 */
#include "game/stage/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input_injector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stage/objects/encount_stage.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/ui/stage_explain_panel.h"
#include "game/story/story_manager.h"
#include "tests/game/stage/stage_fixture.h"

namespace stage_test {
namespace {

struct ExpBarCase {
    // The experience as a share of the current level, from 0 to 1.
    float value;
    int32_t level;
    float width;
    const char* label;  // nullptr: unchanged
};

TEST_F(StageTest, LevelBarWidthAndLabelFollowTheHeroLevel) {
    // The width is the share of 800, so 0.04 gives 32 and 0.5 gives 400. It does not fall below
    // 25: 0.01 would give 8 and is raised. At level 11 the bar is full whatever the share, and at
    // level 0 it still moves but the label is left alone.
    const ExpBarCase cases[] = {
        {0.01f, 1, 25.0f, "Lv. 1"},      {0.04f, 3, 32.0f, "Lv. 3"}, {0.5f, 10, 400.0f, "Lv. 10"},
        {0.2f, 11, 800.0f, "Max Level"}, {0.5f, 0, 400.0f, nullptr},
    };
    LoadStage();
    BeginPlay();
    UIManager& ui = *UIManager::instance;
    for (const ExpBarCase& c : cases) {
        // Put back before each case, so a label that was not written can be told from one left by
        // the case before.
        ui.playerLevelText->text = "unchanged";
        PlayerStatus::instance->level = c.level;
        ui.UpdatePlayerExeBar(c.value);
        EXPECT_FLOAT_EQ(ui.expRect->sizeDelta().x, c.width) << c.value << " level " << c.level;
        EXPECT_FLOAT_EQ(ui.expRect->sizeDelta().y, 64.0f);
        EXPECT_EQ(ui.playerLevelText->text, c.label ? c.label : "unchanged") << c.level;
    }
    PlayerStatus::instance->level = 20;
    // Survival has its own update without the chapter's end at level 11, so level 20 is still
    // shown as a number.
    ui.UpdatePlayerExpBarSurvival(0.5f);
    EXPECT_EQ(ui.playerLevelText->text, "Lv. 20");
}

TEST_F(StageTest, CurrencyCounterShowsTheRunsGoldByMode) {
    GameManager& run = LoadStage();
    UIManager& ui = *UIManager::instance;
    run.AddTempGold(57);
    ui.UpdateAcquiredUserGoldText();
    EXPECT_EQ(ui.acquiredUserGoldText->text, "57");
    GameModeManager::instance->gameMode = GameMode::Dungeon;
    ui.UpdateAcquiredUserGoldText();
    // The 57 gold collected before must not show through in the dungeon mode, where the count
    // comes from elsewhere.
    EXPECT_EQ(ui.acquiredUserGoldText->text, "0");
    GameModeManager::instance->gameMode = GameMode::Raid;
    // A marker text, since in the raid the counter is not written at all and an old value would
    // look the same as a new one.
    ui.acquiredUserGoldText->text = "kept";
    ui.UpdateAcquiredUserGoldText();
    EXPECT_EQ(ui.acquiredUserGoldText->text, "kept");
}

TEST_F(StageTest, ModalRequestWaitsUntilTheScreenIsFreeThenOpensInOrder) {
    LoadStage();
    UIManager& ui = *UIManager::instance;
    engine::GameObject* devil = engine::GameObject::Create("DevilPanel");
    // Both panels start hidden, because a request for a panel that is already showing opens at
    // once and would skip the queue.
    devil->SetActive(false);
    engine::GameObject* roulette = engine::GameObject::Create("RoulettePanel");
    roulette->SetActive(false);
    std::vector<std::string> opened;
    // Builds the action for one panel. The list and the interface are captured by reference and
    // the panel and name by value, as the action runs in a later frame, after this helper has
    // returned.
    const auto opener = [&](engine::GameObject* panel, const char* name) {
        return [&ui, &opened, panel, name] {
            ui.SetPlayerCannotMove();
            panel->SetActive(true);
            opened.push_back(name);
        };
    };
    ui.OnUIPanel = true;  // another panel is up
    ui.RequestModalPanel(devil, opener(devil, "devil"));
    ui.RequestModalPanel(roulette, opener(roulette, "roulette"));
    StepFrames(5);
    EXPECT_TRUE(opened.empty());
    ui.OnUIPanel = false;
    StepFrames(1);
    // The first waiting request took the screen; the second waits for it.
    ASSERT_EQ(opened, (std::vector<std::string>{"devil"}));
    EXPECT_TRUE(ui.OnUIPanel);
    StepFrames(3);
    // Only one request may open while the screen is taken, so further frames must not release the
    // second.
    EXPECT_EQ(opened.size(), 1u);
    // The screen counts as free only through the flag below. Hiding the panel alone does not clear
    // it.
    devil->SetActive(false);
    ui.OnUIPanel = false;
    StepFrames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"devil", "roulette"}));
    // The panel showing opens again at once.
    ui.RequestModalPanel(roulette, opener(roulette, "roulette"));
    // Opened without a frame step and although the screen is still taken, because the request is
    // for the panel that already holds it.
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(StageTest, BackKeyClosesTheExplanationThenThePauseAndIsIgnoredWhileBlocked) {
    GameManager& run = LoadStage();
    BeginPlay();
    UIManager& ui = *UIManager::instance;
    engine::InputInjector::PressBack();
    StepFrames(1);
    ASSERT_TRUE(ui.isOnPausePanel);
    // The pause stops game time through the time scale. Frames still run, which is why the next
    // key presses are handled.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The explanation is opened on top of the pause, so two layers are up and each press may close
    // only the upper one.
    ui.OnExpalinPanel(0, 1);
    ASSERT_TRUE(ui.isOnExpalinPanel);
    EXPECT_TRUE(ui.stageExplainPanel->gameObject()->activeSelf());
    engine::InputInjector::PressBack();
    StepFrames(1);
    EXPECT_FALSE(ui.isOnExpalinPanel);
    EXPECT_TRUE(ui.isOnPausePanel);
    engine::InputInjector::PressBack();
    StepFrames(1);
    EXPECT_FALSE(ui.isOnPausePanel);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // While the hero status panel holds the back key, or the pause may not open, nothing happens.
    ui.canEscapeInput = false;
    engine::InputInjector::PressBack();
    StepFrames(1);
    EXPECT_FALSE(ui.isOnPausePanel);
    // Restored first, so that the next check depends on canOpenPause alone.
    ui.canEscapeInput = true;
    ui.canOpenPause = false;
    // Uses the pause button instead of the key, so the block is shown to hold for both ways of
    // opening the pause.
    run.TouchPauseButton();
    EXPECT_FALSE(ui.isOnPausePanel);
}

TEST_F(StageTest, ExplanationPanelOpensOnlyForItsFourKinds) {
    LoadStage();
    UIManager& ui = *UIManager::instance;
    // 7 is not one of the known kinds, so neither the flag nor the panel may change.
    ui.OnExpalinPanel(7, 1);
    EXPECT_FALSE(ui.isOnExpalinPanel);
    EXPECT_FALSE(ui.stageExplainPanel->gameObject()->activeSelf());
    ui.OnExpalinPanel(1, 0);
    EXPECT_TRUE(ui.isOnExpalinPanel);
    // Kind 1 takes its second argument as a hero's index and shows that hero's passive as the
    // name.
    EXPECT_EQ(ui.stageExplainPanel->nameText->text, data->heroInfo.at(0).heroPassive);
    ui.OffExpalinPanel();
    EXPECT_FALSE(ui.stageExplainPanel->gameObject()->activeSelf());
}

TEST_F(StageTest, EncounterTimerIsMadeOnceUnderItsHolderAndStartsWhenShown) {
    LoadStage();
    UIManager& ui = *UIManager::instance;
    EXPECT_FALSE(ui.encountStageTimer);
    ui.OnEncountTimerUI();
    ASSERT_TRUE(ui.encountStageTimer);
    // Kept to compare with the timer after the second showing. The same pointer means that it was
    // reused and not made again.
    EncountStageTimer* timer = ui.encountStageTimer.get();
    EXPECT_EQ(timer->transform()->parent(), ui.encountStageTimerParent.get());
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_TRUE(timer->inStartTimer);
    ui.OffEncountTimerUI();
    // Hiding only deactivates the timer object, so it remains to be shown again.
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    ui.OnEncountTimerUI();
    EXPECT_EQ(ui.encountStageTimer.get(), timer);
    EXPECT_TRUE(timer->gameObject()->activeSelf());
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

// ---- chapter story panels ----

struct StoryOpenCase {
    int32_t chapter;
    int32_t idx;
    // In the rows that store progress, the value is chapter * 2 + part + 1: chapter 5, part 1
    // gives 12. Part 2 of chapter 1 stores nothing and leaves the preset 0.
    int32_t storedIdx;  // "LocalStoryIdx" after opening (preset to 0)
    bool figures;       // the story figures stand in the room
    float figuresZ;
};

TEST_F(StageTest, ChapterStoryPanelStartsItsPartAndPlacesTheStoryFigures) {
    const StoryOpenCase cases[] = {
        {0, 0, 1, true, 18.0f},  {0, 1, 2, true, 9.0f},   {2, 0, 5, true, 18.0f}, {5, 0, 11, true, 18.0f},
        {5, 1, 12, false, 0.0f}, {6, 0, 13, false, 0.0f}, {1, 2, 0, false, 0.0f},
    };
    for (const StoryOpenCase& c : cases) {
        LoadStage(c.chapter);
        BeginPlay();
        // Reset for every row, since the value stored by one row would otherwise carry over into
        // the next.
        engine::PlayerPrefs::SetInt("LocalStoryIdx", 0);
        UIManager& ui = *UIManager::instance;
        ASSERT_NE(ui.storyManager, nullptr);
        ui.OnStoryPanel(c.idx);
        // The interface holds the story player through a more general type, so the cast is needed
        // to read the chapter and part it was given.
        const auto* story = dynamic_cast<StoryManager*>(ui.storyManager);
        ASSERT_NE(story, nullptr);
        EXPECT_TRUE(ui.storyPanel->activeSelf());
        EXPECT_TRUE(ui.OnUIPanel && ui.isStoryBossStop);
        EXPECT_EQ(story->chapterIndex, c.chapter);
        EXPECT_EQ(story->part, c.idx);
        // The default of -1 sets a missing key apart from the preset 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalStoryIdx", -1), c.storedIdx) << c.chapter << "/" << c.idx;
        // The figures may never have been made, so the pointer is tested before the object is
        // asked whether it is active.
        const bool figures = ui.storyNPC && ui.storyNPC->gameObject()->activeSelf();
        EXPECT_EQ(figures, c.figures) << c.chapter << "/" << c.idx;
        // Guarded by both values, so a row whose figures are wrongly missing fails above instead
        // of dereferencing null here.
        if (c.figures && figures) {
            EXPECT_FLOAT_EQ(ui.storyNPC->transform()->position().z, c.figuresZ) << c.chapter << "/" << c.idx;
        }
        // Chapter 6 has its own opening: the level display is hidden and the hero is placed at z =
        // 2.
        if (c.chapter == 6) {
            EXPECT_FALSE(ui.playerLevelUI->activeSelf());
            EXPECT_EQ(PlayerStatus::instance->transform()->position(), engine::Vector3(0.0f, 0.0f, 2.0f));
        }
    }
}

TEST_F(StageTest, ClosingTheOpeningStoryFreesTheStageAndSendsTheFiguresAway) {
    LoadStage();
    BeginPlay();
    engine::PlayerPrefs::SetInt("LocalStoryIdx", 0);
    UIManager& ui = *UIManager::instance;
    ui.OnStoryPanel(0);
    ASSERT_TRUE(ui.storyNPC);
    // The story player's skip ends the part through the interface.
    auto* story = dynamic_cast<StoryManager*>(ui.storyManager);
    ASSERT_NE(story, nullptr);
    // Closes the story from the player's side, so the test also covers the way back from the story
    // manager to the interface.
    story->SkipStory();
    EXPECT_FALSE(ui.storyPanel->activeSelf());
    EXPECT_FALSE(ui.storyInputPanel->activeSelf());
    EXPECT_FALSE(ui.OnUIPanel || ui.isStoryBossStop);
    // The remembered part has to be emptied, not set to 0, because 0 is itself a valid part.
    EXPECT_FALSE(ui.storyPanelIdx.has_value());
    // The figures are given time to leave, and are checked only after 2.5 seconds.
    StepSeconds(2.5f);
    EXPECT_FALSE(ui.storyNPC->gameObject()->activeSelf());
    // A seen opening story stays seen: the stored progress is not lowered by closing it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalStoryIdx", 0), 1);
}

}  // namespace
}  // namespace stage_test
