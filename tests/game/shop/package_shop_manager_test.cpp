// The package shop: sold-out covers from the backend's switches, the pages' time left under the fake
// clock, and the free daily package claimed through the advertisement service.
#include <string>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/ads/ads_manager.h"
#include "game/shop/package_shop_manager.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;
using shop_test::ShopTest;

constexpr const char* kFreePack = "/User/Daily_Free_Package";

// Extends ShopTest with what the package shop needs: a second list of package switches, two end
// dates and an advertisement manager. The lobby is built in the constructor, but the tests open
// the package shop through Shop(), so a test sets its switches, dates and record first.
class PackageShopTest : public ShopTest {
protected:
    PackageShopTest() {
        content::scenes::RegisterShopTemplates();
        service->packageFlags_2.assign(31, false);
        service->event_special_end_date = ServerFunctionAccount::ServerNow().AddDays(10);
        // The weekly test expects 2 days and 2 hours from this date: the frames stepped while the
        // lobby and the shop open take a little off the 3 hours, and the text drops the part below
        // an hour.
        service->weekly_end_date = ServerFunctionAccount::ServerNow().AddDays(2).AddHours(3);
        service->weekly_hero_index = 4;
        engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        BuildLobby();
        // Needs the lobby pointer, which is null until BuildLobby() has run.
        lobby->package_shop_parent = content::scenes::MakePopup("Package Shop Parent", lobby->transform());
    }
    // Presses the lobby's button and steps three frames before looking for the shop. A missing
    // shop object gives nullptr, so callers assert on the result. In the tests the local variable
    // shop hides the fixture's member of that name, which is the ordinary shop.
    Package_Shop_Manager* Shop() {
        lobby->TouchPackageShopButton();
        Settle();
        return lobby->package_shop_manager ? lobby->package_shop_manager->GetComponent<Package_Shop_Manager>()
                                           : nullptr;
    }
    static bool Covered(const engine::Ref<engine::Button>& card,
                        const engine::Ref<engine::GameObject>& soldOut) {
        // Both halves are required, so a false result means that the button is enabled or the
        // cover is off, not necessarily both.
        return !card->enabled() && soldOut->activeSelf();
    }
    // Sets the fake clock to a server-zone time of 2026-03-01 (the device's time is taken in that zone).
    void ZoneTime(int32_t hour, int32_t minute) {
        const engine::DateTime zone(2026, 3, 1, hour, minute, 0);
        // The server zone is nine hours ahead of UTC: 03:00 on 1 March becomes 18:00 UTC on 28
        // February. The clock takes microseconds, hence the factor on the Unix seconds.
        world().clock().Set(zone.AddHours(-9).ToUnixSeconds() * 1000000);
    }
    std::string HoursMinutes(int32_t h, int32_t m) {
        // Zero parts are written out too: 27 hours sharp reads as 27 hours and 0 minutes.
        return std::to_string(h) + Text("SeasonPass_Remain_Hour") + " " + std::to_string(m) +
               Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
    }
};

// Five switches are set before the opening and five covers are expected; neighbouring cards
// without a switch are checked as well, so a shifted index shows up.
TEST_F(PackageShopTest, CoversFollowTheSwitchesAndOnlyAccumulate) {
    service->packageFlags[0] = true;
    service->packageFlags[23] = true;
    service->packageFlags[12] = true;
    service->packageFlags[16] = true;
    service->packageFlags_2[1] = true;
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Covered(shop->package_btns[0], shop->packages_soldouts[0]));
    EXPECT_FALSE(Covered(shop->package_btns[1], shop->packages_soldouts[1]));
    // Card 3 is shown with its cover; card 5, without its switch, stays hidden.
    EXPECT_TRUE(shop->package_btns[3]->gameObject()->activeSelf());
    EXPECT_TRUE(Covered(shop->package_btns[3], shop->packages_soldouts[3]));
    EXPECT_FALSE(shop->package_btns[5]->gameObject()->activeSelf());
    EXPECT_TRUE(Covered(shop->daily_btns[2], shop->daily_soldouts[2]));
    EXPECT_FALSE(Covered(shop->daily_btns[1], shop->daily_soldouts[1]));
    EXPECT_TRUE(Covered(shop->weekly_btns[2], shop->weekly_soldouts[2]));
    EXPECT_TRUE(Covered(shop->weekly_btns[4], shop->weekly_soldouts[4]));
    EXPECT_FALSE(Covered(shop->weekly_btns[3], shop->weekly_soldouts[3]));
    // The shop opens on the daily page.
    EXPECT_TRUE(shop->package_contents[1]->activeSelf());
    EXPECT_FALSE(shop->package_contents[0]->activeSelf());
    EXPECT_EQ(shop->category_titles[1]->color, shop->color_on);
    EXPECT_EQ(shop->category_titles[0]->color, shop->color_off);
    // A switch cleared later leaves the cover on.
    service->packageFlags[0] = false;
    // Opens the shop again while the pointer from the first opening stays in use, so the cover is
    // read from the same component.
    Shop();
    EXPECT_TRUE(Covered(shop->package_btns[0], shop->packages_soldouts[0]));
}

TEST_F(PackageShopTest, TheHiddenOneOffSwitchHidesCardFourWhateverItsCover) {
    service->packageFlags[24] = true;
    service->serverFlags_2[27] = true;
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // Card and cover are checked apart, because activeSelf is an object's own flag and does not
    // follow that of another object.
    EXPECT_FALSE(shop->package_btns[4]->gameObject()->activeSelf());
    EXPECT_FALSE(shop->packages_soldouts[4]->activeSelf());
}

