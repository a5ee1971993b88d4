// The shop's purchases (local price checks, one request, debit only on success), the advertisement-box
// cool-downs under the fake clock and the daily reset of the goods.
#include <string>

#include "engine/text/date_time.h"
#include "game/account/ads/ads_manager.h"
#include "game/events/golden_carriage_manager.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace {

using engine::ScriptedReply;
using shop_test::ShopTest;

constexpr const char* kItemBox = "/User/Buy_Box_Item";
constexpr const char* kItemBox10 = "/User/Buy_Box_Item_10";
constexpr const char* kHeroBox = "/User/Buy_Box_Hero_New_2";
constexpr const char* kHeroBox10 = "/User/Buy_Box_Hero_10_New_2";
constexpr const char* kGold = "/User/Buy_Gold";
constexpr const char* kEnergy = "/User/Buy_Energy";
constexpr const char* kDiamond = "/User/Buy_Diamond_1";

// Builds the lobby in the constructor, so its tests change the record of a shop that is already
// running. The replies set here let the item and hero draws succeed; a test that needs a refusal
// replaces the reply for that path before it buys.
class ShopPurchaseTest : public ShopTest {
protected:
    ShopPurchaseTest() {
        BuildLobby();
        scripted->SetReply(kItemBox,
                           ScriptedReply::Ok(R"({"msg":"OK","user_item_index":900,"item_index":1,)"
                                             R"("item_grade":2,"item_option_1":4,"item_option_2":0})"));
        // "SAME" counts as a success as well: offer 11 receives this reply and its 500 ruby are
        // still debited.
        scripted->SetReply(kHeroBox, ScriptedReply::Ok(R"({"msg":"SAME","hero_index":3,"hero_token":5})"));
        scripted->SetReply(kItemBox10, ScriptedReply::Ok(TenItems()));
        scripted->SetReply(kHeroBox10, ScriptedReply::Ok(TenHeroes()));
    }

    // Builds a reply of parallel arrays in which position k describes one item, with keys 1000 to
    // 1009. The separator is empty for the first entry, so no array starts with a comma. Both
    // option fields share one list of zeros.
    static std::string TenItems() {
        std::string keys, items, grades, options;
        for (int k = 0; k < 10; ++k) {
            const std::string sep = k ? "," : "";
            keys += sep + std::to_string(1000 + k);
            items += sep + "1";
            grades += sep + "1";
            options += sep + "0";
        }
        return R"({"msg":"OK","user_item_index":[)" + keys + R"(],"item_index":[)" + items +
               R"(],"item_grade":[)" + grades + R"(],"item_option_1":[)" + options +
               R"(],"item_option_2":[)" + options + "]}";
    }
    static std::string TenHeroes() {
        // Ten draws of the same hero with 5 tokens each; the two arrays must keep the same length,
        // as entries belong together by position.
        return R"({"msg":"OK","hero_index":[1,1,1,1,1,1,1,1,1,1],"hero_token":[5,5,5,5,5,5,5,5,5,5]})";
    }

    // Selects the offer, then confirms it. The order matters, since TouchBuyBoxButton() takes no
    // argument and works on the offer chosen just before. The frames stepped at the end let the
    // reply arrive, so callers can check the outcome at once.
    void Buy(int32_t offer) {
        shop->Set_Buy_Box(offer);
        shop->TouchBuyBoxButton();
        Settle();
    }
};

