// The PvP tutorial battle as the game loads it (scene 13): the opening, every lesson step driven through
// the tutorial's own controls, the round clock of the last lesson, and the tutorial save at the end with
// its retry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_tutorial_game_manager.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_game_result_panel.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/skills/pvp_skill_slot.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

constexpr const char* kConnectPath = "/Play/Server_Connect";
constexpr const char* kSavePath = "/User/Tutorial_Save";
constexpr const char* kResultPath = "/Event/PVP_Result";

class PvpTutorialTest : public test_support::EngineTest {
protected:
    PvpTutorialTest() {
        content::RegisterContent();
        DataManager::Create();
        scripted = &engine::Http().UseScripted();
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        ServerFunction* server = ServerFunction::CreateDefault();
        server->hostInfo.HOST = "https://game.test";
        engine::DontDestroyOnLoad(server->gameObject());
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = 77;
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1000;
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 8;
        // The opponent mirrors the player's roster (heroes numbered from 1 as the backend numbers them).
        PvpVsInfo vs;
        vs.user_index = -1;
        vs.user_nickname = "Me";
        vs.pvp_point = 1000;
        vs.hero_index = std::vector<int32_t>{1, 2};
        vs.hero_skin = std::vector<int32_t>{0, 0};
        vs.hero_chroma = std::vector<int32_t>{0, 0};
        vs.hero_combat = std::vector<int32_t>{0, 0};
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info = vs;
        for (int32_t hero = 0; hero < 22; ++hero)
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].heroIdx = hero;
        engine::SceneManager::LoadScene("PVP_Stage_Tutorial");
        StepFrames(2);
        manager = dynamic_cast<PvpTutorialGameManager*>(PvpGameManager::Current());
    }

    static engine::ScriptedReply Code(const char* code) {
        return engine::ScriptedReply::Ok(std::string(R"({"msg":")") + code + "\"}");
    }
    bool TalkShown() const {
        return manager->mentRectTransfrom->gameObject()->activeInHierarchy() &&
               manager->nextButton->gameObject()->activeInHierarchy();
    }
    bool WaitTalk() {
        return RunUntil([&] { return TalkShown(); }, 600);
    }
    std::string Shown() const { return manager->mentText->text; }
    bool Active(const engine::Ref<engine::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }
    // Presses Next until text `text` is the one shown.
    void NextUntilText(int32_t text) {
        while (manager->mentIdx < text) manager->TouchNextButton();
    }
    bool RetryOffered() const { return manager->recheckConnectPanel->activeSelf(); }
    bool CanLeave() const { return manager->gameResultExitButton->interactable; }

    // Plays the lessons up to the end of step 7 (the castle lesson not yet begun).
    void PlayToStep7() {
        ASSERT_TRUE(WaitTalk());
        manager->TouchNextButton();  // text 0 -> 1
        manager->TouchNextButton();  // (0, 1): the buff offer
        ASSERT_TRUE(WaitTalk());
        NextUntilText(4);  // (1, 3) hides the dim layer
        manager->SelectBuff(manager->buffManager->selectedBuffs[0]);
        ASSERT_TRUE(WaitTalk());
        manager->TouchNextButton();  // (2, 4): the first hero slot
        manager->SelectHeroSlot();
        NextUntilText(9);  // (3, 8): the battle runs
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Ready && TalkShown(); }, 2000));
        NextUntilText(13);  // (4, 12): the reroll button
        manager->TouchReloadButton();
        ASSERT_TRUE(WaitTalk());
        NextUntilText(16);  // (5, 15): the battle skill copy
        manager->TouchSkillSlot();
        ASSERT_TRUE(WaitTalk());
        NextUntilText(19);  // (6, 18): the free phase
        manager->StartSkillTutorial();
        ASSERT_TRUE(WaitTalk());
        NextUntilText(21);  // (7, 20): on to the castle
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    PlayerInfo* player = nullptr;
    PvpTutorialGameManager* manager = nullptr;
};

