// The tutorial stage's script, its result request with the answers the backend may give, and the way
// out to the lobby.
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/run/stage_info.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_manager.h"
#include "game/story/tutorial_player_controller.h"
#include "tests/game/story/tutorial_fixture.h"

namespace {

using engine::ScriptedReply;
using tutorial_test::TutorialTest;

constexpr const char* kResultPath = "/User/Tutorial_Result";

class TutorialStageTest : public TutorialTest {
protected:
    // Loads the stage for an account of `level` and runs the arrival, which shows line 0.
    TutorialGameManager& Load(int32_t level = 1) {
        player->userLevel = level;
        engine::SceneManager::LoadScene("TutorialStage");
        StepFrames(2);
        StepSeconds(0.2f);
        game = TutorialGameManager::instance;
        EXPECT_NE(game, nullptr);
        SceneFlowHooks::tutorialStageArrival();
        return *game;
    }
    // A touch on the dialogue once its line has faded in.
    void Touch() {
        ASSERT_TRUE(RunUntil([&] { return game->inputButton->interactable; }, 120));
        game->TouchInputPanel();
    }
    // Puts the script at the last line's hand-over: the result.
    void ReachResult() {
        game->tutorialIdx = TutorialGameManager::kLastStep;
        game->tutorialStringsIdx = TutorialGameManager::kResultLine;
        game->TouchInputPanel();
    }
    bool ExitShown() const { return game->exitButton->gameObject()->activeSelf(); }
    bool ExitUsable() const { return ExitShown() && game->exitButton->interactable; }
    bool RetryShown() const { return game->retryButton->gameObject()->activeSelf(); }
    bool BanPanelShown() const { return engine::GameObject::Find("Ban Exit Panel(Clone)") != nullptr; }

