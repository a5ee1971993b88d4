// The tutorial stage's script, its result request with the answers the backend may give, and the way
// out to the lobby.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_sink.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/camera.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/sound/sound_clip_table.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_arrow.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_joystick.h"
#include "game/story/tutorial_magic_ball.h"
#include "game/story/tutorial_manager.h"
#include "game/story/tutorial_player_controller.h"
#include "tests/game/story/tutorial_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;
using tutorial_test::TutorialTest;

// Keys both the scripted answer and the request count. A test that expects zero sends proves
// something only while this is the path the stage really posts to.
constexpr const char* kResultPath = "/User/Tutorial_Result";

// Load has to come first in a test: it fills `game`, and the other helpers dereference that
// pointer without checking it.
class TutorialStageTest : public TutorialTest {
protected:
    // Loads the stage for an account of `level` and runs the arrival, which shows line 0.
    TutorialGameManager& Load(int32_t level = 1) {
        // The level goes into the record before the scene loads, because the stage judges by it:
        // level 1 takes the path that sends a result, while level 3 comes up as a replay.
        PlayerInfoTestAccess::Edit(*player).userLevel = level;
        engine::SceneManager::LoadScene("TutorialStage");
        // The manager is reached through its static instance, so the loaded scene gets frames to
        // run before that pointer is read.
        StepFrames(2);
        StepSeconds(0.2f);
        game = TutorialGameManager::instance;
        // EXPECT instead of ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns a reference.
        EXPECT_NE(game, nullptr);
        SceneFlowHooks::tutorialStageArrival();
        return *game;
    }
    // A touch on the dialogue once its line has faded in.
    void Touch() {
        // A failed ASSERT here returns from Touch alone. The calling test carries on without the
        // touch having been made, although it is already marked as failed.
        ASSERT_TRUE(RunUntil([&] { return game->inputButton->interactable; }, 120));
        game->TouchInputPanel();
    }
    // Puts the script at the last line's hand-over: the result.
    void ReachResult() {
        // Step and line are set as a pair because a hand-over belongs to both. The panel is then
        // touched directly, without waiting for a fade, so none of the rooms has to be played
        // first.
        game->tutorialIdx = TutorialGameManager::kLastStep;
        game->tutorialStringsIdx = TutorialGameManager::kResultLine;
        game->TouchInputPanel();
    }
    bool ExitShown() const { return game->exitButton->gameObject()->activeSelf(); }
    // Both halves matter. An accepted result makes the button interactable while its object is
    // still hidden, so neither flag alone means that the player can leave.
    bool ExitUsable() const { return ExitShown() && game->exitButton->interactable; }
    bool RetryShown() const { return game->retryButton->gameObject()->activeSelf(); }
    // The ban panel is looked up by its instance name, with the suffix a cloned prefab gets,
    // because it is not reached through a field of the stage.
    bool BanPanelShown() const { return engine::GameObject::Find("Ban Exit Panel(Clone)") != nullptr; }

    // Replaced by each Load. Tests that loop over cases load the stage again, so pointers and
    // references taken from it in one pass should not be carried into the next.
    TutorialGameManager* game = nullptr;
};

TEST_F(TutorialStageTest, TheScriptReadsEveryLineInTheLanguageAndShowsLineZeroOnArrival) {
    TutorialGameManager& stage = Load();
    // At least, not exactly, kScriptLines: a table with extra entries still passes. It is fatal
    // because entry 0 is read below.
    ASSERT_GE(stage.tutorialStrings.size(), static_cast<size_t>(TutorialGameManager::kScriptLines));
    EXPECT_EQ(stage.tutorialStringsIdx, 1);
    EXPECT_EQ(stage.storyText->text, stage.tutorialStrings[0]);
    // The note reads "start" until a hand-over replaces it with the step and line numbers.
    EXPECT_EQ(CrashKey("Tutorial"), "start");
    EXPECT_EQ(GameModeManager::CurrentMode(), GameMode::Tutorial);
    // Line 4 doubles as the dash explanation, with its line break applied.
    EXPECT_NE(stage.dashExpText->text.find('\n'), std::string::npos);
    // Looks for the two characters backslash and n. Together with the check above, this shows the
    // escape was turned into a real line break and not merely joined by one.
    EXPECT_EQ(stage.dashExpText->text.find("\\n"), std::string::npos);
}

TEST_F(TutorialStageTest, TheFirstSpeakerIntroducesHerselfByTheNameOnHerPlate) {
    TutorialGameManager& stage = Load();
    const std::string plate = stage.npcNameText->text;
    ASSERT_FALSE(plate.empty());
    // A plate without a space also works: find then gives npos, and substr takes the whole plate
    // as the first name.
    const std::string firstName = plate.substr(0, plate.find(' '));
    EXPECT_NE(stage.storyText->text.find("I'm " + firstName), std::string::npos)
        << "plate \"" << plate << "\", line \"" << stage.storyText->text << "\"";
}

// Every text under `root` a player reads (26 units or more, whole in its box, and on one line unless the
// box is at least 200 wide) and every button under it labelled.
void ExpectReadable(const engine::GameObject& root) {
    // The false argument leaves out inactive children, so a panel that is still hidden would pass
    // without being looked at. Callers activate what they want checked.
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        if (text->text.empty()) continue;
        const std::string where = root.name + "/" + text->gameObject()->name + " \"" + text->text + "\"";
        const engine::Rect box = static_cast<engine::RectTransform*>(text->transform())->rect();
        EXPECT_GE(text->resolvedFontSize(), 26) << where;
        // Measured with the text's own font size, spacing and rich-text setting, and with the box
        // width as the wrapping limit, so the line count is the one this box would give.
        const engine::TextMeasure measure = engine::TextMetrics::Measure(
            text->text, text->resolvedFontSize(), text->lineSpacing, text->supportRichText, box.width);
        // A label in a box 180 wide has to stay on one line, while one in a box exactly 200 wide
        // may wrap as long as its height still fits.
        if (box.width < 200.0f) {
            EXPECT_EQ(measure.lines, 1) << where << " wraps in a narrow box";
        }
        // Half a unit of slack absorbs rounding in the measurement, so a text that exactly fills
        // its box is not reported.
        EXPECT_LE(measure.width, box.width + 0.5f) << where;
        EXPECT_LE(measure.height, box.height + 0.5f) << where << " is cut";
    }
    for (const engine::Button* button : root.GetComponentsInChildren<engine::Button>(false)) {
        bool labelled = false;
        // One non-empty text anywhere below the button is enough; empty ones beside it do no harm.
        for (const engine::Text* label : button->gameObject()->GetComponentsInChildren<engine::Text>(false))
            labelled = labelled || !label->text.empty();
        EXPECT_TRUE(labelled) << root.name << "/" << button->gameObject()->name << " has no label";
    }
}

