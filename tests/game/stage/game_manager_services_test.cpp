// The run's small services: the pause when the application loses the focus and the ticket-paid reroll of
// the level-up choice, against a scripted backend.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_injector.h"
#include "engine/ui/button.h"
#include "game/account/record/player_info.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui_manager.h"
#include "tests/game/account/backend/backend_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

class ServicesTest : public backend_test::BackendTest {
protected:
    ServicesTest() {
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userID = 42;
        engine::GameObject* stage = engine::GameObject::Create("Stage");
        modes = stage->AddComponent<GameModeManager>();
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        run->reportReadyOnStart = false;
        modes->gameManager = run;
        run->recheckConnectPanel_ResetSkill = engine::GameObject::Create("Recheck");
        run->recheckConnectPanel_ResetSkill->SetActive(false);
        run->recheckConnectButton_ResetSkill =
            engine::GameObject::Create("Retry", run->recheckConnectPanel_ResetSkill->transform())
                ->AddComponent<engine::Button>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        engine::GameObject* pause = engine::GameObject::Create("StagePausePanel");
        ui->stagePausePanel = pause->AddComponent<StagePausePanel>();
        pause->SetActive(false);
        ui->SkillSelectPanel = engine::GameObject::Create("SkillSelectPanel");
        ui->SkillSelectPanel->SetActive(false);
        ui->skillResetButton =
            engine::GameObject::Create("SkillResetButton", ui->SkillSelectPanel->transform())
                ->AddComponent<engine::Button>();
        StepFrames(1);
    }
    ~ServicesTest() override { engine::Time::SetTimeScale(1.0f); }

    bool PauseShown() const { return ui->stagePausePanel->gameObject()->activeSelf(); }
    // Opens a level-up choice that may be rerolled once; its opening ends (the reroll button shows when
    // a ticket is held).
    void OpenChoice() {
        // A choice still open is answered first (a choice asked for meanwhile would wait for it).
        if (ui->SkillSelectPanel->activeSelf()) ui->OffSkillSelectPanel(0);
        ui->OnSkillSelectPanel(false);
        EXPECT_TRUE(run->canResetSkill);
        ui->OnSkillResetButton();
    }
    bool RerollShown() const { return ui->skillResetButton->gameObject()->activeSelf(); }

    PlayerInfo* record = nullptr;
    GameModeManager* modes = nullptr;
    GameManager* run = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(ServicesTest, LosingTheFocusPausesOnlyALiveRunWithoutThePauseUp) {
    struct Case {
        bool focusOption;  // set while the hero lives, cleared at its last death
        bool pauseAlreadyUp;
        bool canOpenPause;
        bool expectPause;
    };
    const Case cases[] = {{true, false, true, true},
                          {false, false, true, false},
                          {true, true, true, true},
                          {true, false, false, false}};
    for (const Case& c : cases) {
        ui->OffPausePanel();
        ui->canOpenPause = c.canOpenPause;
        run->isOption_focus = c.focusOption;
        if (c.pauseAlreadyUp) ui->OnPausePanel();
        engine::Time::SetTimeScale(1.0f);
        engine::InputInjector::SetApplicationFocus(true);
        StepFrames(1);
        EXPECT_FALSE(PauseShown() && !c.pauseAlreadyUp);
        engine::InputInjector::SetApplicationFocus(false);
        StepFrames(1);
        EXPECT_EQ(PauseShown(), c.expectPause) << c.focusOption << c.pauseAlreadyUp << c.canOpenPause;
        // An already open pause is left as it is: the time scale is not touched again.
        if (c.expectPause && !c.pauseAlreadyUp) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        }
        if (c.pauseAlreadyUp) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        }
    }
}

TEST_F(ServicesTest, RerollWithoutATicketSendsNothingAndKeepsThePause) {
    PlayerInfoTestAccess::Edit(*record).skill_reset_ticket = 0;
    OpenChoice();
    EXPECT_FALSE(RerollShown());
    run->CanResetSkill();
    Answer();
    EXPECT_EQ(scripted->CountTo("/Play/Server_Connect"), 0);
    EXPECT_EQ(scripted->CountTo("/User/Use_Skill_Reset"), 0);
    EXPECT_TRUE(ui->canOpenPause);
    EXPECT_TRUE(run->canResetSkill);
}