TEST_F(PackageShopTest, TheDailyPageCountsToSixOClockOfTheNextDay) {
    struct Case {
        int32_t hour, minute, leftHours, leftMinutes;
    };
    // The target is 06:00 of the next calendar day even before six in the morning: at 03:00 the
    // page shows 27 hours, not 3. ShopManager::NextDailyReset gives 06:00 of the same day for
    // 05:59:59, so the two rules cannot be swapped.
    const Case cases[] = {{23, 30, 6, 30}, {3, 0, 27, 0}, {6, 0, 24, 0}, {0, 0, 30, 0}};
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        ZoneTime(c.hour, c.minute);
        // No frame is stepped between setting the clock and opening the page, so the expected
        // minutes are exact.
        shop->Open_Package_Shop(1);
        EXPECT_EQ(shop->remain_time_daily->text, HoursMinutes(c.leftHours, c.leftMinutes)) << c.hour;
    }
}

TEST_F(PackageShopTest, TheWeeklyPageShowsDaysAndAPassedResetShowsTheReconnectText) {
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    shop->Open_Package_Shop(2);
    EXPECT_EQ(shop->remain_time_weekly->text, "2" + Text("SeasonPass_Remain_Day") + " 2" +
                                                  Text("SeasonPass_Remain_Hour") + " " +
                                                  Text("SeasonPass_Remain"));
    // The past date is picked up when the page is opened again; the page must still show, with the
    // reconnect text in place of a negative span.
    service->weekly_end_date = ServerFunctionAccount::ServerNow().AddMinutes(-1);
    shop->Open_Package_Shop(2);
    EXPECT_EQ(shop->remain_time_weekly->text, Text("Lobby_Daily_ReconnectError_Detail"));
    EXPECT_TRUE(shop->package_contents[2]->activeSelf());
}

TEST_F(PackageShopTest, UnderAnHourTheWeeklyPageTicksEveryMinuteUntilTheResetPasses) {
    service->weekly_end_date = ServerFunctionAccount::ServerNow().AddMinutes(2).AddSeconds(30);
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    shop->Open_Package_Shop(2);
    const std::string minutes = Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
    EXPECT_EQ(shop->remain_time_weekly->text, "2" + minutes);
    // The fake clock follows the frames: a tick a minute, the text in whole minutes.
    StepSeconds(60.5f);
    EXPECT_EQ(shop->remain_time_weekly->text, "1" + minutes);
    // In all, 181.5 seconds have now passed since the page opened. At the second tick, after 120,
    // about 30 of the 150 seconds are left; the third, after 180, finds the reset past.
    StepSeconds(121.0f);
    EXPECT_EQ(shop->remain_time_weekly->text, Text("Lobby_Daily_ReconnectError_Detail"));
}

TEST_F(PackageShopTest, TheFreeDailyPackageIsCoveredAtOnceAfterItsClaim) {
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(40, 0);
    scripted->SetReply(kFreePack, ScriptedReply::Ok(R"({"msg":"OK","byte_parameter":5})"));
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->highlight_free->activeSelf());
    shop->Buy_Daily_Free_Package();
    Settle();
    ASSERT_EQ(scripted->CountTo(kFreePack), 1);
    EXPECT_TRUE(player->Record().isDailyFreePack);
    // Ruby, scrolls and tokens start at zero in the fixture, so these values are exactly what one
    // claim adds.
    EXPECT_EQ(player->Record().userRuby, 100);
    EXPECT_EQ(player->Record().userScrollInfo[0], 30);
    EXPECT_EQ(player->Record().userHeroTokenInfo[4], 1);
    // The shop is not opened again after the claim, so the cover and the hidden highlight must
    // come from the claim itself.
    EXPECT_TRUE(Covered(shop->daily_btns[0], shop->daily_soldouts[0]));
    EXPECT_FALSE(shop->highlight_free->activeSelf());
    // The reward popup shows the pack: 100 ruby, 30 hero scrolls and the token of hero number 5.
    EXPECT_TRUE(reward->reward_obj_5->activeSelf());
    EXPECT_EQ(reward->reward_count_5[0]->text, "100");
    EXPECT_EQ(reward->reward_count_5[1]->text, "x30");
    EXPECT_FALSE(reward->rewards[3]->activeSelf());
}

TEST_F(PackageShopTest, ARefusedFreeClaimLeavesTheCardOpen) {
    // The refusal arrives as a normal HTTP reply; msg is what tells it from a success.
    scripted->SetReply(kFreePack, ScriptedReply::Ok(R"({"msg":"NO"})"));
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    shop->Buy_Daily_Free_Package();
    Settle();
    EXPECT_FALSE(player->Record().isDailyFreePack);
    EXPECT_FALSE(Covered(shop->daily_btns[0], shop->daily_soldouts[0]));
    EXPECT_EQ(NoticeShown(), Text("Shop_Package_Detail_2"));
}

TEST_F(PackageShopTest, APackageTakenTodayIsCoveredAtTheFirstOpening) {
    // Set before the shop is opened, so the cover has to come from the record rather than from a
    // claim.
    PlayerInfoTestAccess::Edit(*player).isDailyFreePack = true;
    Package_Shop_Manager* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Covered(shop->daily_btns[0], shop->daily_soldouts[0]));
    EXPECT_FALSE(shop->highlight_free->activeSelf());
    EXPECT_FALSE(player->Record().lobby_alarm_package);
}

}  // namespace