TEST_F(TutorialStageTest, TheStepPanelsSkipButtonsAndDialogueAreReadable) {
    TutorialGameManager& stage = Load();
    std::vector<engine::GameObject*> panels = {stage.angelPanel.get(),
                                               stage.devilPanel.get(),
                                               stage.skipDashTutorialButton.get(),
                                               stage.skipUltimateTutorialButton.get(),
                                               stage.dashExplain.get(),
                                               stage.tutorialCanvas.get()};
    for (engine::GameObject* panel : panels) {
        ASSERT_NE(panel, nullptr);
        // All panels are switched on together, whatever the script would show at this point,
        // because the readability check looks only at active children.
        panel->SetActive(true);
    }
    // One frame passes with the panels visible before their boxes are measured.
    StepFrames(1);
    for (engine::GameObject* panel : panels) ExpectReadable(*panel);
    // Each speaker's full name fits the dialogue's name plate.
    const DataManager* data = DataManager::instance;
    ASSERT_NE(data, nullptr);
    std::vector<std::string> names;
    // The names come from the design data instead of a list in the test, so an NPC added to that
    // table is measured without any change here.
    for (const auto& [idx, npc] : data->npcInfo) names.push_back(npc.npcFirstName + " " + npc.npcLastName);
    // Hero 0 is the one the stage plays whatever hero the account has chosen, so only this hero's
    // name is added to the speakers.
    const auto hero = data->heroInfo.find(0);
    ASSERT_NE(hero, data->heroInfo.end());
    names.push_back(hero->second.heroFirstName + " " + hero->second.heroLastName);
    for (const std::string& name : names) {
        stage.npcNameText->text = name;
        ExpectReadable(*stage.tutorialCanvas);
    }
}

TEST_F(TutorialStageTest, ALineCannotBePassedWhileItFadesIn) {
    TutorialGameManager& stage = Load();
    EXPECT_FALSE(stage.inputButton->interactable);
    EXPECT_FALSE(stage.nextImage->activeSelf());
    // Together the two waits bracket the fade: after 0.4 s the line is still locked, and after 0.6
    // s in all it can be passed.
    StepSeconds(0.4f);
    EXPECT_FALSE(stage.inputButton->interactable);
    StepSeconds(0.2f);
    EXPECT_TRUE(stage.inputButton->interactable);
    EXPECT_TRUE(stage.nextImage->activeSelf());
}

TEST_F(TutorialStageTest, HandOversShowNoLineAndNoteTheStepAndLine) {
    TutorialGameManager& stage = Load();
    Touch();
    EXPECT_EQ(stage.tutorialStringsIdx, 2);
    Touch();
    // Line 2 is step 0's hand-over: the skill panel instead of a line.
    EXPECT_EQ(stage.tutorialStringsIdx, 2);
    EXPECT_TRUE(stage.tempSkillPanel->activeSelf());
    EXPECT_FALSE(stage.tutorialCanvas->activeSelf());
    EXPECT_EQ(CrashKey("Tutorial"), "0 - 2");
    // The skill button completes step 0. The line that was held back is now shown, which is why
    // the index goes from 2 to 3 without another touch on the dialogue.
    stage.TouchSkillButton();
    EXPECT_EQ(stage.tutorialIdx, 1);
    EXPECT_EQ(stage.tutorialStringsIdx, 3);
    Touch();
    // At step 1 the hand-over gives control to the player, so a touch on the dialogue ends in Act
    // instead of another line.
    EXPECT_EQ(stage.gameState, TutorialGameState::Act);
    EXPECT_EQ(CrashKey("Tutorial"), "1 - 3");
}

TEST_F(TutorialStageTest, TheFirstExitLeadsIntoTheDashRoomAndItsSkipButtonCompletesTheStep) {
    TutorialGameManager& stage = Load();
    Touch();
    Touch();
    stage.TouchSkillButton();
    Touch();
    // The hero walks into the first room's exit.
    stage.playerController->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 19.8f));
    // The step and the stage number change as the room change begins, so they are checked while it
    // is still running. The room's data, its wall and the next line are checked once it has ended.
    ASSERT_TRUE(RunUntil([&] { return stage.IsRoomChanging(); }, 30));
    EXPECT_EQ(stage.tutorialIdx, 2);
    EXPECT_EQ(stage.currentStage, 1);
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    // Stage numbers run one ahead of the room list: currentStage 1 goes with stageInfos[0].
    EXPECT_EQ(stage.currentStageInfo.get(), stage.stageInfos[0].get());
    EXPECT_TRUE(stage.stageUpWalls[1]->enabled()) << "the first room's exit is closed behind the hero";
    EXPECT_EQ(stage.tutorialStringsIdx, 4);
    Touch();
    Touch();
    EXPECT_TRUE(stage.dashExplain->activeSelf());
    // With the 0.2 s below this brackets the delay: the skip button is absent after 4.9 s and
    // present after 5.1 s, counted from the hand-over touch.
    StepSeconds(4.9f);
    EXPECT_FALSE(stage.skipDashTutorialButton->activeSelf());
    StepSeconds(0.2f);
    ASSERT_TRUE(stage.skipDashTutorialButton->activeSelf());
    stage.playerController->SkipDashTutorial();
    EXPECT_EQ(stage.tutorialIdx, 3);
    EXPECT_FALSE(stage.skipDashTutorialButton->activeSelf());
    // A second completion of the same step is ignored.
    stage.playerController->EndCurrentTutorial(3);
    ASSERT_TRUE(RunUntil([&] { return stage.tutorialStringsIdx == 6; }, 120));
    // The extra second gives a wrongly accepted second completion time to show one more line,
    // which would move the index from 6 to 7.
    StepSeconds(1.0f);
    EXPECT_EQ(stage.tutorialStringsIdx, 6);
}

TEST_F(TutorialStageTest, TheDevilAppearsAndSpeaksLineThirtyInTheSameTouch) {
    TutorialGameManager& stage = Load();
    stage.tutorialIdx = 13;
    stage.tutorialStringsIdx = 30;
    // Unlike the hand-overs that show a panel and hold the line back, this one both changes the
    // scene and speaks, so a single touch moves the index from 30 to 31.
    stage.TouchInputPanel();
    EXPECT_TRUE(stage.devil->activeSelf());
    EXPECT_TRUE(stage.portraits[2]->activeSelf());
    EXPECT_FALSE(stage.portraits[0]->activeSelf());
    EXPECT_EQ(stage.storyText->text, stage.tutorialStrings[30]);
    EXPECT_EQ(stage.tutorialStringsIdx, 31);
    EXPECT_NE(stage.npcNameText->text.find(data->npcInfo.begin()->second.npcFirstName), std::string::npos);
    // The note keeps the line at which the hand-over was met, 30, not the index that has already
    // moved on to 31.
    EXPECT_EQ(CrashKey("Tutorial"), "13 - 30");
}