TEST_F(ServicesTest, ConfirmedRerollDrawsNewChoicesSpendsOneTicketAndOnlyOnce) {
    scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("{\"msg\":\"OK\"}"));
    scripted->SetReply("/User/Use_Skill_Reset", engine::ScriptedReply::Ok("\"OK\""));
    PlayerInfoTestAccess::Edit(*record).skill_reset_ticket = 2;
    OpenChoice();
    ASSERT_TRUE(RerollShown());
    run->CanResetSkill();
    run->CanResetSkill();            // a quick second press waits for the first answer
    EXPECT_FALSE(ui->canOpenPause);  // no pause while the request is out
    Answer();
    run->CanResetSkill();
    Answer();
    EXPECT_EQ(scripted->CountTo("/Play/Server_Connect"), 1);
    EXPECT_EQ(scripted->CountTo("/User/Use_Skill_Reset"), 1);
    EXPECT_EQ(record->Record().skill_reset_ticket, 1);
    EXPECT_FALSE(run->canResetSkill);
    EXPECT_TRUE(ui->canOpenPause);
    // The choice plays its opening again; at its end the reroll button stays hidden.
    EXPECT_TRUE(ui->SkillSelectPanel->activeSelf());
    ui->OnSkillResetButton();
    EXPECT_FALSE(RerollShown());
    // The same choice cannot be rerolled a second time.
    run->CanResetSkill();
    Answer();
    EXPECT_EQ(scripted->CountTo("/User/Use_Skill_Reset"), 1);
    EXPECT_EQ(record->Record().skill_reset_ticket, 1);
}

TEST_F(ServicesTest, RefusedRerollKeepsTheTicketAndTheChoices) {
    scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("{\"msg\":\"OK\"}"));
    scripted->SetReply("/User/Use_Skill_Reset", engine::ScriptedReply::Ok("\"NO\""));
    PlayerInfoTestAccess::Edit(*record).skill_reset_ticket = 1;
    OpenChoice();
    run->CanResetSkill();
    Answer();
    Answer();
    EXPECT_EQ(scripted->CountTo("/User/Use_Skill_Reset"), 1);
    EXPECT_EQ(record->Record().skill_reset_ticket, 1);
    // The offer was not rerolled: it still may be, and its button shows again.
    EXPECT_TRUE(run->canResetSkill);
    EXPECT_TRUE(RerollShown());
    EXPECT_TRUE(ui->canOpenPause);
}

TEST_F(ServicesTest, LostConnectionOffersARetryAndClosingKeepsTheTicket) {
    scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("{\"msg\":\"ERROR\"}"));
    PlayerInfoTestAccess::Edit(*record).skill_reset_ticket = 1;
    OpenChoice();
    run->CanResetSkill();
    Answer();
    ASSERT_TRUE(run->recheckConnectPanel_ResetSkill->activeSelf());
    EXPECT_TRUE(run->recheckConnectButton_ResetSkill->interactable);
    EXPECT_FALSE(ui->canOpenPause);
    // The retry probes again; this time the connection is back and the reroll goes through.
    scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("{\"msg\":\"OK\"}"));
    scripted->SetReply("/User/Use_Skill_Reset", engine::ScriptedReply::Ok("\"OK\""));
    run->TouchRecheckResetSkill();
    EXPECT_FALSE(run->recheckConnectPanel_ResetSkill->activeSelf());
    Answer();
    Answer();
    EXPECT_EQ(record->Record().skill_reset_ticket, 0);

    // Closing the retry panel instead leaves the ticket and allows the pause again.
    scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("{\"msg\":\"ERROR\"}"));
    PlayerInfoTestAccess::Edit(*record).skill_reset_ticket = 1;
    OpenChoice();
    run->CanResetSkill();
    Answer();
    ASSERT_TRUE(run->recheckConnectPanel_ResetSkill->activeSelf());
    run->TouchCloseResetSkill();
    EXPECT_FALSE(run->recheckConnectPanel_ResetSkill->activeSelf());
    EXPECT_FALSE(run->recheckConnectButton_ResetSkill->interactable);
    EXPECT_TRUE(ui->canOpenPause);
    EXPECT_EQ(record->Record().skill_reset_ticket, 1);
}

}  // namespace
