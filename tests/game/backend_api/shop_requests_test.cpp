/*
 * Checks the shop purchases: the bodies sent, the codes callers get, and what an accepted purchase
 * does to energy, gold, rubies, diamonds, scrolls and clear tickets. A test runs a scripted reply
 * through one of the senders, then compares the player record and the recorded interface calls.
 * The record carries over from one run to the next within a test, so a test with several purchases
 * either resets it or counts on from there.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

const Send kEnergyRuby = [](auto& g, auto cb) { g.Buy_Energy(kUser, 0, cb); };
const Send kEnergyAdvert = [](auto& g, auto cb) { g.Buy_Energy(kUser, 1, cb); };
const Send kGold = [](auto& g, auto cb) { g.Buy_Gold(kUser, 5, cb); };
const Send kDiamond = [](auto& g, auto cb) { g.Buy_Diamond_1(kUser, cb); };
// Captures index by value because the returned sender is run after this function has ended.
Send DiamondShop(int32_t index) {
    return [index](auto& g, auto cb) { g.Diamond_Shop(kUser, index, cb); };
}
// The two dates have different hours, 5 and 6, so a mix-up of ads_date and now_date would show in
// the hour checks.
const char* kEnergyOk =
    R"({"msg":"OK","energy":40,"ads_date":"2024-03-04 05:06:07","now_date":"2024-03-04 06:00:00"})";

using ShopTest = EconomyTest;

TEST_F(ShopTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/User/Buy_Energy", kEnergyAdvert, R"({"user_index":"1234","int_index":"1"})"},
        {"/User/Buy_Gold", kGold, R"({"user_index":"1234","byte_index":"5"})"},
        {"/User/Buy_Diamond_1", kDiamond, R"({"user_index":"1234"})"},
        {"/User/Diamond_Shop", DiamondShop(8), R"({"user_index":"1234","shop_index":"8"})"},
    });
}

// A code has to match exactly: "OK " with a space and "need" in lower case are errors, and so is a
// line end after the closing quote. The lists differ by request: NO passes for both diamond
// purchases but not for gold, and NEED passes for gold but not for the diamond shop.
TEST_F(ShopTest, RepliesGiveTheirListedCodes) {
    ExpectCodes({
        {"energy OK", "/User/Buy_Energy", Json(kEnergyOk), kEnergyRuby, "OK"},
        {"energy NEED", "/User/Buy_Energy", Json(R"({"msg":"NEED"})"), kEnergyRuby, "NEED"},
        {"energy TIME", "/User/Buy_Energy", Json(R"({"msg":"TIME"})"), kEnergyRuby, "TIME"},
        {"energy near miss", "/User/Buy_Energy", Json(R"({"msg":"OK "})"), kEnergyRuby, "ERROR"},
        {"energy lower case", "/User/Buy_Energy", Json(R"({"msg":"need"})"), kEnergyRuby, "ERROR"},
        {"energy failed", "/User/Buy_Energy", Failed(kEnergyOk), kEnergyRuby, "ERROR"},
        {"gold OK", "/User/Buy_Gold", Raw("OK"), kGold, "OK"},
        {"gold NEED", "/User/Buy_Gold", Raw("NEED"), kGold, "NEED"},
        {"gold NO", "/User/Buy_Gold", Raw("NO"), kGold, "ERROR"},
        {"gold bare", "/User/Buy_Gold", engine::ScriptedReply::Ok("OK"), kGold, "ERROR"},
        {"diamond NEED", "/User/Buy_Diamond_1", Raw("NEED"), kDiamond, "NEED"},
        {"diamond NO", "/User/Buy_Diamond_1", Raw("NO"), kDiamond, "NO"},
        {"diamond trailing line end", "/User/Buy_Diamond_1", engine::ScriptedReply::Ok("\"OK\"\n"), kDiamond,
         "ERROR"},
        {"diamond shop NO", "/User/Diamond_Shop", Raw("NO"), DiamondShop(1), "NO"},
        {"diamond shop NEED", "/User/Diamond_Shop", Raw("NEED"), DiamondShop(1), "ERROR"},
    });
}

TEST_F(ShopTest, EnergyOkCreditsTheStatedEnergyAndDatesAndOnlyTheAdvertStartsTheCountdown) {
    const int32_t energy = player->Record().userEnergy;
    // The refusal states an energy of 1, which must not be taken over.
    EXPECT_EQ(Run("/User/Buy_Energy", Json(R"({"msg":"TIME","energy":1})"), kEnergyAdvert), "TIME");
    EXPECT_EQ(player->Record().userEnergy, energy);
    EXPECT_EQ(player->Record().lastAdsTime, engine::DateTime());

    EXPECT_EQ(Run("/User/Buy_Energy", Json(kEnergyOk), kEnergyRuby), "OK");
    EXPECT_EQ(player->Record().userEnergy, 40) << "the energy the reply states is credited with it";
    // A ruby purchase takes over ads_date as well; what sets the advert purchase apart is the
    // StartAdTimer call checked below.
    EXPECT_EQ(player->Record().lastAdsTime.Hour(), 5);
    EXPECT_EQ(player->Record().serverTime.Hour(), 6);
    EXPECT_EQ(calls, std::vector<std::string>{"UpdateEnergyUI"}) << "the top bar shows the credited energy";

    calls.clear();
    EXPECT_EQ(Run("/User/Buy_Energy", Json(kEnergyOk), kEnergyAdvert), "OK");
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateEnergyUI", "StartAdTimer"}));

    // The energy in this reply is valid but its dates are not, and the whole reply is refused:
    // energy stays at 40 instead of becoming 1.
    EXPECT_EQ(Run("/User/Buy_Energy", Json(R"({"msg":"OK","energy":1,"ads_date":"soon","now_date":"x"})"),
                  kEnergyRuby),
              "ERROR");
    EXPECT_EQ(player->Record().userEnergy, 40);
}

// Gold and energy bought for rubies: the price the shop names and the goods are credited together, and
// only once the backend said "OK".
TEST_F(ShopTest, GoldAndEnergyAreCreditedWithTheirPriceInOneStep) {
    PurchaseCredit gold;
    gold.currency = PurchaseCredit::Currency::Rubies;
    gold.price = 100;
    gold.gold = 5000;
    // This credit carries a price but no energy amount, because the amount comes from the reply.
    // The senders hold both credits by reference, so the credits have to live until the runs are
    // done.
    PurchaseCredit energy;
    energy.currency = PurchaseCredit::Currency::Rubies;
    energy.price = 100;
    const Send goldBought = [&](auto& g, auto cb) { g.Buy_Gold(kUser, 5, cb, gold); };
    const Send energyBought = [&](auto& g, auto cb) { g.Buy_Energy(kUser, 0, cb, energy); };
    PlayerInfoTestAccess::Edit(*player).userRuby = 1000;
    const int64_t goldBefore = player->Record().userGold;
    EXPECT_EQ(Run("/User/Buy_Gold", Raw("NEED"), goldBought), "NEED");
    EXPECT_EQ(Run("/User/Buy_Energy", Json(R"({"msg":"NEED"})"), energyBought), "NEED");
    EXPECT_EQ(player->Record().userRuby, 1000);
    EXPECT_EQ(player->Record().userGold, goldBefore);
    // Two purchases at 100 take the rubies from 1000 to 900 and then to 800; the NEED replies
    // before them cost nothing.
    EXPECT_EQ(Run("/User/Buy_Gold", Raw("OK"), goldBought), "OK");
    EXPECT_EQ(player->Record().userRuby, 900);
    EXPECT_EQ(player->Record().userGold, goldBefore + 5000);
    EXPECT_EQ(Run("/User/Buy_Energy", Json(kEnergyOk), energyBought), "OK");
    EXPECT_EQ(player->Record().userRuby, 800);
    EXPECT_EQ(player->Record().userEnergy, 40);
}

TEST_F(ShopTest, SingleDiamondTakesExactlyThreeHundredRuby) {
    PlayerInfoTestAccess::Edit(*player).userRuby = 1000;
    // The sender passes no price, so the 300 is taken by Buy_Diamond_1 itself. The test sets only
    // the rubies; the 101 diamonds rest on the count the fixture starts with.
    EXPECT_EQ(Run("/User/Buy_Diamond_1", Raw("OK"), kDiamond), "OK");
    EXPECT_EQ(player->Record().userRuby, 700);
    EXPECT_EQ(player->Record().userDiamond, 101);
    EXPECT_EQ(calls, std::vector<std::string>{"Open_Reward_Panel(0,100,1)"});
}

TEST_F(ShopTest, DiamondShopProducts) {
    struct Case {
        int32_t index;
        int32_t diamondsAfter;
        std::vector<int32_t> scrolls;
        int32_t clearTickets;
        std::vector<std::string> refreshes;
    };
    const std::vector<std::string> scrolls = {"InitUserScroll"};
    // From 100 diamonds, 10 of each scroll and 3 tickets, products 1 to 3 cost 50 and add 10
    // scrolls at positions 9 to 11 respectively. Product 4 costs 30 for 10 at position 12, and
    // product 5 costs 30 for 10 tickets. Product 6 costs 10 for 100 scrolls at position 0, while 7
    // and 8 cost 30 for 100 at each of positions 1 to 4 and 5 to 8. Indexes 9 and 0 still report
    // OK but change nothing.
    const std::vector<Case> cases = {
        {1, 50, {10, 10, 10, 10, 10, 10, 10, 10, 10, 20, 10, 10, 10}, 3, scrolls},
        {2, 50, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20, 10, 10}, 3, scrolls},
        {3, 50, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20, 10}, 3, scrolls},
        {4, 70, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20}, 3, scrolls},
        {5, 70, std::vector<int32_t>(13, 10), 13, {"InitUserScroll", "UpdateScrollSlotSpecial(15)"}},
        {6, 90, {110, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 3, scrolls},
        {7, 70, {10, 110, 110, 110, 110, 10, 10, 10, 10, 10, 10, 10, 10}, 3, scrolls},
        {8, 70, {10, 10, 10, 10, 10, 110, 110, 110, 110, 10, 10, 10, 10}, 3, scrolls},
        {9, 100, std::vector<int32_t>(13, 10), 3, {}},
        {0, 100, std::vector<int32_t>(13, 10), 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Start values are restored for each product, so the expected counts don't depend on the
        // order of the cases.
        PlayerInfoTestAccess::Edit(*player).userDiamond = 100;
        player->FillScrolls(std::vector<int32_t>(13, 10));
        PlayerInfoTestAccess::Edit(*player).clear_ticket = 3;
        calls.clear();
        EXPECT_EQ(Run("/User/Diamond_Shop", Raw("OK"), DiamondShop(c.index)), "OK");
        EXPECT_EQ(player->Record().userDiamond, c.diamondsAfter);
        EXPECT_EQ(player->Record().userScrollInfo, c.scrolls);
        EXPECT_EQ(player->Record().clear_ticket, c.clearTickets);
        EXPECT_EQ(calls, c.refreshes);
    }
}

}  // namespace
}  // namespace backend_api_test