TEST_F(ShopPurchaseTest, RubyOffersAreSentAtTheirPriceAndRefusedOneRubyShort) {
    struct Case {
        int32_t offer;
        int64_t price;
        const char* path;
    };
    // Each offer is tried twice: with one ruby less than its price, which must send nothing, and
    // with the exact price, which must leave zero. For offer 1 that means 59 and then 60 ruby.
    const Case cases[] = {{1, 60, kItemBox},
                          {2, 300, kItemBox},
                          {10, 2700, kItemBox10},
                          {11, 500, kHeroBox},
                          {12, 4500, kHeroBox10}};
    for (const Case& c : cases) {
        PlayerInfoTestAccess::Edit(*player).userRuby = c.price - 1;
        // Hidden by hand so that the panel seen below belongs to this case and not to the one
        // before.
        popups->rubyLackPanel->gameObject()->SetActive(false);
        // Offers 1 and 2 share a path and requests add up over the loop, so each case compares
        // with the count at its own start instead of a fixed number.
        const int32_t sent = scripted->CountTo(c.path);
        Buy(c.offer);
        EXPECT_EQ(scripted->CountTo(c.path), sent) << c.offer;
        EXPECT_TRUE(RubyLackShown()) << c.offer;
        EXPECT_EQ(player->Record().userRuby, c.price - 1) << c.offer;
        // The refused purchase also clears the selection, so the offer has to be chosen again;
        // Buy() does that.
        EXPECT_EQ(shop->boxIndex, -1);

        PlayerInfoTestAccess::Edit(*player).userRuby = c.price;
        // Offers 1 and 2 are both answered with item key 900, so the inventory is emptied to let
        // each purchase start without the item of the last one.
        player->ReplaceInvenItems({});
        Buy(c.offer);
        EXPECT_EQ(scripted->CountTo(c.path), sent + 1) << c.offer;
        EXPECT_EQ(player->Record().userRuby, 0) << c.offer;
        if (itemResult->panel->close) itemResult->CloseResultPanel();
        // The check allows for there being no hero result panel, as in the item box cases that run
        // first.
        if (shop->result_hero_panel) shop->result_hero_panel->CloseResultPanel();
        StepFrames(12);
    }
}

TEST_F(ShopPurchaseTest, ABoxTheBackendRefusesTakesNothingAndCountsNothing) {
    // Exactly the price of offer 2, so the local check passes and the refusal comes from the
    // backend.
    PlayerInfoTestAccess::Edit(*player).userRuby = 300;
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[7] = 15;
    scripted->SetReply(kItemBox, ScriptedReply::Ok(R"({"msg":"NO"})"));
    Buy(2);
    EXPECT_TRUE(RubyLackShown());
    EXPECT_EQ(player->Record().userRuby, 300);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[7], 15);
    // The two refusals differ in what the player sees: "NO" offers ruby, while "TIME" shows the
    // server error notice. Neither one debits the 300 ruby.
    scripted->SetReply(kItemBox, ScriptedReply::Ok(R"({"msg":"TIME"})"));
    Buy(2);
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_EQ(player->Record().userRuby, 300);
}

TEST_F(ShopPurchaseTest, ARubyBoxDebitsCountsTheMissionsAndRevealsTheItem) {
    PlayerInfoTestAccess::Edit(*player).userRuby = 300;
    // A starting value other than zero shows that a single box adds to the weekly counter: 15
    // becomes 16.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[7] = 15;
    Buy(2);
    EXPECT_EQ(player->Record().userRuby, 0);
    EXPECT_EQ(player->Record().userDailyMissionInfo[8], 1);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[7], 16);
    // The key is the user_item_index of the scripted reply, so this proves that the drawn item
    // reached the inventory.
    ASSERT_EQ(player->Record().invenItems.count(900), 1u);
    EXPECT_TRUE(itemResult->panel->gameObject()->activeSelf());
    EXPECT_EQ(itemResult->tmp_boxType, 2);
    // Ten ruby boxes set the weekly counter to ten.
    PlayerInfoTestAccess::Edit(*player).userRuby = 2700;
    // The first reveal is ended and closed, with frames to spare, before the next box is bought.
    itemResult->Anim_End();
    itemResult->CloseResultPanel();
    StepFrames(12);
    Buy(10);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[7], 10);
}

TEST_F(ShopPurchaseTest, KeyBoxesNeedAKeyAndTenNeedTen) {
    PlayerInfoTestAccess::Edit(*player).rubyKeyCount = 0;
    // Without a key nothing is sent, and the ruby panel stays closed because this offer is paid in
    // keys.
    Buy(4);
    EXPECT_EQ(scripted->CountTo(kItemBox), 0);
    EXPECT_FALSE(RubyLackShown());
    PlayerInfoTestAccess::Edit(*player).rubyKeyCount = 9;
    shop->Set_Buy_Box(4);
    EXPECT_FALSE(shop->buy_Key_10_btn->activeSelf());
    // With 9 keys the button for ten is hidden, yet its handler is called directly: the handler
    // must check the count itself and not rely on the button's state.
    shop->TouchBuyBoxButton_Key_10();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Buy_Box_Item_10_Key"), 0);
    PlayerInfoTestAccess::Edit(*player).rubyKeyCount = 10;
    // Selecting the offer again is what refreshes the button for ten after the key count has
    // changed.
    shop->Set_Buy_Box(4);
    EXPECT_TRUE(shop->buy_Key_10_btn->activeSelf());
    scripted->SetReply("/User/Buy_Box_Item_10_Key", ScriptedReply::Ok(TenItems()));
    shop->TouchBuyBoxButton_Key_10();
    Settle();
    // Ten keys are taken for the one request, leaving none of the 10.
    EXPECT_EQ(player->Record().rubyKeyCount, 0);
    EXPECT_EQ(itemResult->tmp_boxType, 12);
}

