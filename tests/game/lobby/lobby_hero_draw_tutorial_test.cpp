// The tutorial's free ten-hero draw against a scripted backend: draws that replace each other, the cards,
// the confirmation that keeps one draw (counted then, and retried after a failure) and the tenth draw.
#include "game/lobby/lobby_hero_draw_tutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Scripts backend replies for the tutorial draw and checks what the player record, the buttons and
// the cards make of them. Each test sets the reply of a route before the touch that sends the
// request, then lets Settle deliver it. A draw only fills the cards and counts its new heroes in
// heroCnt; the record changes when the confirmation is answered with OK. The replies name heroes
// by number, one above the key used in the design tables and the record.
engine::ScriptedReply Code(const char* code) {
    return engine::ScriptedReply::Ok(std::string("\"") + code + "\"");
}

// Ten results: `fresh` new heroes (numbers 1 to 3 in turn) first, then duplicates of hero 2.
engine::ScriptedReply Draw(int32_t fresh) {
    std::string heroes, tokens;
    for (int32_t k = 0; k < 10; ++k) {
        heroes += (k ? "," : "") + std::to_string(k < fresh ? k % 3 + 1 : 2);
        tokens += (k ? "," : "") + std::to_string(k < fresh ? 0 : 5);
    }
    return engine::ScriptedReply::Ok(R"({"msg":"OK","hero_index":[)" + heroes + R"(],"hero_token":[)" +
                                     tokens + "]}");
}

class HeroDrawTutorialTest : public LobbyTest {
protected:
    HeroDrawTutorialTest() {
        BuildLobby();
        for (int32_t key = 0; key < 3; ++key) {
            HeroInfo design;
            design.heroIdx = key;
            design.heroFirstName = "First" + std::to_string(key);
            design.heroLastName = "Last" + std::to_string(key);
            // Grades run 3, 4, 5 for keys 0 to 2, so the duplicates of hero number 2 (key 1) are
            // of grade 4.
            design.heroGrade = 3 + key;
            data->heroInfo[key] = design;
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[key].heroIdx = key;
        }
        // Entry 7 is the one that counts new heroes, so the list has to exist before a
        // confirmation adds to it.
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(30, 0);
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 5;
        tutorial = engine::GameObject::Create("Draw Tutorial")->AddComponent<LobbyHeroDrawTutorial>();
        auto node = [](const char* name) {
            return engine::Ref<engine::GameObject>(engine::GameObject::Create(name));
        };
        tutorial->panel = node("Panel");
        tutorial->confirmButton = node("Confirm");
        tutorial->reloadButton = node("Reload");
        tutorial->offDrawResultButton = node("Close");
        tutorial->openAllBtn = node("Open All");
        tutorial->resultPanel = node("Result");
        for (int32_t k = 0; k < LobbyHeroDrawTutorial::kCards; ++k)
            tutorial->results.emplace_back(node("Card")->AddComponent<LobbyHeroDrawTutorialSlot>());
        // The buttons start hidden, so a test that finds one shown knows the tutorial has shown
        // it.
        for (engine::Ref<engine::GameObject>* button :
             {&tutorial->confirmButton, &tutorial->reloadButton, &tutorial->offDrawResultButton})
            (*button)->SetActive(false);
        // Saving the tutorial step follows a successful confirmation, so its reply is scripted
        // here for all tests.
        scripted->SetReply("/User/Tutorial_Save", Code("OK"));
        // The first frame comes after the wiring, so the component starts with its nodes and cards
        // in place.
        StepFrames(1);
    }
    void DrawOnce(int32_t fresh) {
        scripted->SetReply("/User/Tutorial_Buy_Hero", Draw(fresh));
        tutorial->TouchDrawButton();
        Settle();
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }

    LobbyHeroDrawTutorial* tutorial = nullptr;
};

TEST_F(HeroDrawTutorialTest, OnlyTheConfirmedDrawCountsItsNewHeroes) {
    DrawOnce(4);
    // Counts cards, not different heroes: the four new cards hold heroes 1, 2, 3 and 1 again.
    EXPECT_EQ(tutorial->heroCnt, 4);
    DrawOnce(7);
    DrawOnce(2);
    EXPECT_EQ(tutorial->drawCnt, 3);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 0);
    tutorial->OpenResultAll();
    // New heroes are presented one after another and each End_Hero_Open moves on to the next,
    // until shownHero is negative. The bound of 3 keeps a presentation that never ends from
    // hanging the test.
    for (int32_t shown = 0; shown < 3 && tutorial->shownHero >= 0; ++shown) tutorial->End_Hero_Open();
    EXPECT_TRUE(Shown(tutorial->confirmButton));
    scripted->SetReply("/User/Tutorial_Buy_Hero_Confirm", Code("OK"));
    tutorial->TouchConfirmButton();
    Settle();
    // Only the last draw counts: 2, not 4 + 7 + 2 = 13.
    EXPECT_EQ(player->Record().userAchieveInfo[7], 2);
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Save"), 1);
    EXPECT_EQ(player->Record().tutorial_index, 6);
    EXPECT_EQ(tutorial->mentIdx, 4);
    EXPECT_FALSE(Shown(tutorial->resultPanel));
    // Confirmed once: no second confirmation.
    tutorial->TouchConfirmButton();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Buy_Hero_Confirm"), 1);
}

