/*
 * Drives the Golden_Carriage calls against scripted replies and checks three things: the body
 * sent, the code or record handed to the callback, and what changed in the player. The fixture
 * seeds known ruby, key and highlight values and records the screen hooks in calls, so a test can
 * compare the exact hook sequence. Refused replies are checked with record snapshots, since a
 * refusal must not leave a partly applied change.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/game/backend_api/event_hooks_recorder.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

class GoldenCarriageTest : public GameApiTest {
protected:
    GoldenCarriageTest() {
        // The later totals are worked out from these starting values: 20000 ruby also covers the
        // four purchases of the buying test, which take 10000 + 3000 + 3000 + 0 = 16000.
        PlayerInfoTestAccess::Edit(*player).userRuby = 20000;
        PlayerInfoTestAccess::Edit(*player).goldKeyCount = 1;
        PlayerInfoTestAccess::Edit(*player).lobby_highlight_golden = true;
        // Hooks append entries such as InitInvenPage(1) to calls in the order they fire. Tests
        // clear the list before the step they measure.
        RecordEventHooks(screenHooks, calls);
    }
    // Scripts a JSON reply for one purchase, sends it and returns the code the callback received.
    // The item number is a local argument, separate from the reply body.
    std::string Buy(int32_t slot, int32_t item, const std::string& body) {
        return CodeOf("/User/Golden_Carriage_Buy_Item", Json(body),
                      [&](auto cb) { game->Golden_Carriage_Buy_Item(kUser, slot, item, cb); });
    }
};

TEST_F(GoldenCarriageTest, BodiesInKeyOrder) {
    // The purchase body carries the slot but not item 405, so the item number serves the local
    // record alone. Load hands its callback a record, so its sender passes on just the msg.
    ExpectBodies({
        {"/User/Golden_Carriage_Load",
         [](auto& g, auto cb) { g.Golden_Carriage_Load(kUser, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234"})"},
        {"/User/Golden_Carriage_Buy_Item",
         [](auto& g, auto cb) { g.Golden_Carriage_Buy_Item(kUser, 2, 405, cb); },
         R"({"user_index":"1234","byte_index":"2"})"},
        {"/User/Golden_Carriage_Daily_Package",
         [](auto& g, auto cb) { g.Golden_Carriage_Daily_Package(kUser, cb); }, R"({"user_index":"1234"})"},
        {"/User/Golden_Carriage_Daily_Ads", [](auto& g, auto cb) { g.Golden_Carriage_Daily_Ads(cb); },
         R"({"user_index":"1234"})"},
    });
}

TEST_F(GoldenCarriageTest, LoadReadsNewLikeOk) {
    const std::string data =
        R"("is_buy_free":true,"is_buy_unique":false,"is_buy_rare_1":true,"is_buy_rare_2":false,)"
        R"("unique_item_index":405,"rare_item_index_1":101,"rare_item_index_2":102})";
    // The callback sees OK for both replies: NEW is translated, so callers have one success code
    // to test.
    for (const char* msg : {"OK", "NEW"}) {
        SCOPED_TRACE(msg);
        Callback_Golden_Carriage got;
        // The pieces join into one object, for example {"msg":"NEW","is_buy_free":true, and so on,
        // with data supplying the closing brace.
        scripted->SetReply("/User/Golden_Carriage_Load",
                           Json(std::string(R"({"msg":")") + msg + "\"," + data));
        game->Golden_Carriage_Load(kUser, [&](const Callback_Golden_Carriage& r) { got = r; });
        Answer();
        EXPECT_EQ(got.msg, "OK");
        EXPECT_TRUE(got.is_buy_free);
        EXPECT_FALSE(got.is_buy_unique);
        EXPECT_TRUE(got.is_buy_rare_1);
        EXPECT_EQ(got.unique_item_index, 405);
        EXPECT_EQ(got.rare_item_index_2, 102);
    }
    // The first body has full data under a refused code, the second an accepted code without data.
    // Both must give ERROR and cleared fields, so is_buy_free is false although the first body
    // says true.
    for (const std::string& body : {std::string(R"({"msg":"NO",)") + data, std::string(R"({"msg":"OK"})")}) {
        Callback_Golden_Carriage got;
        scripted->SetReply("/User/Golden_Carriage_Load", Json(body));
        game->Golden_Carriage_Load(kUser, [&](const Callback_Golden_Carriage& r) { got = r; });
        Answer();
        EXPECT_EQ(got.msg, "ERROR");
        EXPECT_FALSE(got.is_buy_free);
        EXPECT_EQ(got.unique_item_index, 0);
    }
}

TEST_F(GoldenCarriageTest, BuyingASlotTakesItsPriceAndAddsTheItem) {
    struct Case {
        int32_t slot;
        int32_t key;
        int64_t price;
        int32_t grade;
    };
    // Price and grade follow the slot: 0 costs 10000 and gives grade 4, 1 and 2 cost 3000 and give
    // grade 3, and 5 is free with grade 0. The keys differ so that each pass adds a new bag entry.
    for (const Case& c :
         {Case{0, 900, 10000, 4}, Case{2, 901, 3000, 3}, Case{1, 902, 3000, 3}, Case{5, 903, 0, 0}}) {
        SCOPED_TRACE(c.slot);
        calls.clear();
        // Ruby runs down across the passes, so the price is checked as a difference from this
        // pass's start.
        const int64_t ruby = player->Record().userRuby;
        EXPECT_EQ(Buy(c.slot, 405,
                      R"({"msg":"OK","item_user_index":)" + std::to_string(c.key) +
                          R"(,"item_option_1":11,"item_option_2":12})"),
                  "OK");
        EXPECT_EQ(ruby - player->Record().userRuby, c.price);
        ASSERT_EQ(player->Record().invenItems.count(c.key), 1u);
        const InvenItem& item = player->Record().invenItems.at(c.key);
        EXPECT_EQ(item.itemIdx, 405);
        EXPECT_EQ(item.itemType, 4);
        EXPECT_EQ(item.itemGrade, c.grade);
        // The reply names two options, and the third place is filled with 0.
        EXPECT_EQ(item.randomOption, (std::array<int32_t, 3>{11, 12, 0}));
        EXPECT_EQ(item.itemLv, 1);
        EXPECT_TRUE(item.isNew);
        EXPECT_EQ(calls, (std::vector<std::string>{"UpdateNewItemCount(1)", "InitInvenPage(1)"}));
    }
    // Taken after the successful buys, so the three refusals below are compared with the record as
    // it stands now. The last two replies say OK and still end in ERROR, without taking ruby or
    // adding an item.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(Buy(0, 405, R"({"msg":"NO"})"), "ERROR");
    EXPECT_EQ(Buy(0, 405, R"({"msg":"OK","item_user_index":500,"item_option_1":1,"item_option_2":1})"),
              "ERROR");
    EXPECT_EQ(Buy(0, 999, R"({"msg":"OK","item_user_index":904,"item_option_1":1,"item_option_2":1})"),
              "ERROR");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

TEST_F(GoldenCarriageTest, DailyPackGrantsGoodsAndRefreshes) {
    calls.clear();
    EXPECT_EQ(CodeOf("/User/Golden_Carriage_Daily_Ads", Raw("OK"),
                     [&](auto cb) { game->Golden_Carriage_Daily_Ads(cb); }),
              "OK");
    // The seeded single key grows by 3 to 4 and the ruby by 300 to 20300.
    EXPECT_EQ(player->Record().goldKeyCount, 4);
    EXPECT_EQ(player->Record().userRuby, 20300);
    EXPECT_EQ(player->Record().userScrollInfo[12], 11);
    EXPECT_FALSE(player->Record().lobby_highlight_golden);
    EXPECT_EQ(calls, (std::vector<std::string>{"After_Daily_Ads_Pack", "InitShopBox", "InitUserScroll"}));

    // The ads call has just cleared the highlight. It is set again so that the package call could
    // be seen clearing it.
    PlayerInfoTestAccess::Edit(*player).lobby_highlight_golden = true;
    calls.clear();
    EXPECT_EQ(CodeOf("/User/Golden_Carriage_Daily_Package", Raw("OK"),
                     [&](auto cb) { game->Golden_Carriage_Daily_Package(kUser, cb); }),
              "OK");
    EXPECT_EQ(player->Record().goldKeyCount, 7);
    EXPECT_TRUE(player->Record().lobby_highlight_golden) << "the package leaves the highlight";
    EXPECT_EQ(calls, (std::vector<std::string>{"InitShopBox", "InitUserScroll"}));

    const RecordSnapshot before = RecordSnapshot::Of(*player);
    calls.clear();
    // The same NO reply is a listed code for the ads call but not for the package, which turns it
    // into ERROR.
    EXPECT_EQ(CodeOf("/User/Golden_Carriage_Daily_Ads", Raw("NO"),
                     [&](auto cb) { game->Golden_Carriage_Daily_Ads(cb); }),
              "NO");
    EXPECT_EQ(CodeOf("/User/Golden_Carriage_Daily_Package", Raw("NO"),
                     [&](auto cb) { game->Golden_Carriage_Daily_Package(kUser, cb); }),
              "ERROR");
    PlayerInfoTestAccess::Scrolls(*player).resize(12);  // no option scroll slot
    // Cutting the list to 12 entries leaves 11 as the last index, so the grant to index 12 cannot
    // be made. The snapshot comes after the cut because the cut itself alters the record. Keys
    // must stay at 7, which shows that nothing is granted when one part does not fit.
    const RecordSnapshot shorter = RecordSnapshot::Of(*player);
    EXPECT_EQ(CodeOf("/User/Golden_Carriage_Daily_Ads", Raw("OK"),
                     [&](auto cb) { game->Golden_Carriage_Daily_Ads(cb); }),
              "ERROR");
    EXPECT_EQ(RecordSnapshot::Of(*player), shorter);
    EXPECT_EQ(player->Record().goldKeyCount, 7);
    EXPECT_TRUE(player->Record().lobby_highlight_golden);
    // calls was last cleared before the two NO replies, so this covers those as well as the grant
    // that did not fit.
    EXPECT_TRUE(calls.empty());
    (void)before;
}

}  // namespace
}  // namespace backend_api_test