TEST_F(ShopPurchaseTest, GoldEnergyAndTheDailyDiamond) {
    PlayerInfoTestAccess::Edit(*player).userRuby = 100;
    shop->Set_Buy_Gold(1);
    // Gold and the diamond are answered with a bare JSON string, hence the inner quotes, where the
    // boxes get an object.
    scripted->SetReply(kGold, ScriptedReply::Ok("\"OK\""));
    shop->Buy_Gold_Server();
    Settle();
    EXPECT_EQ(player->Record().userRuby, 0);
    EXPECT_EQ(player->Record().userGold, 20000);
    EXPECT_EQ(reward->reward_count->text, "20000");
    // "NEED" closes the top popup first, then offers ruby.
    scripted->SetReply(kGold, ScriptedReply::Ok("\"NEED\""));
    // The gold offer stays selected from the first purchase, so only the reply differs this time.
    shop->Buy_Gold_Server();
    Settle();
    EXPECT_TRUE(RubyLackShown());
    EXPECT_EQ(player->Record().userGold, 20000);

    // Energy for ruby: refused locally below 100, set from the reply otherwise.
    popups->rubyLackPanel->gameObject()->SetActive(false);
    // The gold purchase left 0 ruby, so this try is refused before a request is made.
    shop->TouchBuyEnergyButton(0);
    EXPECT_TRUE(RubyLackShown());
    EXPECT_EQ(scripted->CountTo(kEnergy), 0);
    PlayerInfoTestAccess::Edit(*player).userRuby = 100;
    scripted->SetReply(
        kEnergy,
        ScriptedReply::Ok(
            R"({"msg":"OK","energy":40,"ads_date":"2025-12-31 00:00:00","now_date":"2026-01-01 09:00:00"})"));
    shop->TouchBuyEnergyButton(0);
    Settle();
    // The reply's energy is the new total, not an amount to add: the record goes from 20 to 40,
    // and the reward popup shows the difference, 20.
    EXPECT_EQ(player->Record().userEnergy, 40);
    EXPECT_EQ(player->Record().userRuby, 0);
    EXPECT_EQ(reward->reward_count->text, "x20");

    // The daily diamond: 299 ruby is short, 300 is sent; "OK" marks the day's diamond taken.
    PlayerInfoTestAccess::Edit(*player).userRuby = 299;
    popups->rubyLackPanel->gameObject()->SetActive(false);
    Buy(20);
    EXPECT_TRUE(RubyLackShown());
    EXPECT_EQ(scripted->CountTo(kDiamond), 0);
    PlayerInfoTestAccess::Edit(*player).userRuby = 300;
    scripted->SetReply(kDiamond, ScriptedReply::Ok("\"OK\""));
    Buy(20);
    EXPECT_TRUE(player->Record().isBuyDia);
    EXPECT_EQ(player->Record().userDiamond, 1);
    EXPECT_EQ(player->Record().userRuby, 0);
    EXPECT_FALSE(shop->diaOneButton->interactable);
    Buy(20);
    // The count stays at 1: neither the try with 299 ruby nor the one after the day's diamond was
    // taken reaches the backend.
    EXPECT_EQ(scripted->CountTo(kDiamond), 1);
}

TEST_F(ShopPurchaseTest, HeroBoxWithACardAnsweredNoOffersRubyAndTenCardsShowTheIngredientNotice) {
    // Ten cards are enough for one draw and for ten, so both refusals come from the scripted
    // replies.
    PlayerInfoTestAccess::Edit(*player).summonCard = 10;
    scripted->SetReply("/User/Buy_Box_Hero_Card_New_2", ScriptedReply::Ok(R"({"msg":"NO"})"));
    Buy(13);
    EXPECT_TRUE(RubyLackShown());
    // The same "NO" has another meaning on this path: the notice about missing ingredients appears
    // instead of the ruby panel, and the 10 cards are kept.
    scripted->SetReply("/User/Buy_Box_Hero_10_Card", ScriptedReply::Ok(R"({"msg":"NO"})"));
    shop->Set_Buy_Box(13);
    shop->TouchBuyBoxButton_Key_10();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Ingredient_Lack_Detail"));
    EXPECT_EQ(player->Record().summonCard, 10);
}

