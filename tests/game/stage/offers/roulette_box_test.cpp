/*
 * Checks the gold table on its own, then plays the chest in a loaded chapter stage. OpenChest
 * walks the hero onto the chest and waits for the open button; box is set only there, so a stage
 * test calls it before touching box. The gold stage then pays into temporary goods 9, and the
 * panel either closes or goes on to the ruby stage, depending on the advert service and the day's
 * claims. The tests read the flags on ui to tell which way it went.
 */
#include "game/stage/offers/roulette_box.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_injector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/ads/ads_manager.h"
#include "tests/game/stage/offers/offer_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

TEST(RouletteBoxGold, TableByChapterDifficultyAndColumn) {
    struct Case {
        int32_t chapter;
        int32_t difficulty;
        int32_t column;
        int32_t gold;
    };
    // Chapter 6 and column 5 are the last that pay. A difficulty other than 0, 1 and 100, such as
    // 7, still yields an amount.
    const Case cases[] = {
        {3, 1, 5, 1800},   // hell
        {0, 0, 0, 150},    // normal
        {0, 100, 3, 200},  // easy
        {6, 100, 5, 3000},
        {6, 0, 5, 4500},
        {5, 7, 4, 3200},
        // No table row or column: no prize rather than a read past the tables.
        {7, 0, 0, 0},
        {-1, 0, 0, 0},
        {2, 1, 6, 0},
        {2, 1, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouletteBox::GoldAmount(c.chapter, c.difficulty, c.column), c.gold)
            << c.chapter << "/" << c.difficulty << "/" << c.column;
}

class RouletteTest : public OfferTest {
protected:
    // Shows the chest in the room in play and walks the hero onto it.
    void OpenChest() {
        game->rouletteBox->transform()->SetPosition(PlayerStatus::instance->transform()->position() +
                                                    engine::Vector3(0.0f, 0.0f, 3.0f));
        // Shown anew, as the room sequence shows it: its trigger is on again.
        game->rouletteBox->gameObject()->SetActive(false);
        game->rouletteBox->gameObject()->SetActive(true);
        ASSERT_TRUE(WalkOnto(*game->rouletteBox, [&] { return ui->rouletteBoxPanel->activeSelf(); }));
        box = game->rubyRoulette.get();
        ASSERT_NE(box, nullptr);
        // The panel's appear animation shows the open button.
        ASSERT_TRUE(RunUntil([&] { return box->openButton->activeSelf(); }, 120));
    }
    // Null until OpenChest takes it from game->rubyRoulette.
    RouletteBox* box = nullptr;
};

TEST_F(RouletteTest, GoldStagePaysTheDrawnTableAmountOnceAndClosesWithoutAnAdvert) {
    OpenChest();
    EXPECT_TRUE(ui->OnUIPanel);
    box->OpenBox();
    // Computed after OpenBox, so it follows whichever column selectedIdx holds: column 0 of
    // chapter 0 on normal gives 150, and the cell reads x150.
    const int32_t expected =
        RouletteBox::GoldAmount(game->chapterIdx, game->chapterDifficulty, box->selectedIdx);
    EXPECT_EQ(box->CellTexts()[0], "x" + std::to_string(expected));
    const int32_t before = game->GetTempAcquiredGoods(9);
    box->TouchGetButton();
    box->TouchGetButton();  // a second press pays nothing more
    EXPECT_EQ(game->GetTempAcquiredGoods(9), before + expected);
    // No advertisement service in this scene: the panel closes straight after the gold and the gate opens.
    EXPECT_FALSE(ui->rouletteBoxPanel->activeSelf());
    EXPECT_FALSE(ui->OnUIPanel);
    EXPECT_FALSE(ui->isOnRubyPanel);
}

TEST_F(RouletteTest, SpinAlwaysEndsOnTheBackendsPrizeInTheCentre) {
    OpenChest();
    // The panel stays open between the prizes, so the second and third spins start from the slots
    // an earlier spin left behind.
    for (int32_t prize : {777, 20, 55}) {
        PlayerInfoTestAccess::Edit(*player).ingameRubyReward = prize;
        box->StartRubyRoulette();
        EXPECT_TRUE(box->IsSpinning());
        ASSERT_TRUE(RunUntil([&] { return !box->IsSpinning(); }, 60 * 20)) << prize;
        EXPECT_EQ(box->CellTexts()[0], "x" + std::to_string(prize));
        // Slot 0 must stop exactly in the centre; slot 5 at 1250 fits a spacing of 250 a slot.
        EXPECT_EQ(box->slots[0]->anchoredPosition().x, 0.0f);
        EXPECT_EQ(box->slots[5]->anchoredPosition().x, 1250.0f);
        EXPECT_TRUE(box->closeButton->activeSelf());
        for (const std::string& text : box->CellTexts()) EXPECT_EQ(text.front(), 'x');
    }
}

TEST_F(RouletteTest, BackKeyClosesTheRubyStageUnlessTheRetryPanelIsUp) {
    OpenChest();
    // Set by hand, because this scene has no advert service to lead into the ruby stage.
    ui->isOnRubyPanel = true;
    box->isOnServerPanel = true;
    engine::InputInjector::PressBack();
    StepFrames(2);
    EXPECT_TRUE(ui->rouletteBoxPanel->activeSelf());
    box->isOnServerPanel = false;
    engine::InputInjector::PressBack();
    StepFrames(2);
    EXPECT_FALSE(ui->rouletteBoxPanel->activeSelf());
    EXPECT_FALSE(ui->isOnRubyPanel);
    // The press that closes the panel must not also open the pause panel.
    EXPECT_FALSE(ui->isOnPausePanel);
}

TEST_F(RouletteTest, RubyStageIsOfferedOnlyBelowFiveClaimsADay) {
    auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    // The ruby stage needs a loaded advert; without this wait the first cases could close straight
    // after the gold, as in the gold test.
    ASSERT_TRUE(RunUntil([&] { return ads->rewardedAd; }, 120));
    struct Case {
        int32_t claimedToday;
        bool rubyStage;
    };
    const Case cases[] = {{0, true}, {4, true}, {5, false}, {9, false}};
    for (const Case& c : cases) {
        PlayerInfoTestAccess::Edit(*player).ingame_ads_rubybox = c.claimedToday;
        OpenChest();
        box->OpenBox();
        const int32_t before = game->GetTempAcquiredGoods(9);
        box->TouchGetButton();
        EXPECT_GT(game->GetTempAcquiredGoods(9), before) << c.claimedToday;  // the gold is paid either way
        EXPECT_EQ(ui->rouletteBoxPanel->activeSelf(), c.rubyStage) << c.claimedToday;
        EXPECT_EQ(ui->isOnRubyPanel, c.rubyStage) << c.claimedToday;
        if (c.rubyStage) {
            EXPECT_TRUE(box->rubyExplain->activeSelf());
            // Four claims leave 5 - 4 = 1, so the text must contain 1.
            EXPECT_NE(box->adsRemainText->text.find(std::to_string(5 - c.claimedToday)), std::string::npos)
                << box->adsRemainText->text;
            // The ruby stage holds the panel open, so it is closed here for the shared checks
            // below and for the next round's chest.
            box->TouchCloseButton();
        }
        EXPECT_FALSE(ui->rouletteBoxPanel->activeSelf());
        EXPECT_FALSE(ui->OnUIPanel);
    }
}

}  // namespace
}  // namespace stage_test
