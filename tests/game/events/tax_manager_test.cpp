// The tax panel: the income shown from the chapter's row, the heroes' grade and star shares, their own
// bonuses and the pass bonus; and the claims, whose failures leave the claim open.
#include <string>
#include <vector>

#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "game/account/ads/ads_manager.h"
#include "game/events/tax_hero_slot.h"
#include "game/events/tax_manager.h"
#include "tests/game/events/mail_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

constexpr const char* kTaxPath = "/User/Tax_Income_Renewal";

class TaxManagerTest : public mail_test::MailTest {
protected:
    TaxManagerTest() {
        // Row 1 pays 1000 gold, row 2 2000; scrolls k + 1 of kind k.
        for (int32_t row = 1; row <= 2; ++row) {
            TaxChapterInfo info;
            info.taxIdx = row;
            info.taxGold = 1000 * row;
            for (int32_t k = 0; k < 9; ++k) info.scrollCounts.push_back(k + 1);
            data->taxChapterInfo[row] = info;
        }
        // Heroes 0 to 3 of grades 2, 3, 4 and 3; hero 1 adds a gold percentage, hero 2 scrolls of kind 3.
        const int32_t grades[] = {2, 3, 4, 3};
        for (int32_t h = 0; h < 4; ++h) {
            HeroInfo hero;
            hero.heroGrade = grades[h];
            data->heroInfo[h] = hero;
            data->taxHeroInfo[h] = TaxHeroInfo{h, 0, {0, 0}};
        }
        data->taxHeroInfo[1] = TaxHeroInfo{1, 99, {5, 5}};
        data->taxHeroInfo[2] = TaxHeroInfo{2, 3, {2, 3}};
        PlayerInfoTestAccess::Edit(*player).chapter_clear = 20;
        service->serverFlags[16] = true;  // the pass season is closed unless a test opens it
    }
    void Own(int32_t h, int32_t stars) {
        userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[h];
        hero.hasHero = true;
        hero.heroIdx = h;
        hero.heroStar = stars;
    }
    TaxManager* Tax() const { return lobby->tax_manager.get(); }
    std::string Shown(size_t i) const { return Tax()->rewardTexts[i]->text; }
    void ReplyTax(const std::string& code) {
        if (code != "OK") {
            Reply(kTaxPath, "{\"msg\":\"" + code + "\"}");
            return;
        }
        Reply(
            kTaxPath,
            R"({"msg":"OK","reward_gold":1100,"reward_scroll_hero":1,"reward_scroll_sword":2,"reward_scroll_bow":3,)"
            R"("reward_scroll_magic":4,"reward_scroll_armor":5,"reward_scroll_ring":6,"reward_scroll_bracelet":7,)"
            R"("reward_scroll_earring":8,"reward_scroll_necklace":9})");
    }
};

TEST_F(TaxManagerTest, ChapterProgressPicksTheRowAndOpensThePanel) {
    struct Case {
        int32_t progress;
        bool opens;
        const char* gold;
    };
    const Case cases[] = {{19, false, ""}, {20, true, "1000"}, {39, true, "1000"}, {40, true, "2000"}};
    BuildMailLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        PlayerInfoTestAccess::Edit(*player).chapter_clear = c.progress;
        Tax()->taxPanel->FastClose();
        Tax()->OpenPanel();
        EXPECT_EQ(Tax()->taxPanel->gameObject()->activeSelf(), c.opens);
        if (c.opens) {
            EXPECT_EQ(Shown(0), c.gold);
        } else {
            EXPECT_EQ(NoticeShown(), engine::Format(Text("Chapter_Error"), "1-1"));
        }
    }
}