TEST_F(PvpTutorialTest, TheTextTableHoldsTheTwentyFourTextsInEveryLanguageWithLineBreaks) {
    const std::optional<CSVRows> rows = CSVReader::ReadCSVContainEnter(PvpTutorialGameManager::kTextTable);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 24u);
    for (const char* language :
         {"KR", "JP", "EN", "CN", "TR", "FR", "DE", "ID", "RU", "ES", "TH", "VN", "IT", "PT"}) {
        SCOPED_TRACE(language);
        for (size_t n = 0; n < rows->size(); ++n) {
            const CSVValue* cell = (*rows)[n].Find(std::string("Tutorial_") + language);
            ASSERT_NE(cell, nullptr) << n;
            EXPECT_FALSE(cell->ToString().empty()) << n;
        }
    }
    // The manager's texts carry real line breaks where the table writes the escape, and no stray "n".
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->tutorialMents.size(), 24u);
    EXPECT_NE(manager->tutorialMents[2].find('\n'), std::string::npos);
    EXPECT_EQ(manager->tutorialMents[2].find("\\n"), std::string::npos);
    EXPECT_EQ(manager->tutorialMents[2].find("battle.n"), std::string::npos);
    EXPECT_EQ(manager->Ment(24), "");
    EXPECT_EQ(manager->Ment(-1), "");
}

TEST_F(PvpTutorialTest, TheOpeningLeavesTheOpponentsCastleJustAboveHalfAndGivesGoldAndTheAiBuff) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->otherPlayerInfo->GetCastleHp(), 50000 - 24000);
    EXPECT_TRUE(manager->otherPlayerInfo->canUseCastleSkill) << "26000 of 50000 is above the half";
    EXPECT_EQ(manager->myPlayerInfo->GetCastleHp(), 50000);
    EXPECT_EQ(manager->myPlayerInfo->GetGold(), 100 + 200);
    EXPECT_EQ(manager->goldText->text, "300");
    EXPECT_EQ(manager->otherPlayerInfo->myBuff[1], 1);
    // The damage is counted for no hero.
    for (const auto& [hero, damage] : manager->heroDamgeValue) EXPECT_EQ(damage, 0) << hero;
    EXPECT_EQ(manager->gameState, PvpGameState::Ready);
    EXPECT_EQ(manager->tutorialIdx, 0);
}