TEST_F(TutorialStageTest, TheUltimateKillsTheRoomsEnemyAndOpensItsGates) {
    TutorialGameManager& stage = Load();
    // Into the ultimate's room at step 10, as the script goes there.
    stage.tutorialIdx = 10;
    // The room index and the stage number have to agree, the stage being one higher, before the
    // room change is started.
    stage.stageInfosIdx = 4;
    stage.currentStage = 5;
    stage.StartRoomChange();
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    TutorialPlayerController& hero = *stage.playerController;
    // Entering a room also places the hero, so the position left over from the first room must be
    // gone.
    EXPECT_EQ(hero.transform()->position(), engine::Vector3(0.0f, 0.0f, 9.0f));
    ASSERT_TRUE(hero.target);
    // The enemy is kept in a pointer of its own, because hero.target need not still point at it
    // after the kill.
    EnemyStatus* enemy = hero.target.get();
    while (stage.tutorialStringsIdx < 22) Touch();
    Touch();
    EXPECT_EQ(hero.damage, 99999);
    EXPECT_FALSE(hero.canMove);
    StepSeconds(5.1f);
    ASSERT_TRUE(stage.skipUltimateTutorialButton->activeSelf());
    // Skipping moves the step to 11 at once, while the enemy falls some frames later, hence the
    // wait that follows.
    hero.SkipUltiamteTutorial();
    EXPECT_EQ(stage.tutorialIdx, 11);
    // Defeat hides the enemy's object. It is not destroyed, so its status can still be read
    // afterwards.
    ASSERT_TRUE(RunUntil([&] { return !enemy->gameObject()->activeSelf(); }, 300));
    EXPECT_FALSE(enemy->living);
}

// ---- the result ----

struct ResultCase {
    const char* name;
    // The answer given to each send of the case, so a resend after a failure meets the same reply.
    ScriptedReply reply;
    // Tells usable, not shown: the exit appears after the animation in all the cases, but it can
    // be pressed only after an accepted result.
    bool exitUsable;
    // True where the result was neither accepted nor answered with a ban, so sending it again may
    // still help.
    bool retry;
    bool ban;
    // Credited means level 1 to 2, energy 20 to 40, ruby 100 to 200 and achievement entry 2 set.
    // Otherwise all four keep their starting values.
    bool credited;
    // The last "Tutorial" note: END followed by the answer's code without its JSON quotes, or
    // ERROR when the request itself failed.
    const char* note;
    // Requests sent: the backend client sends a failed request once more before handing it over.
    int32_t sends;
};

TEST_F(TutorialStageTest, TheResultsAnswerDecidesTheExitTheRecordAndTheRetry) {
    // The failed status carries the body "OK" on purpose: it shows that the status is judged
    // before the body, so a failed request is not credited whatever it says.
    const std::vector<ResultCase> cases = {
        {"OK", ScriptedReply::Ok("\"OK\""), true, false, false, true, "END OK", 1},
        {"BAN", ScriptedReply::Ok("\"BAN\""), false, false, true, false, "END BAN", 1},
        {"another code", ScriptedReply::Ok("\"NO\""), false, true, false, false, "END NO", 1},
        {"failed status", ScriptedReply::Status(500, std::string("\"OK\"")), false, true, false, false,
         "END ERROR", 2},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives each pass and the OK case changes it, so every value compared below
        // is set back first. Otherwise the credit of one case would be counted in the next.
        PlayerInfoTestAccess::Edit(*player).userLevel = 1;
        PlayerInfoTestAccess::Edit(*player).userExp = 0;
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).userRuby = 100;
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        // Replies and log are emptied as well, so the send count and the last request belong to
        // this case alone.
        scripted->ClearReplies();
        scripted->ClearLog();
        scripted->SetReply(kResultPath, c.reply);
        Load();
        ReachResult();
        // The progress is saved on reaching the result, before any frame has run, so it does not
        // depend on how the backend answers.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::kProgressKey, -1), 3);
        EXPECT_TRUE(game->gameResultPanel->activeSelf());
        // The exit's appearance marks the end of the result animation. The half second after it
        // leaves time for the retry button or the ban panel.
        ASSERT_TRUE(RunUntil([&] { return ExitShown(); }, 600));
        StepSeconds(0.5f);
        ASSERT_EQ(scripted->CountTo(kResultPath), c.sends);
        // The last request can be read because the fatal count check above has made sure that the
        // log is not empty.
        const std::string& body = scripted->requests().back().body;
        // The quotes around the values are part of the check: the fields are sent as strings, and
        // a bare number would not match.
        EXPECT_NE(body.find("\"user_index\":\"41\""), std::string::npos) << body;
        EXPECT_NE(body.find("\"tuto_type\":\"1\""), std::string::npos) << body;
        EXPECT_EQ(ExitUsable(), c.exitUsable);
        EXPECT_EQ(RetryShown(), c.retry);
        EXPECT_EQ(BanPanelShown(), c.ban);
        EXPECT_EQ(CrashKey("Tutorial"), c.note);
        // The record is compared in the refused cases too, so a credit given before the answer is
        // known would be caught.
        EXPECT_EQ(player->Record().userLevel, c.credited ? 2 : 1);
        EXPECT_EQ(player->Record().userEnergy, c.credited ? 40 : 20);
        EXPECT_EQ(player->Record().userRuby, c.credited ? 200 : 100);
        EXPECT_EQ(player->Record().userAchieveInfo[2], c.credited ? 1 : 0);
        // The panel shows level 2 in every case, also where the record stays at 1. The display
        // comes from the animation and not from the credited record.
        EXPECT_EQ(game->gameResultLevelText->text, "2") << "the bar filled to the next level";
    }
}

TEST_F(TutorialStageTest, AnUnexpectedAnswerCanBeRetriedUntilAccepted) {
    // The request itself succeeds and only its code is unexpected, so the client does not resend
    // it. That is why the count below is 2: the first try and one retry.
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"ERROR\""));
    Load();
    ReachResult();
    ASSERT_TRUE(RunUntil([&] { return RetryShown(); }, 600));
    EXPECT_EQ(game->retryText->text, "Send again");
    EXPECT_FALSE(ExitUsable());
    EXPECT_EQ(player->Record().userRuby, 100);

    // The scripted answer is changed before the retry is pressed, because the new request is
    // answered from it.
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"OK\""));
    game->RetryExitChapter_Server();
    EXPECT_FALSE(RetryShown()) << "hidden while the result is being sent";
    ASSERT_TRUE(RunUntil([&] { return ExitUsable(); }, 600));
    EXPECT_EQ(scripted->CountTo(kResultPath), 2);
    EXPECT_EQ(player->Record().userLevel, 2);
    EXPECT_EQ(player->Record().userRuby, 200);
    // Once accepted, the result is not sent again.
    game->RetryExitChapter_Server();
    // A few frames let a repeated request reach the log. Without them a count of 2 could simply
    // mean that it had not been sent yet.
    StepFrames(5);
    EXPECT_EQ(scripted->CountTo(kResultPath), 2);
    EXPECT_EQ(player->Record().userRuby, 200);
}

TEST_F(TutorialStageTest, AnAcceptanceBeforeTheExitIsShownLeavesItHiddenUntilTheAnimationShowsIt) {
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"OK\""));
    Load();
    ReachResult();
    // Enough frames for the scripted answer to arrive, yet far too few for the result animation to
    // reach the exit.
    StepFrames(5);
    EXPECT_EQ(game->resultCode, "OK");
    // The acceptance touches only the interactable flag. Showing the object is left to the
    // animation, so the exit cannot appear over bars that are still filling.
    EXPECT_TRUE(game->exitButton->interactable);
    EXPECT_FALSE(ExitShown());
    ASSERT_TRUE(RunUntil([&] { return ExitShown(); }, 600));
    EXPECT_TRUE(ExitUsable());
}