TEST_F(TaxManagerTest, HeroesAndThePassRaiseTheShownIncome) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> owned;  // hero, stars
        bool passOpen;
        int32_t gold;
        int32_t scroll3;
    };
    const std::vector<Case> cases = {
        {{}, false, 1000, 4},
        {{}, true, 1100, 4},
        // A grade-2 hero adds nothing; grade 3 with 2 stars adds 6 %; grade 4 with no star 4 %.
        {{{0, 4}}, false, 1000, 4},
        {{{3, 2}}, false, 1060, 4},
        // Hero 1 (grade 3, own bonus 5 + 5 % from four stars): 1 star 4 % + 5 %, 4 stars 10 % + 10 %.
        {{{1, 1}}, false, 1090, 4},
        {{{1, 4}}, false, 1200, 4},
        // Hero 2 (grade 4, 2 scrolls of kind 3 from one star, 3 more from four stars).
        {{{2, 0}}, false, 1040, 4},
        {{{2, 1}}, false, 1080, 6},
        {{{2, 4}}, false, 1200, 9},
    };
    BuildMailLobby();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        PlayerInfoTestAccess::Edit(*player).userHeroInfo.clear();
        for (const auto& [hero, stars] : cases[i].owned) Own(hero, stars);
        service->serverFlags[16] = !cases[i].passOpen;
        Tax()->InitPanel();
        EXPECT_EQ(Shown(0), std::to_string(cases[i].gold));
        EXPECT_EQ(Shown(4), "x" + std::to_string(cases[i].scroll3));
    }
}

TEST_F(TaxManagerTest, OwnedHeroesFillTheSlotsByGradeThenTheOthers) {
    Own(2, 1);
    Own(3, 0);
    BuildMailLobby();
    Tax()->OpenPanel();
    const auto& slots = Tax()->taxHeroSlots;
    EXPECT_EQ(slots[0]->heroIdx, 3);
    EXPECT_EQ(slots[1]->heroIdx, 2);
    EXPECT_EQ(slots[2]->heroIdx, 0);
    EXPECT_EQ(slots[3]->heroIdx, 1);
    EXPECT_FALSE(slots[1]->lockImage->activeSelf());
    EXPECT_TRUE(slots[1]->starImages[0]->activeSelf());
    EXPECT_FALSE(slots[1]->starImages[1]->activeSelf());
    EXPECT_TRUE(slots[2]->lockImage->activeSelf());
}

TEST_F(TaxManagerTest, EachSlotReadsItsHerosNameAndOnlyTheHeroesSlotsShow) {
    const char* first[] = {"Aria", "Borin", "Celeste", "Dorian"};
    const char* last[] = {"Swiftwind", "Ironfist", "Moonveil", "Blackthorn"};
    for (int32_t h = 0; h < 4; ++h) {
        data->heroInfo[h].heroFirstName = first[h];
        data->heroInfo[h].heroLastName = last[h];
    }
    Own(2, 1);
    BuildMailLobby();
    Tax()->OpenPanel();
    const auto& slots = Tax()->taxHeroSlots;
    // The owned hero first, then the others in hero order, each reading its name; a hero not owned is
    // dimmed under its lock but still named.
    const int32_t order[] = {2, 0, 1, 3};
    for (size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const int32_t h = order[s];
        EXPECT_TRUE(slots[s]->gameObject()->activeSelf());
        ASSERT_TRUE(slots[s]->nameText);
        EXPECT_EQ(slots[s]->nameText->text, std::string(first[h]) + "\n" + last[h]);
        EXPECT_EQ(slots[s]->lockImage->activeSelf(), s != 0);
    }
    // A slot for every hero of the table; the slots no hero took are not in the list.
    const size_t heroes = data->heroInfo.size();
    ASSERT_LT(heroes, slots.size());
    for (size_t s = 0; s < slots.size(); ++s)
        EXPECT_EQ(slots[s]->gameObject()->activeSelf(), s < heroes) << s;
}

TEST_F(TaxManagerTest, HeroExplanationShowsItsShare) {
    Own(1, 4);
    Own(2, 4);
    BuildMailLobby();
    Tax()->OpenPanel();
    Tax()->ShowHeroInfo(0, 1);
    // Grade 3 at four stars: 2 × 5 = 10 %, and its own 10 %.
    EXPECT_EQ(Tax()->explainText->text, "+ 20%");
    EXPECT_FALSE(Tax()->explainGoodsText->gameObject()->activeSelf());
    Tax()->ShowHeroInfo(1, 2);
    EXPECT_EQ(Tax()->explainText->text, "+ 20%");
    EXPECT_EQ(Tax()->explainGoodsText->text, "+ 5");
    EXPECT_TRUE(Tax()->explainGoodsText->gameObject()->activeSelf());
    // A hero not owned shows nothing when tapped; a drag on the list hides the box.
    Tax()->taxHeroSlots[3]->TouchSlot();
    EXPECT_EQ(Tax()->explainText->text, "+ 20%");
    Tax()->OffHeroInfo();
    EXPECT_FALSE(Tax()->explianRectT->gameObject()->activeSelf());
}