// ---- advertisement boxes ----

class AdsClockTest : public ShopTest {
protected:
    // Claim times in the record are in the server's zone. Taking "now" from the same source keeps
    // the device's zone out of the differences.
    engine::DateTime ZoneNow() const { return ServerFunctionAccount::ServerNow(); }
};

TEST_F(AdsClockTest, AClockUnderAnHourTicksUntilTheBoxIsFree) {
    BuildLobby();
    // The gold box was claimed 23 h 58 min 30 s ago: a minute and a half to go.
    PlayerInfoTestAccess::Edit(*player).ads_time_gold = ZoneNow().AddHours(-24).AddSeconds(90);
    PlayerInfoTestAccess::Edit(*player).ads_time_ruby = ZoneNow().AddSeconds(-30);
    PlayerInfoTestAccess::Edit(*player).ads_time_hero = ZoneNow().AddHours(-200);
    // The lobby was built with the earlier claim times, so the boxes are set up again to read the
    // new ones.
    shop->InitShopBox();
    EXPECT_FALSE(shop->is_ads_ok[0]);
    EXPECT_EQ(shop->ads_remain_times[0]->text,
              "1" + Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain"));
    // The ruby box is three days away; the hero box is free.
    EXPECT_EQ(shop->ads_remain_times[1]->text, "2" + Text("SeasonPass_Remain_Day") + " 23" +
                                                   Text("SeasonPass_Remain_Hour") + " " +
                                                   Text("SeasonPass_Remain"));
    EXPECT_TRUE(shop->is_ads_ok[2]);
    EXPECT_EQ(shop->ads_remain_times[2]->text, Text("Shop_Ads_Free_Available"));

    // After 61 seconds about 29 of the 90 are left, so the box must still be closed. By 121
    // seconds the second minute tick has passed and found the wait over.
    StepSeconds(61.0f);
    EXPECT_FALSE(shop->is_ads_ok[0]);
    StepSeconds(60.0f);
    EXPECT_TRUE(shop->is_ads_ok[0]);
    EXPECT_EQ(shop->ads_remain_times[0]->text, Text("Shop_Ads_Free_Available"));
}

TEST_F(AdsClockTest, ASpanUnderADayReadsHoursAndMinutes) {
    BuildLobby();
    PlayerInfoTestAccess::Edit(*player).ads_time_gold =
        ZoneNow().AddHours(-20).AddMinutes(-30).AddSeconds(-30);
    shop->Set_Ads_Time();
    EXPECT_EQ(shop->ads_remain_times[0]->text, "3" + Text("SeasonPass_Remain_Hour") + " 29" +
                                                   Text("SeasonPass_Remain_Minutes") + " " +
                                                   Text("SeasonPass_Remain"));
}

TEST_F(AdsClockTest, AClaimedBoxIsStampedAndCoolsDownAgain) {
    BuildLobby();
    PlayerInfoTestAccess::Edit(*player).ads_time_gold = ZoneNow().AddHours(-48);
    shop->InitShopBox();
    ASSERT_TRUE(shop->is_ads_ok[0]);
    BoxDrawReply drawn;
    drawn.msg = "OK";
    drawn.buyBoxIdx = 1;
    // The item goes into the record under index 1, the number the reply carries in buyBoxIdx,
    // before Ads_Ends() handles that reply. The call is made directly, so no advertisement has to
    // run.
    record_items::Put(*player, InvenItem{.invenIdx = 1});
    shop->Ads_Ends(1, drawn);
    EXPECT_FALSE(shop->is_ads_ok[0]);
    EXPECT_EQ(itemResult->tmp_boxType, 1);
    // The old claim was 48 hours back, so a difference under one second shows that the box was
    // stamped with the current time.
    EXPECT_LT((ZoneNow() - player->Record().ads_time_gold).TotalSeconds(), 1.0);
}

// The golden carriage sells the weapon-class draws; after the backend confirms one, the carriage's ruby
// label shows the ruby left. Other hero draws do not touch the carriage.
TEST_F(ShopPurchaseTest, WeaponClassDrawsRewriteTheGoldenCarriageRubyLabel) {
    scripted->SetReply("/User/Buy_Hero_Type",
                       ScriptedReply::Ok(R"({"msg":"SAME","hero_index":3,"hero_token":5})"));
    scripted->SetReply("/User/Buy_Hero_Type_10", ScriptedReply::Ok(TenHeroes()));
    engine::GameObject* made = engine::GameObject::Create("Golden Carriage");
    // The carriage is tied to the lobby and given just the ruby label, the one part this test
    // reads.
    lobby->gold_carriage_manager = made;
    auto* carriage = made->AddComponent<Golden_Carriage_Manager>();
    carriage->my_ruby = engine::GameObject::Create("Ruby", made->transform())->AddComponent<engine::Text>();
    struct Case {
        const char* name;
        int32_t offer;  // the carriage's offer; 0: the shop's own hero box (offer 11)
        int64_t ruby;
        const char* label;
    };
    // The labels follow from the prices: 10,800 less 800 gives 10,000, and ten summons take 7,200.
    // The shop's own box costs 500 and does go through, but must not write the label.
    const Case cases[] = {
        {"one summon", 12, 10800, "10,000"},
        {"ten summons", 103, 1234567 + 7200, "1,234,567"},
        {"the shop's hero box", 0, 2500, "untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that is no number tells a label left alone from one rewritten with the same
        // value; it is set again for each case.
        carriage->my_ruby->text = "untouched";
        PlayerInfoTestAccess::Edit(*player).userRuby = c.ruby;
        if (c.offer > 0) {
            carriage->Open_Buy_Check(c.offer);
            carriage->Buy_Item();
        } else {
            Buy(11);
        }
        Settle();
        EXPECT_EQ(carriage->my_ruby->text, c.label);
        if (shop->result_hero_panel) shop->result_hero_panel->CloseResultPanel();
        StepFrames(12);
    }
    // A refused draw takes nothing and leaves the label.
    scripted->SetReply("/User/Buy_Hero_Type", ScriptedReply::Ok(R"({"msg":"NO"})"));
    carriage->my_ruby->text = "untouched";
    // 800 ruby is what the single summon in the first case cost, so an accepted draw would have
    // left nothing.
    PlayerInfoTestAccess::Edit(*player).userRuby = 800;
    carriage->Open_Buy_Check(11);
    carriage->Buy_Item();
    Settle();
    EXPECT_EQ(player->Record().userRuby, 800);
    EXPECT_EQ(carriage->my_ruby->text, "untouched");
}

TEST(DailyReset, IsTheNextSixOClockInTheServerZone) {
    struct Case {
        engine::DateTime now;
        engine::DateTime reset;
    };
    // The reset lies strictly after the given time: one second before six gives the same day, six
    // sharp gives the next. The last case crosses both a month and a year.
    const Case cases[] = {
        {engine::DateTime(2026, 3, 1, 5, 59, 59), engine::DateTime(2026, 3, 1, 6, 0, 0)},
        {engine::DateTime(2026, 3, 1, 6, 0, 0), engine::DateTime(2026, 3, 2, 6, 0, 0)},
        {engine::DateTime(2026, 3, 1, 23, 30, 0), engine::DateTime(2026, 3, 2, 6, 0, 0)},
        {engine::DateTime(2026, 12, 31, 12, 0, 0), engine::DateTime(2027, 1, 1, 6, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopManager::NextDailyReset(c.now), c.reset);
}

TEST_F(AdsClockTest, DailyGoodsReadTheTimeToTheResetFromTheFakeClock) {
    // The fake clock starts at 2026-01-01 00:00 UTC, 09:00 in the server zone: 21 hours to the reset.
    BuildLobby();
    // The frame stepped by BuildLobby() has already used a little of the 21 hours, so whole
    // minutes give 20 hours and 59.
    EXPECT_EQ(shop->daily_ruby_remain->text, "20" + Text("SeasonPass_Remain_Hour") + " 59" +
                                                 Text("SeasonPass_Remain_Minutes") + " " +
                                                 Text("SeasonPass_Remain"));
    PlayerInfoTestAccess::Edit(*player).isDailyDia = true;
    // The changed record shows up only after this call; the countdown then gives way to the bought
    // text and the button is locked.
    shop->Set_Daily_Goods();
    EXPECT_EQ(shop->daily_dia_remain->text, Text("Shop_Buy_OK"));
    EXPECT_FALSE(shop->daily_dia->interactable);
}

// A shop opened while the limited strip still runs (2023-01-10).
class ShopStripTest : public ShopTest {
protected:
    // Static, because the constructor below calls it for the base class argument, before this
    // object's own part exists.
    static test_support::WorldOptions BeforeTheStripEnds() {
        test_support::WorldOptions options;
        // Unix seconds for midnight UTC on that day, turned into the microseconds the clock uses;
        // the LL suffix keeps the product in 64 bits.
        options.clockStart = 1673308800LL * 1000000LL;
        return options;
    }
    ShopStripTest() : ShopTest(BeforeTheStripEnds()) {}
    // The heights of the box page's shown rows.
    float ShownRows() const {
        float sum = 0.0f;
        engine::Transform* page = shop->box_panel->transform();
        for (int32_t k = 0; k < page->childCount(); ++k) {
            engine::Transform* row = page->GetChild(k);
            // Hidden rows keep their size but take no room on the page, so counting them would
            // make the sum too large.
            if (row->gameObject()->activeSelf())
                sum += row->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().y;
        }
        return sum;
    }
};

TEST_F(ShopStripTest, BoxPageFitsTheStripWhenItShows) {
    BuildLobby();
    ASSERT_TRUE(shop->new_item_obj->activeSelf());
    ASSERT_TRUE(shop->box_panel_fitter);
    const float height = shop->box_panel->GetComponent<engine::RectTransform>()->sizeDelta().y;
    // The page must be exactly as high as its shown rows, with nothing added for gaps or margins.
    EXPECT_FLOAT_EQ(height, ShownRows());
    EXPECT_GE(height, 240.0f);
}

TEST_F(ShopStripTest, BoxPageLeavesOutTheStripWhenBothOffersAreSold) {
    // Both switches are set before the lobby is built, so the shop starts with the strip sold out.
    // ShownRows() then skips the hidden strip, and the page has to be shorter by its height.
    service->packageFlags[28] = true;
    service->packageFlags[29] = true;
    BuildLobby();
    ASSERT_FALSE(shop->new_item_obj->activeSelf());
    EXPECT_FLOAT_EQ(shop->box_panel->GetComponent<engine::RectTransform>()->sizeDelta().y, ShownRows());
}

// The page the shop opens on: the boxes during the tutorial and while the limited strip runs, else the
// hero page, which lists its hero boxes; the hero page too while server switch 24 is set.
struct StartPageCase {
    int32_t tutorial;
    bool switch24;
    // Expected category: 0 for the boxes, 4 for the hero page.
    int32_t page;
};

// Inherits the early clock start, so the strip's period is still running in each case and only the
// tutorial step and the switch vary.
class ShopStartPageTest : public ShopStripTest, public ::testing::WithParamInterface<StartPageCase> {};

TEST_P(ShopStartPageTest, OpensOnItsPageByTutorialStripAndSwitch) {
    const StartPageCase c = GetParam();
    PlayerInfoTestAccess::Edit(*player).tutorial_index = c.tutorial;
    service->serverFlags[24] = c.switch24;
    BuildLobby();
    EXPECT_EQ(shop->currentCategory, c.page);
    EXPECT_EQ(shop->hero_panel->activeSelf(), c.page == 4);
    // Of the four cases only tutorial step 5 with the switch off shows the strip; the switch hides
    // it even while its period runs.
    EXPECT_EQ(shop->new_item_obj->activeSelf(), !c.switch24 && c.tutorial >= 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopStartPageTest,
                         ::testing::Values(StartPageCase{4, true, 0}, StartPageCase{5, false, 0},
                                           StartPageCase{5, true, 4}, StartPageCase{8, true, 4}));

// Once the limited strip has ended, a player past the tutorial finds the shop on its hero page, and the
// page offers its hero boxes.
TEST_F(ShopTest, AfterTheStripTheShopOpensOnItsHeroBoxes) {
    // Runs on ShopTest directly, so the clock has its default start in 2026, after the strip, and
    // the record is at tutorial step 8.
    BuildLobby();
    EXPECT_EQ(shop->currentCategory, 4);
    for (const char* offer : {"Hero Box", "Ten Hero Boxes"}) {
        SCOPED_TRACE(offer);
        engine::Transform* row = shop->hero_panel->transform()->Find(offer);
        ASSERT_NE(row, nullptr);
        // Unlike activeSelf, this also requires the page above the row to be active, so the offer
        // is really on show.
        EXPECT_TRUE(row->gameObject()->activeInHierarchy());
        EXPECT_NE(row->gameObject()->GetComponent<engine::Button>(), nullptr);
    }
}

}  // namespace
