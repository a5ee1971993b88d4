// The diamond shop: the price checked before any request, the names of the confirmation, and the reply
// that takes the diamonds and credits the goods before the panel shows them.
#include <set>
#include <string>

#include "game/shop/diamond_shop_manager.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;
using shop_test::ShopTest;

constexpr const char* kPath = "/User/Diamond_Shop";

// Finds the shop's manager by walking the objects of the built lobby. The pointer stays null when
// none has it, so the tests that use it check it first.
class DiamondShopTest : public ShopTest {
protected:
    DiamondShopTest() {
        BuildLobby();
        for (engine::GameObject* object : AllObjects()) {
            if (auto* found = object->GetComponent<Diamond_Shop_Manager>()) dia = found;
        }
    }
    Diamond_Shop_Manager* dia = nullptr;
};

TEST_F(DiamondShopTest, EachOfferIsRefusedLocallyOneDiamondShortOfItsPrice) {
    ASSERT_NE(dia, nullptr);
    // With this answer a request that does go out buys nothing, so the test can look at the local
    // check alone.
    scripted->SetReply(kPath, ScriptedReply::Ok("\"NO\""));
    struct Case {
        int32_t offer, price;
    };
    const Case cases[] = {{1, 50}, {2, 50}, {3, 50}, {4, 30}, {5, 30}, {6, 10}, {7, 30}, {8, 30}};
    for (const Case& c : cases) {
        // Chooses the offer once for both attempts below; Buy_Server takes no argument and works
        // on the offer chosen last.
        dia->Buy_Check(c.offer);
        PlayerInfoTestAccess::Edit(*player).userDiamond = c.price - 1;
        // The count so far is kept because the requests of earlier offers add up. For offer 1, 49
        // diamonds leave it as it is and 50 raise it by one.
        const int32_t sent = scripted->CountTo(kPath);
        dia->Buy_Server();
        Settle();
        EXPECT_EQ(scripted->CountTo(kPath), sent) << c.offer;
        EXPECT_EQ(NoticeShown(), Text("Lobby_Dia_Lack_Detail")) << c.offer;
        PlayerInfoTestAccess::Edit(*player).userDiamond = c.price;
        dia->Buy_Server();
        Settle();
        EXPECT_EQ(scripted->CountTo(kPath), sent + 1) << c.offer;
        // The backend gets the offer number as a quoted string, not as a JSON number.
        EXPECT_NE(scripted->RequestsTo(kPath).back().body.find("\"shop_index\":\"" + std::to_string(c.offer) +
                                                               "\""),
                  std::string::npos);
    }
}

TEST_F(DiamondShopTest, TheConfirmationNamesTheGoods) {
    ASSERT_NE(dia, nullptr);
    const std::string bundle = Text("Lobby_HeroSelect_LevelUp_UpgradeTitle");
    // Offers 1, 5 and 6 take the name of the one scroll kind they give, while 7 and 8 both show
    // the bundle title.
    const std::pair<int32_t, std::string> cases[] = {{1, data->scrollInfo.at(9).scrollName},
                                                     {5, data->scrollInfo.at(15).scrollName},
                                                     {6, data->scrollInfo.at(0).scrollName},
                                                     {7, bundle},
                                                     {8, bundle}};
    for (const auto& [offer, name] : cases) {
        dia->Buy_Check(offer);
        EXPECT_EQ(dia->product_name->text, name) << offer;
        EXPECT_EQ(dia->buy_index, offer);
    }
    // An offer the shop does not have leaves the name and costs nothing.
    dia->Buy_Check(9);
    EXPECT_EQ(dia->product_name->text, bundle);
    EXPECT_EQ(Diamond_Shop_Manager::Price(9), 0);
}

// The list names each offer by what it gives: the two item-scroll bundles, which share their name, by the
// four scroll kinds each gives.
TEST_F(DiamondShopTest, TheListNamesEachOfferByTheKindsItGives) {
    const auto scroll = [this](int32_t kind) { return data->scrollInfo.at(kind).scrollName; };
    EXPECT_EQ(Diamond_Shop_Manager::OfferGoodsName(1), scroll(9));
    EXPECT_EQ(Diamond_Shop_Manager::OfferGoodsName(7),
              scroll(1) + ", " + scroll(2) + ", " + scroll(3) + ", " + scroll(4));
    EXPECT_EQ(Diamond_Shop_Manager::OfferGoodsName(8),
              scroll(5) + ", " + scroll(6) + ", " + scroll(7) + ", " + scroll(8));
    EXPECT_EQ(Diamond_Shop_Manager::OfferGoodsName(9), "");
    // A set drops equal names, so a size of 8 proves that no two offers read alike in the list.
    std::set<std::string> names;
    for (int32_t offer = 1; offer <= 8; ++offer) names.insert(Diamond_Shop_Manager::OfferGoodsName(offer));
    EXPECT_EQ(names.size(), 8u);
}

TEST_F(DiamondShopTest, AConfirmedPurchaseShowsTheGoodsAndTheNewCount) {
    ASSERT_NE(dia, nullptr);
    scripted->SetReply(kPath, ScriptedReply::Ok("\"OK\""));
    // Offer 7 costs 30, so 45 leaves 15, and it gives 100 of each of the scroll kinds 1 to 4.
    PlayerInfoTestAccess::Edit(*player).userDiamond = 45;
    dia->Open_Shop();
    // The panel shows the count when it opens; the later check for 15 proves that the purchase
    // refreshes it as well.
    EXPECT_EQ(dia->my_diamond->text, "45");
    dia->Buy_Check(7);
    dia->Buy_Server();
    Settle();
    EXPECT_EQ(player->Record().userDiamond, 15);
    for (int32_t kind = 1; kind <= 4; ++kind) EXPECT_EQ(player->Record().userScrollInfo[kind], 100) << kind;
    EXPECT_EQ(dia->my_diamond->text, "15");
    EXPECT_TRUE(reward->notice_reward_panel->gameObject()->activeSelf());
    EXPECT_TRUE(reward->reward_obj_5->activeSelf());
    // Any other answer changes nothing and shows the server error.
    scripted->SetReply(kPath, ScriptedReply::Ok("\"ERROR\""));
    // Offer 6 costs 10 and 15 diamonds are left, so the local check lets it through and only the
    // answer stops it. Its goods are scroll kind 0, which must stay at 0.
    dia->Buy_Check(6);
    dia->Buy_Server();
    Settle();
    EXPECT_EQ(player->Record().userDiamond, 15);
    EXPECT_EQ(player->Record().userScrollInfo[0], 0);
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
}

}  // namespace