TEST_F(TutorialStageTest, AReplaySendsNothingAndOpensTheExitAfterThePulses) {
    // An accepting answer is ready although none should be needed. If a replay did send its
    // result, both the count and the ruby would show it.
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"OK\""));
    PlayerInfoTestAccess::Edit(*player).userRuby = 500;
    // A level above 1 is what makes this visit a replay.
    Load(3);
    ASSERT_TRUE(game->isReplay);
    ReachResult();
    ASSERT_TRUE(RunUntil([&] { return ExitUsable(); }, 600));
    StepSeconds(0.5f);
    EXPECT_EQ(scripted->CountTo(kResultPath), 0);
    // The level shown is the account's own and stays at 3, since a replay earns no level.
    EXPECT_EQ(game->gameResultLevelText->text, "3");
    EXPECT_FALSE(game->userLevelUpPanel->gameObject()->activeSelf());
    EXPECT_EQ(player->Record().userLevel, 3);
    EXPECT_EQ(player->Record().userRuby, 500);
}

TEST_F(TutorialStageTest, LeavingGivesBackTheHeroAndItsWeaponAndAttackTypes) {
    struct Case {
        int32_t hero;
        int32_t attackType;
        int32_t weaponType;
    };
    // In both cases the starting values differ from what the stage leaves behind. For hero 0 the
    // two types prove the restore; for hero 5 the attack type is already 1, so the hero and the
    // weapon type prove it.
    for (const Case& c : {Case{0, 2, 3}, Case{5, 1, 2}}) {
        SCOPED_TRACE(c.hero);
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = c.hero;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = c.attackType;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = c.weaponType;
        Load(3);
        EXPECT_EQ(player->Record().currentHeroIdx, 0) << "the stage plays hero 0";
        // The swaps write to the account's record, not to a copy. After the sword both types read
        // 1, so there is something for the exit to undo.
        game->playerController->SwapPlayerWeapon(0);
        game->playerController->SwapPlayerWeapon(1);
        EXPECT_EQ(player->Record().playerAttackType, 1);
        EXPECT_EQ(player->Record().playerWeaponType, 1);
        // Leaving restores the three values that were in the record before the stage loaded.
        game->ExitChapter();
        EXPECT_EQ(player->Record().currentHeroIdx, c.hero);
        EXPECT_EQ(player->Record().playerAttackType, c.attackType);
        EXPECT_EQ(player->Record().playerWeaponType, c.weaponType);
    }
}

// ---- the camera and the hero's pieces ----

// Enters the room of `step` the way the script does (the rooms after the first are entered in order).
void EnterRoom(TutorialGameManager& stage, int32_t step, int32_t roomIdx) {
    // These indices are written before the change starts, so it runs with the new ones. Step 8
    // with room 3, for example, makes currentStage 4.
    stage.tutorialIdx = step;
    stage.stageInfosIdx = roomIdx;
    stage.currentStage = roomIdx + 1;
    // This only starts the change, which takes many frames. Callers wait until IsRoomChanging is
    // false before they use the room or its target.
    stage.StartRoomChange();
}

TEST_F(TutorialStageTest, TheFollowCameraKeepsToTheHeroInsideEachRoomsBounds) {
    TutorialGameManager& stage = Load();
    ASSERT_TRUE(stage.mainCam);
    FollowCam& cam = *stage.mainCam;
    EXPECT_EQ(cam.target.get(), stage.playerController->gameObject());
    // The first room is bounded by area 1. The index follows the size of the room and not its
    // place in the order, as the last check of this test shows.
    EXPECT_EQ(cam.camArea.get(), stage.camAreas[1].get());
    // It follows the hero along the room and stops at the room's far edge.
    TutorialPlayerController& hero = *stage.playerController;
    hero.transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 5.0f));
    StepFrames(1);
    // Only the difference between two camera positions is compared, so the camera's fixed offset
    // from the hero does not matter.
    const float nearZ = cam.transform()->position().z;
    hero.transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    StepFrames(1);
    // The hero moves 5 units and the camera has to cover the same 5 in one frame, which would fail
    // if it trailed behind.
    EXPECT_FLOAT_EQ(cam.transform()->position().z - nearZ, 5.0f);
    // Far beyond the room, so the camera's position is decided by the area's edge and not by the
    // hero.
    hero.transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 400.0f));
    StepFrames(1);
    EXPECT_LE(cam.transform()->position().z, stage.camAreas[1]->bounds().max().z);

    // A room change bounds it to the entered room's area.
    EnterRoom(stage, 12, 5);
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    // A room of size 0 goes with camera area 0, which makes this a real change from area 1.
    EXPECT_EQ(stage.currentStageInfo->size, 0);
    EXPECT_EQ(cam.camArea.get(), stage.camAreas[0].get());
}

TEST_F(TutorialStageTest, ARoomChangeDressesTheEnteredRoomsGatesInTheChaptersMaterial) {
    TutorialGameManager& stage = Load();
    ASSERT_FALSE(stage.ChapterGateMaterialsArr.empty());
    const auto& look = stage.ChapterGateMaterialsArr[0].materials.at(0);
    // The gate must look different beforehand, otherwise finding the chapter's material on it
    // later would prove nothing.
    EXPECT_NE(stage.gateMeshes[2]->sharedMaterial(), look);
    EnterRoom(stage, 2, 0);
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    EXPECT_EQ(stage.gateMeshes[2]->sharedMaterial(), look);
    EXPECT_EQ(stage.gateMeshes[3]->sharedMaterial(), look);
    EXPECT_NE(stage.gateMeshes[0]->sharedMaterial(), look) << "the other size's gates keep theirs";
}

TEST_F(TutorialStageTest, EachWeaponBringsItsControllerAndAttackSpeed) {
    TutorialGameManager& stage = Load();
    TutorialPlayerController& hero = *stage.playerController;
    ASSERT_TRUE(hero.animator);
    // The speed the hero starts with, before either swap has touched the animator.
    EXPECT_FLOAT_EQ(hero.animator->GetFloat("AttackSpeed"), 1.0f);
    struct Case {
        int32_t weapon;
        size_t controller;
        float attackSpeed;
    };
    // Weapon 0 keeps the speed at 1.0 and weapon 1 lowers it to 0.7, so a swap that forgot the
    // parameter would show at the second case.
    for (const Case& c : {Case{0, 0, 1.0f}, Case{1, 1, 0.7f}}) {
        SCOPED_TRACE(c.weapon);
        hero.SwapPlayerWeapon(c.weapon);
        EXPECT_EQ(hero.animator->runtimeAnimatorController(), hero.animators[c.controller]);
        EXPECT_FLOAT_EQ(hero.animator->GetFloat("AttackSpeed"), c.attackSpeed);
    }
    EXPECT_FLOAT_EQ(hero.magicExplosionRange, 2.0f);
    // Every action's parameter exists in every controller.
    for (const char* trigger : {"JumpAttack", "Dash1", "Ultimate"}) hero.animator->SetTrigger(trigger);
    hero.animator->SetFloat("JumpAttackSpeed", 3.0f);
    hero.animator->SetFloat("UltimateSpeed", 1.3f);
    StepFrames(2);
    // The animation system reports a missing parameter instead of failing, so a misspelled name
    // would go unnoticed unless its reports are searched.
    EXPECT_FALSE(engine().System<engine::AnimationSystem>().HasReported("does not exist"));
}