TEST_F(PvpTutorialTest, TheLessonsRunStepByStepWithTheirFixedDrawsAndOffers) {
    ASSERT_NE(manager, nullptr);
    // The opening: every draw slot offers hero 1 (grade 3, one star), no battle skill; text 0.
    ASSERT_TRUE(WaitTalk());
    EXPECT_TRUE(Active(manager->explainPanel));
    EXPECT_FALSE(manager->buffManager->isOpen) << "the tutorial opens its buff offer only after its texts";
    for (size_t i = 0; i < manager->drawHeroSlots.size(); ++i) {
        EXPECT_EQ(manager->drawHeroSlots[i]->heroIdx, 1);
        EXPECT_EQ(manager->drawHeroSlots[i]->heroGrade, 3);
        EXPECT_EQ(manager->drawSkillSlots[i]->GetSkillIdx(), -1);
        EXPECT_EQ(manager->heroslots[i]->heroIdx, 1);
        EXPECT_FALSE(manager->heroslots[i]->gameObject()->activeSelf());
    }
    EXPECT_EQ(Shown(), manager->Ment(0));
    EXPECT_FLOAT_EQ(manager->backgroundImage->color.a, 0.5f);

    // A pair not in the table only shows the next text.
    manager->TouchNextButton();
    EXPECT_EQ(manager->tutorialIdx, 0);
    EXPECT_EQ(manager->mentIdx, 1);
    EXPECT_EQ(Shown(), manager->Ment(1));

    // (0, 1): the buff offer of devil buffs 0 and 4 on a layer of its own, lifted after 1 s.
    manager->TouchNextButton();
    EXPECT_EQ(manager->tutorialIdx, 1);
    EXPECT_FALSE(TalkShown());
    EXPECT_TRUE(manager->buffManager->isOpen);
    EXPECT_EQ(manager->buffManager->selectedBuffs, (std::array<int32_t, 2>{0, 4}));
    ASSERT_TRUE(manager->tempCanvas);
    EXPECT_EQ(manager->tempCanvas->sortingOrder, 5);
    ASSERT_TRUE(WaitTalk());
    EXPECT_FALSE(manager->tempCanvas);
    EXPECT_EQ(Shown(), manager->Ment(2));
    NextUntilText(4);
    EXPECT_FALSE(manager->backgroundImage->gameObject()->activeSelf()) << "(1, 3) hides the dim layer";

    // The buff: the second offer (devil buff 4); the battle runs 2 s, then text 4 again.
    manager->SelectBuff(4);
    EXPECT_EQ(manager->myPlayerInfo->myBuff[4], 1);
    EXPECT_EQ(manager->myPlayerInfo->myBuff[0], 0);
    EXPECT_FALSE(Active(manager->buffPanel));
    EXPECT_EQ(manager->tutorialIdx, 2);
    EXPECT_EQ(manager->gameState, PvpGameState::Draw);
    ASSERT_TRUE(WaitTalk());
    EXPECT_EQ(manager->gameState, PvpGameState::Ready);
    EXPECT_EQ(Shown(), manager->Ment(4));

    // (2, 4): the first hero slot copy; buying it queues hero 1 on both sides.
    manager->TouchNextButton();
    EXPECT_FALSE(TalkShown());
    EXPECT_TRUE(manager->heroslots[0]->gameObject()->activeSelf());
    const int32_t goldBefore = manager->myPlayerInfo->GetGold();
    manager->SelectHeroSlot();
    EXPECT_EQ(manager->tutorialIdx, 3);
    EXPECT_LT(manager->myPlayerInfo->GetGold(), goldBefore) << "the hero's price is taken";
    EXPECT_EQ(manager->myPlayerInfo->summonQueue, (std::deque<int32_t>{1}));
    EXPECT_EQ(manager->otherPlayerInfo->summonQueue, (std::deque<int32_t>{1}));
    EXPECT_EQ(manager->drawHeroSlots[0]->heroIdx, -1);
    EXPECT_FALSE(manager->heroslots[0]->gameObject()->activeSelf());
    EXPECT_TRUE(manager->summonSlot->gameObject()->activeSelf());
    EXPECT_EQ(manager->summonSlot->heroIdx, 1);
    EXPECT_TRUE(Active(manager->timer));
    EXPECT_TRUE(TalkShown());
    EXPECT_EQ(Shown(), manager->Ment(5));

    // (3, 5) and (3, 7): the copies of slots 1 to 4 glow, then the real ones.
    manager->TouchNextButton();
    EXPECT_FALSE(manager->summonSlot->gameObject()->activeSelf());
    EXPECT_FALSE(Active(manager->timer));
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(manager->drawHeroSlots[i]->gameObject()->activeSelf());
        EXPECT_TRUE(manager->heroslots[i]->gameObject()->activeSelf());
        EXPECT_TRUE(manager->heroslots[i]->upgradeEffect->activeSelf());
    }
    NextUntilText(8);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(manager->heroslots[i]->gameObject()->activeSelf());
        EXPECT_TRUE(manager->drawHeroSlots[i]->gameObject()->activeSelf());
        EXPECT_TRUE(manager->drawHeroSlots[i]->upgradeEffect->activeSelf());
    }

    // (3, 8): the battle runs; at the round's end both heroes of index 1 enter, get the tutorial's stats,
    // and after 2 s the battle freezes again for the next texts.
    manager->TouchNextButton();
    EXPECT_EQ(manager->tutorialIdx, 4);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);
    EXPECT_EQ(Shown(), manager->Ment(9));
    ASSERT_TRUE(RunUntil([&] { return manager->currentRound == 2; }, 2000));
    EXPECT_EQ(manager->roundText->text, "ROUND 2 / 30");
    PvpHeroStatus* mine = manager->myPlayerInfo->Hero(1);
    PvpHeroStatus* theirs = manager->otherPlayerInfo->Hero(1);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_GT(mine->GetDamage(), theirs->GetDamage());
    EXPECT_EQ(manager->gameState, PvpGameState::Draw);
    EXPECT_FALSE(TalkShown());
    // The emptied slot 0 gets the tutorial's hero again, covered: no new offer.
    EXPECT_EQ(manager->drawHeroSlots[0]->heroIdx, 1);
    EXPECT_TRUE(manager->drawHeroSlots[0]->blockPanel->activeSelf());
    ASSERT_TRUE(WaitTalk());
    EXPECT_EQ(manager->gameState, PvpGameState::Ready);

    // (4, 12): the reroll: slots 1 to 4 offer hero 0, slot 0 battle skill 0, for 50 gold.
    NextUntilText(13);
    EXPECT_FALSE(TalkShown());
    EXPECT_TRUE(Active(manager->reloadButton));
    int32_t gold = manager->myPlayerInfo->GetGold();
    manager->TouchReloadButton();
    EXPECT_EQ(manager->tutorialIdx, 5);
    EXPECT_EQ(manager->myPlayerInfo->GetGold(), gold - 50);
    EXPECT_FALSE(manager->drawHeroSlots[0]->gameObject()->activeSelf());
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(manager->drawHeroSlots[i]->heroIdx, 0);
        EXPECT_FALSE(manager->drawHeroSlots[i]->blockPanel->activeSelf());
    }
    EXPECT_EQ(manager->drawSkillSlots[0]->GetSkillIdx(), 0);
    EXPECT_FALSE(Active(manager->reloadButton));
    ASSERT_TRUE(WaitTalk());
    EXPECT_EQ(Shown(), manager->Ment(13));

    // (5, 15): the battle skill copy; using it takes 100 gold.
    NextUntilText(16);
    EXPECT_TRUE(manager->skillSlot->gameObject()->activeSelf());
    EXPECT_EQ(manager->skillSlot->GetSkillIdx(), 0);
    EXPECT_FALSE(manager->drawSkillSlots[0]->gameObject()->activeSelf());
    gold = manager->myPlayerInfo->GetGold();
    manager->TouchSkillSlot();
    EXPECT_EQ(manager->tutorialIdx, 6);
    EXPECT_EQ(manager->myPlayerInfo->GetGold(), gold - 100);
    EXPECT_FALSE(manager->skillSlot->gameObject()->activeSelf());

    // Step 6: the level, the percentages and the upgrades, then the free phase under the block panel.
    ASSERT_TRUE(WaitTalk());
    EXPECT_EQ(Shown(), manager->Ment(16));
    EXPECT_TRUE(Active(manager->levelObj));
    EXPECT_TRUE(Active(manager->levelUpButton));
    EXPECT_TRUE(Active(manager->tutorialGoldObj));
    EXPECT_EQ(manager->tutorialGoldText->text, std::to_string(manager->myPlayerInfo->GetGold()));
    manager->TouchNextButton();
    EXPECT_FALSE(Active(manager->levelObj));
    EXPECT_TRUE(Active(manager->percentObj));
    manager->TouchNextButton();
    EXPECT_FALSE(Active(manager->percentObj));
    for (const auto& button : manager->typeUpgradeButtons) EXPECT_TRUE(Active(button));
    manager->TouchNextButton();
    for (const auto& button : manager->typeUpgradeButtons) EXPECT_FALSE(Active(button));
    EXPECT_FALSE(TalkShown());
    EXPECT_TRUE(Active(manager->blockPanel));
    EXPECT_EQ(manager->gameState, PvpGameState::Start);

    // Step 7: the hero's active skill freezes the battle; a second use changes nothing.
    manager->StartSkillTutorial();
    EXPECT_EQ(manager->tutorialIdx, 7);
    EXPECT_EQ(manager->gameState, PvpGameState::Ready);
    ASSERT_TRUE(WaitTalk());
    EXPECT_EQ(Shown(), manager->Ment(19));
    manager->StartSkillTutorial();
    EXPECT_EQ(manager->tutorialIdx, 7);
    EXPECT_EQ(manager->mentIdx, 19);
    EXPECT_TRUE(TalkShown());
    NextUntilText(21);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);
    EXPECT_FALSE(TalkShown());

    // Step 8: the opponent castle's skill effect cues the castle lesson; the clock keeps running.
    manager->otherPlayerInfo->castleSkillEffect->SetActive(true);
    EXPECT_EQ(manager->tutorialIdx, 8);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);
    const int32_t round = manager->currentRound;
    ASSERT_TRUE(WaitTalk());
    EXPECT_EQ(Shown(), manager->Ment(21));
    ASSERT_TRUE(RunUntil([&] { return manager->currentRound == round + 1; }, 2000));
    // A later use of the hero's skill does not send the lessons back.
    manager->StartSkillTutorial();
    EXPECT_EQ(manager->tutorialIdx, 8);
}