    TutorialGameManager* game = nullptr;
};

TEST_F(TutorialStageTest, TheScriptReadsEveryLineInTheLanguageAndShowsLineZeroOnArrival) {
    TutorialGameManager& stage = Load();
    ASSERT_GE(stage.tutorialStrings.size(), static_cast<size_t>(TutorialGameManager::kScriptLines));
    EXPECT_EQ(stage.tutorialStringsIdx, 1);
    EXPECT_EQ(stage.storyText->text, stage.tutorialStrings[0]);
    EXPECT_EQ(CrashKey("Tutorial"), "start");
    EXPECT_EQ(GameModeManager::CurrentMode(), GameMode::Tutorial);
    // Line 4 doubles as the dash explanation, with its line break applied.
    EXPECT_NE(stage.dashExpText->text.find('\n'), std::string::npos);
    EXPECT_EQ(stage.dashExpText->text.find("\\n"), std::string::npos);
}

TEST_F(TutorialStageTest, ALineCannotBePassedWhileItFadesIn) {
    TutorialGameManager& stage = Load();
    EXPECT_FALSE(stage.inputButton->interactable);
    EXPECT_FALSE(stage.nextImage->activeSelf());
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
    stage.TouchSkillButton();
    EXPECT_EQ(stage.tutorialIdx, 1);
    EXPECT_EQ(stage.tutorialStringsIdx, 3);
    Touch();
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
    ASSERT_TRUE(RunUntil([&] { return stage.IsRoomChanging(); }, 30));
    EXPECT_EQ(stage.tutorialIdx, 2);
    EXPECT_EQ(stage.currentStage, 1);
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    EXPECT_EQ(stage.currentStageInfo.get(), stage.stageInfos[0].get());
    EXPECT_TRUE(stage.stageUpWalls[1]->enabled()) << "the first room's exit is closed behind the hero";
    EXPECT_EQ(stage.tutorialStringsIdx, 4);
    Touch();
    Touch();
    EXPECT_TRUE(stage.dashExplain->activeSelf());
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
    StepSeconds(1.0f);
    EXPECT_EQ(stage.tutorialStringsIdx, 6);
}

TEST_F(TutorialStageTest, TheDevilAppearsAndSpeaksLineThirtyInTheSameTouch) {
    TutorialGameManager& stage = Load();
    stage.tutorialIdx = 13;
    stage.tutorialStringsIdx = 30;
    stage.TouchInputPanel();
    EXPECT_TRUE(stage.devil->activeSelf());
    EXPECT_TRUE(stage.portraits[2]->activeSelf());
    EXPECT_FALSE(stage.portraits[0]->activeSelf());
    EXPECT_EQ(stage.storyText->text, stage.tutorialStrings[30]);
    EXPECT_EQ(stage.tutorialStringsIdx, 31);
    EXPECT_NE(stage.npcNameText->text.find(data->npcInfo.begin()->second.npcFirstName), std::string::npos);
    EXPECT_EQ(CrashKey("Tutorial"), "13 - 30");
}

TEST_F(TutorialStageTest, TheUltimateKillsTheRoomsEnemyAndOpensItsGates) {
    TutorialGameManager& stage = Load();
    // Into the ultimate's room at step 10, as the script goes there.
    stage.tutorialIdx = 10;
    stage.stageInfosIdx = 4;
    stage.currentStage = 5;
    stage.StartRoomChange();
    ASSERT_TRUE(RunUntil([&] { return !stage.IsRoomChanging(); }, 300));
    TutorialPlayerController& hero = *stage.playerController;
    EXPECT_EQ(hero.transform()->position(), engine::Vector3(0.0f, 0.0f, 9.0f));
    ASSERT_TRUE(hero.target);
    EnemyStatus* enemy = hero.target.get();
    while (stage.tutorialStringsIdx < 22) Touch();
    Touch();
    EXPECT_EQ(hero.damage, 99999);
    EXPECT_FALSE(hero.canMove);
    StepSeconds(5.1f);
    ASSERT_TRUE(stage.skipUltimateTutorialButton->activeSelf());
    hero.SkipUltiamteTutorial();
    EXPECT_EQ(stage.tutorialIdx, 11);
    ASSERT_TRUE(RunUntil([&] { return !enemy->gameObject()->activeSelf(); }, 300));
    EXPECT_FALSE(enemy->living);
}

// ---- the result ----

struct ResultCase {
    const char* name;
    ScriptedReply reply;
    bool exitUsable;
    bool retry;
    bool ban;
    bool credited;
    const char* note;
    // Requests sent: the backend client sends a failed request once more before handing it over.
    int32_t sends;
};

TEST_F(TutorialStageTest, TheResultsAnswerDecidesTheExitTheRecordAndTheRetry) {
    const std::vector<ResultCase> cases = {
        {"OK", ScriptedReply::Ok("\"OK\""), true, false, false, true, "END OK", 1},
        {"BAN", ScriptedReply::Ok("\"BAN\""), false, false, true, false, "END BAN", 1},
        {"another code", ScriptedReply::Ok("\"NO\""), false, true, false, false, "END NO", 1},
        {"failed status", ScriptedReply::Status(500, std::string("\"OK\"")), false, true, false, false,
         "END ERROR", 2},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        player->userLevel = 1;
        player->userExp = 0;
        player->userEnergy = 20;
        player->userRuby = 100;
        player->userAchieveInfo.assign(14, 0);
        scripted->ClearReplies();
        scripted->ClearLog();
        scripted->SetReply(kResultPath, c.reply);
        Load();
        ReachResult();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::kProgressKey, -1), 3);
        EXPECT_TRUE(game->gameResultPanel->activeSelf());
        ASSERT_TRUE(RunUntil([&] { return ExitShown(); }, 600));
        StepSeconds(0.5f);
        ASSERT_EQ(scripted->CountTo(kResultPath), c.sends);
        const std::string& body = scripted->requests().back().body;
        EXPECT_NE(body.find("\"user_index\":\"41\""), std::string::npos) << body;
        EXPECT_NE(body.find("\"tuto_type\":\"1\""), std::string::npos) << body;
        EXPECT_EQ(ExitUsable(), c.exitUsable);
        EXPECT_EQ(RetryShown(), c.retry);
        EXPECT_EQ(BanPanelShown(), c.ban);
        EXPECT_EQ(CrashKey("Tutorial"), c.note);
        EXPECT_EQ(player->userLevel, c.credited ? 2 : 1);
        EXPECT_EQ(player->userEnergy, c.credited ? 40 : 20);
        EXPECT_EQ(player->userRuby, c.credited ? 200 : 100);
        EXPECT_EQ(player->userAchieveInfo[2], c.credited ? 1 : 0);
        EXPECT_EQ(game->gameResultLevelText->text, "2") << "the bar filled to the next level";
    }
}