TEST_F(TutorialStageTest, TheHpBarIsPlacedOverTheHeroEveryFrame) {
    TutorialGameManager& stage = Load();
    TutorialPlayerController& hero = *stage.playerController;
    ASSERT_TRUE(hero.hpBar);
    // Two places that differ in both x and z, so a bar placed only once would miss at least one of
    // them.
    for (const engine::Vector3& at :
         {engine::Vector3(2.0f, 0.0f, 3.0f), engine::Vector3(-3.0f, 0.0f, 12.0f)}) {
        hero.transform()->SetPosition(at);
        StepFrames(1);
        // The expected point is worked out after the frame has run, because the camera follows the
        // hero and the projection has to use the camera's new place.
        const engine::Vector3 screen = hero.mainCam->WorldToScreenPoint(
            at + engine::Vector3(0.0f, TutorialPlayerController::kHpBarHeight, 0.0f));
        EXPECT_NEAR(hero.hpBar->position().x, screen.x, 0.01f);
        EXPECT_NEAR(hero.hpBar->position().y, screen.y, 0.01f);
    }
}

// The sword room: the hero holds the sword, may attack, and the stick is dragged without moving it.
class TutorialSwordTest : public TutorialStageTest {
protected:
    void EnterSwordRoom() {
        TutorialGameManager& stage = Load();
        // The sword room is step 8 in room 3. Completing its task moves the step to 9.
        EnterRoom(stage, 8, 3);
        ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
        hero = stage.playerController.get();
        ASSERT_TRUE(hero->target);
        enemy = hero->target.get();
        // The script would get here by touches on its lines. The state is set by hand so that
        // these tests depend on the fight and not on the dialogue.
        stage.gameState = TutorialGameState::Act;
        stage.tutorialCanvas->SetActive(false);
        hero->canAttack = true;
        hero->canMove = true;
    }
    // Holds the stick dragged with no direction, so the hero stands where it is put.
    void Drag(bool dragged) {
        TutorialJoystick* stick = game->tutorialJoystick.get();
        stick->isTouch = dragged;
        stick->isDrag = dragged;
        // The flags tell the hero that the stick is held, while a zero direction gives it nowhere
        // to walk, so distances set by a test stay as they are.
        stick->dir = engine::Vector3::zero;
    }
    TutorialPlayerController* hero = nullptr;
    EnemyStatus* enemy = nullptr;
};

TEST_F(TutorialSwordTest, AWallOrObstacleBetweenTheJumpPointAndTheHeroKeepsTheJumpDisarmed) {
    EnterSwordRoom();
    // The enemy's position put on the ground, so the distance and the wall below are laid out on
    // the floor plane.
    const engine::Vector3 jumpPoint(enemy->transform()->position().x, 0.0f, enemy->transform()->position().z);
    // Two units beyond the attack range: near enough for the leap, too far for the plain swing
    // that would otherwise start.
    hero->transform()->SetPosition(jumpPoint - engine::Vector3(0.0f, 0.0f, hero->attackRange + 2.0f));
    Drag(true);
    // The open-ground case runs first. It shows that this distance arms the leap, so a leap that
    // stays disarmed below is due to the collider.
    ASSERT_TRUE(RunUntil([&] { return hero->canJumpAttack; }, 10)) << "open ground arms the jump";
    EXPECT_TRUE(enemy->isJumpTarget);
    Drag(false);
    // Arming leaves a mark on the hero and another on the enemy. Both are cleared, or the next
    // case would start out already armed.
    hero->canJumpAttack = false;
    enemy->UnsetJumpTarget();
    struct Case {
        int32_t layer;
        bool blocks;
    };
    // Layers 9 and 19 are the ones the stage's walls and obstacles use. Layer 4 blocks as well,
    // and layer 0 shows that an ordinary collider does not.
    for (const Case& c : {Case{9, true}, Case{19, true}, Case{4, true}, Case{0, false}}) {
        SCOPED_TRACE(c.layer);
        engine::GameObject* wall = engine::GameObject::Create("Between");
        wall->layer = c.layer;
        // The box stands across the line to the hero: 1.5 in front of the enemy, 6 wide, and from
        // -0.5 to 2.5 in height since its centre is at 1 and it is 3 tall.
        wall->transform()->SetPosition(jumpPoint + engine::Vector3(0.0f, 1.0f, -1.5f));
        wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(6.0f, 3.0f, 0.5f);
        Drag(true);
        // A fixed number of frames instead of a wait on a condition, because the blocked cases
        // expect nothing to happen.
        StepFrames(3);
        EXPECT_EQ(hero->canJumpAttack, !c.blocks);
        Drag(false);
        hero->canJumpAttack = false;
        enemy->UnsetJumpTarget();
        // Removed at once, so that the next case does not meet two colliders on the line.
        engine::DestroyImmediate(wall);
    }
}

TEST_F(TutorialSwordTest, TheJumpAttacksLandingLeavesItsEffectForTwoSeconds) {
    EnterSwordRoom();
    const engine::Vector3 jumpPoint(enemy->transform()->position().x, 0.0f, enemy->transform()->position().z);
    hero->transform()->SetPosition(jumpPoint - engine::Vector3(0.0f, 0.0f, hero->attackRange + 2.0f));
    Drag(true);
    ASSERT_TRUE(RunUntil([&] { return hero->canJumpAttack; }, 10));
    // Letting go of the stick is what starts the armed leap.
    Drag(false);
    ASSERT_TRUE(
        RunUntil([&] { return engine::GameObject::Find("Sword_Jump_Attack(Clone)") != nullptr; }, 120));
    engine::GameObject* effect = engine::GameObject::Find("Sword_Jump_Attack(Clone)");
    // Slightly above the floor, so the effect does not lie in the same plane as the ground.
    EXPECT_FLOAT_EQ(effect->transform()->position().y, 0.01f);
    // The landing completes step 8, and the effect is already there when the step changes.
    EXPECT_EQ(game->tutorialIdx, 9);
    StepSeconds(2.2f);
    EXPECT_EQ(engine::GameObject::Find("Sword_Jump_Attack(Clone)"), nullptr);
}

TEST_F(TutorialSwordTest, TheUltimatesAimingMarkTurnsWithTheStickAndGoesOnRelease) {
    EnterSwordRoom();
    // The ultimate belongs to step 10, so the step is moved on although the hero still stands in
    // the sword room.
    game->tutorialIdx = 10;
    engine::GameObject* mark = hero->aimingMarks[1].get();
    ASSERT_NE(mark, nullptr);
    // The hero is put 4 units to the enemy's -x side, which makes +x the expected first direction
    // of the mark.
    hero->transform()->SetPosition(enemy->transform()->position() - engine::Vector3(4.0f, 0.0f, 0.0f));
    hero->UseUltimate();
    EXPECT_TRUE(mark->activeSelf());
    // It starts turned towards the target (along +x here).
    EXPECT_NEAR(mark->transform()->forward().x, 1.0f, 0.01f);
    TutorialJoystick* stick = game->tutorialJoystick.get();
    stick->tryUseUltimate = true;
    // The stick's y becomes the world's z: (0, -1) on the stick has to turn the mark to -z on the
    // ground.
    stick->dir = engine::Vector3(0.0f, -1.0f, 0.0f);
    StepFrames(2);
    EXPECT_NEAR(mark->transform()->forward().z, -1.0f, 0.01f);
    // The release is made through the stick's own handler. It both hides the mark and hands its
    // direction to the hero.
    stick->EndDrag();
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_NEAR(hero->transform()->forward().z, -1.0f, 0.01f) << "the hero faces where it aimed";
}