TEST_F(HeroDrawTutorialTest, FailedConfirmationCanBeSentAgain) {
    DrawOnce(3);
    scripted->SetReply("/User/Tutorial_Buy_Hero_Confirm", Code("ERROR"));
    tutorial->TouchConfirmButton();
    Settle();
    // The flag must stay false after a failure, since a finished tutorial sends no second
    // confirmation.
    EXPECT_FALSE(tutorial->isEndDrawTutirial);
    EXPECT_TRUE(Shown(tutorial->confirmButton));
    EXPECT_EQ(player->Record().userAchieveInfo[7], 0);
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Save"), 0);
    scripted->SetReply("/User/Tutorial_Buy_Hero_Confirm", Code("OK"));
    tutorial->TouchConfirmButton();
    Settle();
    // The scripted count covers the failed request too, so 2 means one failure and one retry.
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Buy_Hero_Confirm"), 2);
    EXPECT_TRUE(tutorial->isEndDrawTutirial);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 3);
    EXPECT_EQ(player->Record().tutorial_index, 6);
}

TEST_F(HeroDrawTutorialTest, DrawWithoutNewHeroesOpensEveryCardAtOnce) {
    DrawOnce(0);
    EXPECT_EQ(tutorial->heroCnt, 0);
    tutorial->OpenResultAll();
    // With no new hero to present, nothing interrupts the opening, so no End_Hero_Open call is
    // needed.
    for (const auto& card : tutorial->results) EXPECT_TRUE(card->isOpened);
    EXPECT_EQ(tutorial->openCnt, 10);
    EXPECT_FALSE(Shown(tutorial->openAllBtn));
    EXPECT_TRUE(Shown(tutorial->reloadButton));
}

TEST_F(HeroDrawTutorialTest, TenthDrawConfirmsByItselfAndEndsWithTheCloseButton) {
    // Set before the draw, because the tenth draw sends the confirmation without a touch on the
    // button.
    scripted->SetReply("/User/Tutorial_Buy_Hero_Confirm", Code("OK"));
    // The argument is the number of draws already made: 9 here, and the next draw brings drawCnt
    // to 10.
    tutorial->SetRemainDrawCnt(9);
    DrawOnce(1);
    EXPECT_EQ(tutorial->drawCnt, 10);
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Buy_Hero_Confirm"), 1);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 1);
    tutorial->OpenResultAll();
    tutorial->End_Hero_Open();
    EXPECT_TRUE(Shown(tutorial->offDrawResultButton));
    EXPECT_FALSE(Shown(tutorial->confirmButton));
    // Ten draws made: the draw control only hides the buttons and darkens the background.
    tutorial->TouchDrawButton();
    Settle();
    // Still the one request from DrawOnce; the nine earlier draws were only set as a count and
    // never sent.
    EXPECT_EQ(scripted->CountTo("/User/Tutorial_Buy_Hero"), 1);
    EXPECT_EQ(tutorial->drawBackground.a, 1.0f);
}

TEST_F(HeroDrawTutorialTest, CardsShowNewHeroesAndTokens) {
    DrawOnce(1);
    const LobbyHeroDrawTutorialSlot& fresh = *tutorial->results[0];
    EXPECT_TRUE(fresh.newShown);
    EXPECT_TRUE(fresh.nameShown);
    // Number 1 in the reply is key 0 in the design table, hence First0 and Last0.
    EXPECT_EQ(fresh.heroNameText, "First0\n<size=40>Last0</size>");
    const LobbyHeroDrawTutorialSlot& duplicate = *tutorial->results[1];
    EXPECT_FALSE(duplicate.newShown);
    EXPECT_TRUE(duplicate.tokenShown);
    EXPECT_NE(duplicate.heroTokenText.find(" x5"), std::string::npos);
    // Hero 2 is of grade 4: a rare back without aura, which its opening keeps off.
    EXPECT_EQ(duplicate.backSprite, 1);
    EXPECT_FALSE(duplicate.auraShown);
    tutorial->results[0]->TouchSlot();
    EXPECT_EQ(tutorial->shownHero, 0);
    // Opening a card overwrites its entry with -99, so the same new hero is not presented a second
    // time.
    EXPECT_EQ(tutorial->heroIndexes[0], -99);
}

}  // namespace
}  // namespace lobby_test