TEST_F(TutorialStageTest, AnUnexpectedAnswerCanBeRetriedUntilAccepted) {
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"ERROR\""));
    Load();
    ReachResult();
    ASSERT_TRUE(RunUntil([&] { return RetryShown(); }, 600));
    EXPECT_EQ(game->retryText->text, "Send again");
    EXPECT_FALSE(ExitUsable());
    EXPECT_EQ(player->userRuby, 100);

    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"OK\""));
    game->RetryExitChapter_Server();
    EXPECT_FALSE(RetryShown()) << "hidden while the result is being sent";
    ASSERT_TRUE(RunUntil([&] { return ExitUsable(); }, 600));
    EXPECT_EQ(scripted->CountTo(kResultPath), 2);
    EXPECT_EQ(player->userLevel, 2);
    EXPECT_EQ(player->userRuby, 200);
    // Once accepted, the result is not sent again.
    game->RetryExitChapter_Server();
    StepFrames(5);
    EXPECT_EQ(scripted->CountTo(kResultPath), 2);
    EXPECT_EQ(player->userRuby, 200);
}

TEST_F(TutorialStageTest, AnAcceptanceBeforeTheExitIsShownLeavesItHiddenUntilTheAnimationShowsIt) {
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"OK\""));
    Load();
    ReachResult();
    StepFrames(5);
    EXPECT_EQ(game->resultCode, "OK");
    EXPECT_TRUE(game->exitButton->interactable);
    EXPECT_FALSE(ExitShown());
    ASSERT_TRUE(RunUntil([&] { return ExitShown(); }, 600));
    EXPECT_TRUE(ExitUsable());
}

TEST_F(TutorialStageTest, AReplaySendsNothingAndOpensTheExitAfterThePulses) {
    scripted->SetReply(kResultPath, ScriptedReply::Ok("\"OK\""));
    player->userRuby = 500;
    Load(3);
    ASSERT_TRUE(game->isReplay);
    ReachResult();
    ASSERT_TRUE(RunUntil([&] { return ExitUsable(); }, 600));
    StepSeconds(0.5f);
    EXPECT_EQ(scripted->CountTo(kResultPath), 0);
    EXPECT_EQ(game->gameResultLevelText->text, "3");
    EXPECT_FALSE(game->userLevelUpPanel->gameObject()->activeSelf());
    EXPECT_EQ(player->userLevel, 3);
    EXPECT_EQ(player->userRuby, 500);
}

TEST_F(TutorialStageTest, LeavingGivesBackTheHeroAndItsWeaponAndAttackTypes) {
    struct Case {
        int32_t hero;
        int32_t attackType;
        int32_t weaponType;
    };
    for (const Case& c : {Case{0, 2, 3}, Case{5, 1, 2}}) {
        SCOPED_TRACE(c.hero);
        player->currentHeroIdx = c.hero;
        player->playerAttackType = c.attackType;
        player->playerWeaponType = c.weaponType;
        Load(3);
        EXPECT_EQ(player->currentHeroIdx, 0) << "the stage plays hero 0";
        game->playerController->SwapPlayerWeapon(0);
        game->playerController->SwapPlayerWeapon(1);
        EXPECT_EQ(player->playerAttackType, 1);
        EXPECT_EQ(player->playerWeaponType, 1);
        game->ExitChapter();
        EXPECT_EQ(player->currentHeroIdx, c.hero);
        EXPECT_EQ(player->playerAttackType, c.attackType);
        EXPECT_EQ(player->playerWeaponType, c.weaponType);
    }
}

}  // namespace