TEST_F(TaxManagerTest, BoostedPanelShowsOneAndAHalfRoundedToEven) {
    BuildMailLobby();
    Tax()->OpenPanel();
    Tax()->OpenAdPanel();
    EXPECT_EQ(Tax()->adSlotTexts[0]->text, "1500");
    EXPECT_EQ(Tax()->adSlotTexts[3]->text, "x4");  // 3 × 1.5 = 4.5
    EXPECT_EQ(Tax()->adSlotTexts[5]->text, "x8");  // 5 × 1.5 = 7.5
}

TEST_F(TaxManagerTest, PlainClaimShowsTheGrantedAmounts) {
    ReplyTax("OK");
    BuildMailLobby();
    Tax()->OpenPanel();
    const int64_t gold = player->Record().userGold;
    Tax()->TouchAcquireButton(0);
    Tax()->TouchAcquireButton(0);
    Settle();
    EXPECT_EQ(Sent(kTaxPath), 1);
    EXPECT_EQ(player->Record().userGold, gold + 1100);
    EXPECT_TRUE(player->Record().isGotTax);
    EXPECT_EQ(Tax()->rewardPanelTexts[0]->text, "1100");
    EXPECT_EQ(Tax()->rewardPanelTexts[9]->text, "x9");
    EXPECT_FALSE(Tax()->claimButtons[0]->activeSelf());
    EXPECT_TRUE(Tax()->claimButtons[1]->activeSelf());
}

TEST_F(TaxManagerTest, FailedClaimGivesTheButtonBack) {
    ReplyTax("ERROR");
    BuildMailLobby();
    Tax()->OpenPanel();
    Tax()->TouchAcquireButton(0);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_TRUE(Tax()->canTouch);
    ReplyTax("OK");
    Tax()->TouchAcquireButton(0);
    Settle();
    EXPECT_EQ(Sent(kTaxPath), 2);
    EXPECT_TRUE(player->Record().isGotTax);
}

TEST_F(TaxManagerTest, ClaimTakenOnTheBackendClosesTheClaim) {
    ReplyTax("GOT");
    BuildMailLobby();
    Tax()->OpenPanel();
    Tax()->TouchAcquireButton(0);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Daily_ClearError_Detail"));
    EXPECT_FALSE(Tax()->canTouch);
}

TEST_F(TaxManagerTest, FailedBoostedClaimGivesTheButtonBack) {
    engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ReplyTax("ERROR");
    BuildMailLobby();
    Tax()->OpenPanel();
    Tax()->TouchAcquireButton(1);
    Settle();
    EXPECT_NE(LastBody(kTaxPath).find("\"isbool\":\"True\""), std::string::npos);
    EXPECT_TRUE(Tax()->canTouch);
    EXPECT_FALSE(player->Record().isGotTax);
}

// The boosted claim's buttons take a press while today's income is there to collect, and show as
// unavailable once it is collected: in this visit, or before it (the login says so).
TEST_F(TaxManagerTest, TheBoostShowsAsUnavailableOnceTheDaysIncomeIsCollected) {
    const auto pressable = [this] {
        std::vector<bool> on;
        for (const auto* button :
             {&Tax()->freeButton, &Tax()->adButton, &Tax()->checkPanelFreeButton, &Tax()->checkPanelAdButton})
            on.push_back((*button)->GetComponent<engine::Button>()->interactable);
        return on;
    };
    ReplyTax("OK");
    BuildMailLobby();
    Tax()->OpenPanel();
    EXPECT_EQ(pressable(), std::vector<bool>(4, true));
    Tax()->TouchAcquireButton(0);
    Settle();
    ASSERT_TRUE(player->Record().isGotTax);
    EXPECT_EQ(pressable(), std::vector<bool>(4, false));
}

TEST_F(TaxManagerTest, ALobbyOpenedAfterTheDaysClaimShowsTheBoostUnavailable) {
    PlayerInfoTestAccess::Edit(*player).isGotTax = true;
    BuildMailLobby();
    Tax()->OpenPanel();
    EXPECT_FALSE(Tax()->freeButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Tax()->checkPanelFreeButton->GetComponent<engine::Button>()->interactable);
    Tax()->TouchAcquireButton(1);
    Settle();
    EXPECT_EQ(Sent(kTaxPath), 0);
}

}  // namespace