TEST_F(TutorialStageTest, TheBowsArrowsFlyFromTheHeroAndAFullQuiverOnlySounds) {
    TutorialGameManager& stage = Load();
    TutorialPlayerController& hero = *stage.playerController;
    ASSERT_EQ(hero.playerArrowList.size(), static_cast<size_t>(TutorialPlayerController::kArrowCount));
    const auto inFlight = [&hero] {
        int32_t used = 0;
        // The condition covers the null test and the flag together, so an empty slot in the pool
        // counts as 0 and is not dereferenced.
        for (const auto& arrow : hero.playerArrowList) used += arrow && arrow->isUsed ? 1 : 0;
        return used;
    };
    const auto shoot = [&hero] {
        // The state has to be Attack, because the two handlers ignore an event that no attack is
        // waiting for. They are called in the clip's order, aim first and then shot.
        hero.state = TutorialPlayerController::State::Attack;
        hero.SetLongDistanceAttackPos();
        hero.LongDistanceAttack();
    };
    hero.transform()->SetForward(engine::Vector3(1.0f, 0.0f, 0.0f));
    shoot();
    ASSERT_EQ(inFlight(), 1);
    PlayerArrow* first = hero.playerArrowList[0].get();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    const float startX = first->transform()->position().x;
    StepSeconds(0.2f);
    // More than 2 units in 0.2 s, so the arrow has to fly faster than 10 units per second.
    EXPECT_GT(first->transform()->position().x, startX + 2.0f) << "it flies along the hero's facing";
    // Seven shots in all with the first one, fired without a frame between these six, and the
    // number in flight has to end at the pool's size.
    for (int32_t n = 0; n < 6; ++n) shoot();
    EXPECT_EQ(inFlight(), TutorialPlayerController::kArrowCount);
}