TEST_F(PvpTutorialTest, TheLastNextEndsInADrawAndTheSaveStoresStepNine) {
    ASSERT_NE(manager, nullptr);
    scripted->SetReply(kConnectPath, Code("OK"));
    scripted->SetReply(kSavePath, engine::ScriptedReply::Ok("\"OK\""));
    PlayToStep7();
    manager->StartNexusSkillTutorial();
    ASSERT_TRUE(WaitTalk());
    NextUntilText(23);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);
    manager->TouchNextButton();
    EXPECT_EQ(manager->mentIdx, 23) << "the last Next does not advance the text";
    EXPECT_EQ(manager->gameState, PvpGameState::End);
    EXPECT_EQ(manager->gameType, 2);
    EXPECT_TRUE(manager->resultPanelOpened);
    EXPECT_TRUE(manager->gameResultPanel->gameObject()->activeSelf());
    EXPECT_FALSE(manager->backgroundImage->gameObject()->activeSelf());
    EXPECT_FALSE(Active(manager->blockPanel));
    StepFrames(8);
    const auto saves = scripted->RequestsTo(kSavePath);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_NE(saves[0].body.find(R"("user_index":"77")"), std::string::npos) << saves[0].body;
    EXPECT_NE(saves[0].body.find(R"("tutorial_index":"9")"), std::string::npos) << saves[0].body;
    EXPECT_NE(saves[0].body.find(R"("tutorial_param":"0")"), std::string::npos) << saves[0].body;
    EXPECT_EQ(player->Record().tutorial_index, 9);
    EXPECT_TRUE(CanLeave());
    EXPECT_FALSE(RetryOffered());
    EXPECT_TRUE(scripted->RequestsTo(kResultPath).empty()) << "the tutorial sends no PvP result";
}

TEST_F(PvpTutorialTest, ASaveOrCheckNotAnsweredOkOffersTheRetryWhichSavesAgain) {
    ASSERT_NE(manager, nullptr);
    const struct {
        const char* name;
        const char* connect;
        engine::ScriptedReply save;
        size_t savesBeforeRetry;  // at least
    } cases[] = {
        {"save refused", "OK", engine::ScriptedReply::Ok("\"NO\""), 1},
        {"save failed", "OK", engine::ScriptedReply::Status(500, std::string("oops")), 1},
        {"no connection", "ERROR", engine::ScriptedReply::Ok("\"OK\""), 0},
    };
    // The end of the battle starts the check; without a connection the retry is offered and no save goes.
    scripted->SetReply(kConnectPath, Code("ERROR"));
    manager->EndGame(2);
    StepFrames(8);
    EXPECT_TRUE(RetryOffered());
    EXPECT_TRUE(scripted->RequestsTo(kSavePath).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->ClearLog();
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 8;
        manager->gameResultExitButton->interactable = false;
        scripted->SetReply(kConnectPath, Code(c.connect));
        scripted->SetReply(kSavePath, c.save);
        manager->TouchResendButton();
        StepFrames(8);
        // (A failed status may be sent again by the client itself before it answers.)
        const size_t saves = scripted->RequestsTo(kSavePath).size();
        if (c.savesBeforeRetry == 0) {
            EXPECT_EQ(saves, 0u);
        } else {
            EXPECT_GE(saves, c.savesBeforeRetry);
        }
        EXPECT_TRUE(RetryOffered());
        EXPECT_TRUE(manager->recheckConnectButton->interactable);
        EXPECT_FALSE(CanLeave());
        EXPECT_EQ(player->Record().tutorial_index, 8);
        // The retry, through the reconnect panel's own button: checked again and saved this time.
        scripted->SetReply(kConnectPath, Code("OK"));
        scripted->SetReply(kSavePath, engine::ScriptedReply::Ok("\"OK\""));
        manager->recheckConnectButton->onClick.Invoke();
        EXPECT_FALSE(RetryOffered());
        EXPECT_FALSE(manager->recheckConnectButton->interactable);
        StepFrames(8);
        EXPECT_EQ(scripted->RequestsTo(kSavePath).size(), saves + 1);
        EXPECT_TRUE(CanLeave());
        EXPECT_EQ(player->Record().tutorial_index, 9);
        EXPECT_TRUE(scripted->RequestsTo(kResultPath).empty());
    }
}