TEST_F(TutorialStageTest, TheStaffsBallArcsOntoTheTargetBurstsAndComesBack) {
    TutorialGameManager& stage = Load();
    EnterRoom(stage, 6, 2);
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    TutorialPlayerController& hero = *stage.playerController;
    ASSERT_TRUE(hero.target);
    ASSERT_FALSE(hero.playerMagicBallList.empty());
    TutorialMagicBall* ball = hero.playerMagicBallList[0].get();
    const int32_t hpBefore = hero.target->currentHp;
    // A known damage above zero, so a hit must lower the target's health.
    hero.damage = 7;
    hero.SetMagicAttackPos();
    hero.MagicAttack();
    ASSERT_TRUE(ball->isUsed);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    // The ball stops being able to do damage when it bursts, which makes this flag the sign of the
    // burst for both the hit and the miss.
    ASSERT_TRUE(RunUntil([&] { return !ball->canDamaged; }, 600)) << "it reaches the target and bursts";
    EXPECT_EQ(ball->target.get(), hero.target.get());
    EXPECT_LT(hero.target->currentHp, hpBefore);
    EXPECT_TRUE(ball->eff_hit->activeSelf());
    EXPECT_FALSE(ball->eff_bullet->activeSelf());
    // The burst is a shape the screen shows (a shot's round body), wider than the ball.
    const auto* blast = ball->eff_hit->GetComponent<engine::SphereCollider>();
    ASSERT_NE(blast, nullptr) << "the burst has nothing to show";
    // A trigger reports overlaps without pushing, so the burst does not shove the enemy or the
    // hero.
    EXPECT_TRUE(blast->isTrigger.get());
    EXPECT_NE(ball->eff_hit->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_GT(blast->radius.get(), ball->GetComponent<engine::SphereCollider>()->radius.get());
    // With the wait below this brackets the return: the ball is still out 0.5 s after the burst
    // and back in the pool by 0.9 s.
    StepSeconds(0.5f);
    EXPECT_TRUE(ball->isUsed) << "it is still out during its return delay";
    StepSeconds(0.4f);
    EXPECT_FALSE(ball->isUsed);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(TutorialStageTest, ABallWhoseFlightRunsOutBurstsWhereItIsAndAFullStaffCastsNothing) {
    TutorialGameManager& stage = Load();
    TutorialPlayerController& hero = *stage.playerController;
    // Without a target the cast goes to targetPos, which the test chooses itself.
    hero.target = nullptr;
    // Far from anything: the arc ends in the open.
    hero.transform()->SetPosition(engine::Vector3(300.0f, 0.0f, 300.0f));
    hero.targetPos = engine::Vector3(300.0f, 0.0f, 306.0f);
    for (size_t n = 0; n < hero.playerMagicBallList.size(); ++n) {
        hero.SetMagicAttackPos();
        // Written again after the aiming call, so the cast goes to the open point whatever that
        // call did to it.
        hero.targetPos = engine::Vector3(300.0f, 0.0f, 306.0f);
        hero.MagicAttack();
    }
    for (const auto& ball : hero.playerMagicBallList) EXPECT_TRUE(ball->isUsed);
    // Every ball is out: one more cast changes nothing.
    hero.SetMagicAttackPos();
    hero.MagicAttack();
    TutorialMagicBall* first = hero.playerMagicBallList[0].get();
    ASSERT_TRUE(RunUntil([&] { return !first->canDamaged; }, 600));
    EXPECT_EQ(first->target.get(), nullptr);
    // The ball was aimed 6 units ahead, to z 306, and has to burst within 1 unit of that point.
    EXPECT_NEAR(first->transform()->position().z, 306.0f, 1.0f);
}

TEST_F(TutorialStageTest, TheStickTakesTouchesOnItsAreaOnlyWhenThePlayerActs) {
    TutorialGameManager& stage = Load();
    TutorialJoystick& stick = *stage.tutorialJoystick;
    // The dialogue is hidden from the start, so a touch that is ignored can be put down to the
    // game state and not to a panel lying over the stick.
    stage.tutorialCanvas->SetActive(false);
    // Half the width and a quarter of the height, which is a point inside the stick's area at any
    // screen size.
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2.0f,
                                 static_cast<float>(engine::Screen::height()) / 4.0f);
    const engine::Vector2 up = centre + engine::Vector2(0.0f, 300.0f);
    // Held and dragged over the stick area: while a line is explained the touch is ignored.
    const auto touchAndDrag = [&] {
        engine::InputInjector::PointerDown(0, centre);
        for (int32_t frame = 1; frame <= 5; ++frame)
            engine::InputInjector::PointerMove(0, engine::Vector2::Lerp(centre, up, frame / 5.0f), frame);
        // The moves are set for frames 1 to 5, so seven frames play the press and the whole drag.
        StepFrames(7);
    };
    const auto release = [&] {
        engine::InputInjector::PointerUp(0, up);
        StepFrames(2);
    };
    touchAndDrag();
    EXPECT_FALSE(stick.isTouch);
    EXPECT_FALSE(stick.isDrag);
    release();
    // The only thing changed between the two identical touches, so it alone explains the different
    // outcome.
    stage.gameState = TutorialGameState::Act;
    touchAndDrag();
    EXPECT_TRUE(stick.isTouch);
    EXPECT_TRUE(stick.isDrag);
    // The drag goes straight up, so nearly all of the direction has to lie in y.
    EXPECT_GT(stick.dir.y, 0.9f);
    release();
    EXPECT_FALSE(stick.isTouch);
    EXPECT_FALSE(stick.isDrag);
}

// ---- the hero's clips and the stage's walls ----

bool Fired(const engine::Animator& animator, const std::string& name) {
    const std::vector<std::string>& fired = animator.firedEvents();
    // Tells that an event of this name has fired, but neither when nor how often.
    return std::find(fired.begin(), fired.end(), name) != fired.end();
}

TEST_F(TutorialStageTest, EveryMomentOfTheHerosClipsCallsAHandlerOfTheHero) {
    TutorialGameManager& stage = Load();
    TutorialPlayerController& hero = *stage.playerController;
    struct Case {
        std::shared_ptr<const engine::AnimatorController> controller;
        std::vector<std::string> attackEvents;
    };
    // The first entry is read before any weapon swap, while the hero still carries the bow. The
    // other two come straight from the swap table.
    const std::vector<Case> cases = {
        {hero.animator->runtimeAnimatorController(), {"SetLongDistanceAttackPos", "LongDistanceAttack"}},
        {hero.animators[0], {"SetMagicAttackPos", "MagicAttack"}},
        {hero.animators[1], {"MeleeAttack1", "EndMeleeAttack1"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.controller);
        SCOPED_TRACE(c.controller->name);
        std::vector<std::string> seen;
        for (const engine::AnimatorControllerLayer& layer : c.controller->layers) {
            for (const engine::AnimatorState& state : layer.states) {
                if (!state.clip) continue;
                for (const engine::AnimationEvent& event : state.clip->events) {
                    EXPECT_TRUE(engine::AnimationEvents::Handles(hero, event.functionName))
                        << event.functionName;
                    // An event placed after the end of its clip would not be reached, and an
                    // attack waiting for it would run into its time limit.
                    EXPECT_LE(event.time, state.clip->length) << event.functionName;
                    // Collected in order and with repeats, so the comparison below fails on a
                    // missing, doubled or swapped moment.
                    if (state.name == "Attack") seen.push_back(event.functionName);
                }
            }
        }
        EXPECT_EQ(seen, c.attackEvents);
        for (const char* state : {"JumpAttack", "Dash", "Ultimate"}) {
            const engine::AnimatorState* found = c.controller->layers[0].FindState(state);
            ASSERT_NE(found, nullptr) << state;
            EXPECT_TRUE(found->clip && !found->clip->events.empty()) << state << " has its moments";
        }
    }
}

// The bow room at step 4 with the hero free to shoot at its target.
class TutorialBowTest : public TutorialStageTest {
protected:
    void EnterBowRoom() {
        TutorialGameManager& stage = Load();
        EnterRoom(stage, 4, 1);
        ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
        hero = stage.playerController.get();
        ASSERT_TRUE(hero->target);
        stage.gameState = TutorialGameState::Act;
        stage.tutorialCanvas->SetActive(false);
        // canAttack is left alone on purpose: each test sets it when it wants the shot, and can
        // prepare the animator before that.
        hero->canMove = true;
    }
    int32_t InFlight() const {
        int32_t used = 0;
        for (const auto& arrow : hero->playerArrowList) used += arrow && arrow->isUsed ? 1 : 0;
        return used;
    }
    TutorialPlayerController* hero = nullptr;
};

TEST_F(TutorialBowTest, TheArrowLeavesAtItsClipsMomentAndAStrayEventShootsNothing) {
    EnterBowRoom();
    // No attack runs: an event of a clip that nothing waits for is ignored.
    hero->animator->FireEvent("SetLongDistanceAttackPos");
    // Aim and shot are both fired with no attack under way; neither an arrow nor a completed step
    // may come of it.
    hero->animator->FireEvent("LongDistanceAttack");
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(game->tutorialIdx, 4);
    // A quick attack: the clip reaches its moments well before the attack's time limits.
    hero->animator->SetFloat("AttackSpeed", 3.0f);
    // From here the hero shoots by itself, since it has a target and the player is acting.
    hero->canAttack = true;
    // At triple speed the clip gets to its shot within 0.22 s, so an arrow that waited for the
    // time limits would not have left yet.
    StepSeconds(0.22f);
    EXPECT_TRUE(Fired(*hero->animator, "LongDistanceAttack"));
    EXPECT_EQ(InFlight(), 1) << "the shot follows the clip, not a timer";
    EXPECT_EQ(game->tutorialIdx, 5);
}

TEST_F(TutorialBowTest, WithoutItsClipsEventsTheAttackStillShootsWithinItsLimits) {
    EnterBowRoom();
    // With the clip's events switched off only the time limits can carry the attack on, which is
    // the fallback tested here.
    hero->animator->fireEvents = false;
    hero->canAttack = true;
    StepSeconds(0.2f);
    EXPECT_EQ(InFlight(), 0);
    // The two limits run one after the other, first the aim and then the shot, so their sum is the
    // longest the arrow may take.
    StepSeconds(TutorialPlayerController::kBowAimLimit + TutorialPlayerController::kBowShotLimit);
    EXPECT_EQ(InFlight(), 1);
    EXPECT_EQ(game->tutorialIdx, 5);
}

TEST_F(TutorialSwordTest, TheLeapLandsThenEndsOnItsClipsLastMoment) {
    EnterSwordRoom();
    const engine::Vector3 jumpPoint(enemy->transform()->position().x, 0.0f, enemy->transform()->position().z);
    hero->transform()->SetPosition(jumpPoint - engine::Vector3(0.0f, 0.0f, hero->attackRange + 2.0f));
    Drag(true);
    ASSERT_TRUE(RunUntil([&] { return hero->canJumpAttack; }, 10));
    Drag(false);
    ASSERT_TRUE(
        RunUntil([&] { return engine::GameObject::Find("Sword_Jump_Attack(Clone)") != nullptr; }, 120));
    EXPECT_TRUE(hero->isJumpAttacking) << "landed, the leap's clip still plays";
    ASSERT_TRUE(RunUntil([&] { return !hero->isJumpAttacking; }, 120));
    EXPECT_TRUE(Fired(*hero->animator, "EndJumpAttack"));
    EXPECT_TRUE(Fired(*hero->animator, "ResetJumpAttackSpeed"));
    // The leap changes this speed while it runs. Its clip has to put it back to 1, or the next
    // leap would play at the wrong pace.
    EXPECT_FLOAT_EQ(hero->animator->GetFloat("JumpAttackSpeed"), 1.0f);
    EXPECT_FALSE(hero->canJumpAttack);
    EXPECT_FALSE(enemy->isJumpTarget);
}

// The plain swing strikes and ends on its clip's moments; without them it ends on its own limit.
class TutorialSwingTest : public TutorialSwordTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialSwingTest, ThePlainSwingEndsOnItsClipsEndOrItsLimit) {
    const bool clipEvents = GetParam();
    EnterSwordRoom();
    // Fatal, because entry 0 is read at the end in both variants.
    ASSERT_EQ(hero->playerAttackEffectArr.size(), 2u);
    // Close enough to swing, too close to arm the leap.
    const engine::Vector3 at(enemy->transform()->position().x, 0.0f, enemy->transform()->position().z);
    hero->transform()->SetPosition(at - engine::Vector3(0.0f, 0.0f, 2.0f));
    hero->animator->fireEvents = clipEvents;
    hero->animator->SetFloat("AttackSpeed", 3.0f);
    ASSERT_TRUE(RunUntil([&] { return hero->state == TutorialPlayerController::State::Attack; }, 30));
    int32_t frames = 0;
    // The cap of 200 frames ends the loop even if the swing does not, so a hang turns into a
    // failed time check.
    while (hero->state == TutorialPlayerController::State::Attack && frames < 200) {
        StepFrames(1);
        ++frames;
    }
    // The duration is counted in steps of the test clock and not in real time, so a slow machine
    // does not change the result.
    const float swing = static_cast<float>(frames) * engine::Time::deltaTime();
    if (clipEvents) {
        EXPECT_LT(swing, 0.25f) << "the clip's end, not the limit, ends the swing";
        EXPECT_TRUE(Fired(*hero->animator, "EndMeleeAttack1"));
        EXPECT_TRUE(hero->playerAttackEffectArr[0]->activeSelf());
    } else {
        // The margins allow for the frames at either end of the swing, which the count can miss or
        // include.
        EXPECT_GE(swing, TutorialPlayerController::kSwingEndLimit - 0.05f);
        EXPECT_LT(swing, TutorialPlayerController::kSwingEndLimit + 0.1f);
        // The effect hangs on the clip's strike moment, so with the events off the swing ends
        // without showing it.
        EXPECT_FALSE(hero->playerAttackEffectArr[0]->activeSelf());
    }
}

// Bool gives false and true, so the swing runs once on its time limit and once on its clip's
// events.
INSTANTIATE_TEST_SUITE_P(ClipEvents, TutorialSwingTest, ::testing::Bool());

TEST_F(TutorialSwordTest, TheUltimateStrikesAndEndsOnItsClipsMoments) {
    EnterSwordRoom();
    // The sword brought its ultimate's object, hidden until the ultimate plays.
    ASSERT_TRUE(hero->playerUltimate);
    EXPECT_EQ(hero->playerUltimate->name, "0(Clone)");
    EXPECT_FALSE(hero->playerUltimate->activeSelf());
    game->tutorialIdx = 10;
    hero->damage = 5;
    const int32_t hpBefore = enemy->currentHp;
    hero->StartUltimate();
    // Waits for the flag the ultimate clears when it ends. The two checks on fired events then
    // tell that the clip's moments were reached.
    ASSERT_TRUE(RunUntil([&] { return !hero->useUltimate; }, 120));
    EXPECT_TRUE(Fired(*hero->animator, "SwordUltimateAttack"));
    EXPECT_TRUE(Fired(*hero->animator, "EndSwordUltimate"));
    EXPECT_LT(enemy->currentHp, hpBefore);
    EXPECT_EQ(game->tutorialIdx, 11);
}

TEST_F(TutorialStageTest, TheDashEndsOnItsClipsLastMoment) {
    TutorialGameManager& stage = Load();
    EnterRoom(stage, 2, 0);
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    stage.gameState = TutorialGameState::Act;
    stage.tutorialCanvas->SetActive(false);
    TutorialPlayerController& hero = *stage.playerController;
    hero.canMove = true;
    TutorialJoystick& stick = *stage.tutorialJoystick;
    // Leaves the stick as a quick swipe would: one-handed, allowed to dash, the finger already
    // lifted and a direction stored. The hero picks this up in its next frames.
    stick.isOneHand = true;
    stick.canDash = true;
    stick.isTouch = false;
    stick.dashDir = engine::Vector3(0.0f, 1.0f, 0.0f);
    const float startZ = hero.transform()->position().z;
    ASSERT_TRUE(RunUntil([&] { return hero.isDash; }, 10));
    ASSERT_TRUE(RunUntil([&] { return hero.isEndDashAni; }, 120));
    EXPECT_TRUE(Fired(*hero.animator, "EndDashAni")) << "the clip, not the limit, ends the dash";
    EXPECT_FALSE(hero.isDash);
    // The stick's upward direction becomes +z in the room, and more than 1 unit has to be covered.
    EXPECT_GT(hero.transform()->position().z, startZ + 1.0f);
    EXPECT_EQ(stage.tutorialIdx, 3);
}

TEST_F(TutorialStageTest, TheStagesWallsAreWalls) {
    TutorialGameManager& stage = Load();
    ASSERT_FALSE(stage.stageUpWalls.empty());
    engine::GameObject* map = engine::GameObject::Find("Tutorial Map");
    ASSERT_NE(map, nullptr);
    int32_t walls = 0;
    // The true argument includes inactive objects, so walls that are switched off at the start are
    // checked as well.
    for (engine::BoxCollider* box : map->GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Triggers mark areas and stop nobody, so they need neither the wall nor the obstacle
        // layer.
        if (box->isTrigger) continue;
        engine::GameObject* go = box->gameObject();
        const bool wall = go->layer == 9 && go->CompareTag("Wall");
        const bool obstacle = go->layer == 19 && go->CompareTag("Obstacle");
        EXPECT_TRUE(wall || obstacle) << go->name << " on layer " << go->layer << " tagged " << go->tag;
        walls += wall ? 1 : 0;
    }
    // Only walls are counted, not obstacles. A wall that is in the map but missing from
    // stageUpWalls, or the other way round, breaks the equality.
    EXPECT_EQ(walls, static_cast<int32_t>(stage.stageUpWalls.size()));
}

TEST_F(TutorialStageTest, TheSkillPanelsOpeningSoundsWhenItReachesItsButton) {
    TutorialGameManager& stage = Load();
    ASSERT_TRUE(stage.tempSkillPanel);
    std::string error;
    // The service may already exist from the stage, so it is created only when absent, and the
    // error text goes into the check below.
    if (!SoundManager::instance) SoundClipTable::CreateService(&error);
    ASSERT_NE(SoundManager::instance, nullptr) << error;
    const SoundManager::Clip& clip = SoundManager::instance->setFusionItmeClip;
    ASSERT_TRUE(clip);
    engine::AudioSink& sink = engine::AudioSink::Current();
    // The sink counts plays from earlier on too, so the test compares with this starting number
    // instead of with zero.
    const int32_t before = sink.CountPlays(clip->name());
    // The panel opens while the stage waits on it: its clip runs in real time.
    engine::Time::SetTimeScale(0.0f);
    stage.tempSkillPanel->SetActive(true);
    StepSeconds(0.1f);
    EXPECT_EQ(sink.CountPlays(clip->name()), before);
    // The sound has to come between 0.1 s and 0.6 s after the panel opens, and only once, even
    // though the game clock stands still.
    StepSeconds(0.5f);
    EXPECT_EQ(sink.CountPlays(clip->name()), before + 1);
    // The time scale is global, so it is put back to keep the tests that follow from running with
    // a stopped clock.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