TEST_F(PvpTutorialTest, ASaveTheTransportDropsOffersTheRetryAfterTheLimit) {
    ASSERT_NE(manager, nullptr);
    manager->gameState = PvpGameState::End;
    HTTPClient::Instance->connecting = true;  // another request in flight: the save goes unanswered
    manager->SaveTutorial();
    HTTPClient::Instance->connecting = false;
    StepFrames(6);
    EXPECT_FALSE(RetryOffered()) << "the reply may still come";
    StepSeconds(PvpGameManager::kResultReplyLimit + 0.5f);
    EXPECT_TRUE(RetryOffered());
    EXPECT_FALSE(CanLeave());
    scripted->SetReply(kConnectPath, Code("OK"));
    scripted->SetReply(kSavePath, engine::ScriptedReply::Ok("\"OK\""));
    manager->recheckConnectButton->onClick.Invoke();
    StepFrames(8);
    EXPECT_EQ(scripted->RequestsTo(kSavePath).size(), 1u);
    EXPECT_TRUE(CanLeave());
    EXPECT_EQ(player->Record().tutorial_index, 9);
    // The answered save's watch offers nothing more.
    StepSeconds(PvpGameManager::kResultReplyLimit + 0.5f);
    EXPECT_FALSE(RetryOffered());
}

TEST_F(PvpTutorialTest, TheTutorialNeitherPausesNorOpensDetails) {
    ASSERT_NE(manager, nullptr);
    manager->gameState = PvpGameState::Start;
    manager->OpenPausePanel();
    manager->OnApplicationFocus(false);
    EXPECT_FALSE(manager->isOnPausePanel);
    EXPECT_FALSE(manager->pausePanel->gameObject()->activeSelf());
    manager->OpenDetailPanel(1);
    EXPECT_FALSE(manager->detailPanel->gameObject()->activeSelf());
    manager->OpenSkillDetailPanel(0);
    EXPECT_FALSE(manager->skillDetailPanel->gameObject()->activeSelf());
}

}  // namespace
