/*
 * Sends the special event's load, attendance, roulette and shop requests against scripted replies
 * and checks what each does to the player record. Small helpers install a reply, make the call and
 * yield its code or callback result, which the tests compare together with the record before and
 * after. A confirmed reply moves tokens, rewards and flags together, while a refused or unusable
 * one must leave them as they were. The screen hooks write into the shared calls list, so a test
 * clears it when earlier requests have already filled it.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/game/backend_api/event_hooks_recorder.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

class SpecialEventTest : public GameApiTest {
protected:
    SpecialEventTest() {
        PlayerInfoTestAccess::Edit(*player).special_token = 1000;
        // The vectors get their full size up front because the tests index into them directly:
        // shop row n is flag n - 1, and chroma 32 and 33 must exist.
        PlayerInfoTestAccess::Edit(*player).special_shop_flags.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).my_chroma.assign(70, false);
        PlayerInfoTestAccess::Edit(*player).goldKeyCount = 1;
        PlayerInfoTestAccess::Edit(*player).rubyKeyCount = 1;
        PlayerInfoTestAccess::Edit(*player).userDiamond = 0;
        RecordEventHooks(screenHooks, calls);
    }
    std::string Attend(int32_t day, const std::string& body) {
        return CodeOf("/Event/Special_Attend", Json(body),
                      [&](auto cb) { game->Special_Event_Attend(kUser, day, cb); });
    }
    ServerCallback Spin(const std::string& body) {
        ServerCallback got;
        // The placeholder stays in msg if the callback never runs, so a check for a real code
        // fails instead of passing on an empty result.
        got.msg = "<none>";
        scripted->SetReply("/Event/Special_Roulette", Json(body));
        game->Special_Roulette(kUser, [&](const ServerCallback& r) { got = r; });
        Answer();
        return got;
    }
    std::string Shop(int32_t row, const std::string& body) {
        return CodeOf("/Event/Special_Event_Shop", Json(body),
                      [&](auto cb) { game->Special_Event_Shop(kUser, row, cb); });
    }
};

TEST_F(SpecialEventTest, BodiesInKeyOrder) {
    // Numbers travel as quoted strings, the day and the shop row both under byte_index. The
    // roulette callback takes a whole ServerCallback, so its entry passes on just msg.
    ExpectBodies({
        {"/Event/Special_Load", [](auto& g, auto cb) { g.Special_Load(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/Special_Attend", [](auto& g, auto cb) { g.Special_Event_Attend(kUser, 4, cb); },
         R"({"user_index":"1234","byte_index":"4"})"},
        {"/Event/Special_Roulette",
         [](auto& g, auto cb) { g.Special_Roulette(kUser, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234"})"},
        {"/Event/Special_Event_Shop", [](auto& g, auto cb) { g.Special_Event_Shop(kUser, 103, cb); },
         R"({"user_index":"1234","byte_index":"103"})"},
    });
}

TEST_F(SpecialEventTest, LoadWritesTheStateAndOnlyOkIsListed) {
    EXPECT_EQ(
        CodeOf(
            "/Event/Special_Load",
            Json(R"({"msg":"OK","token":70,"token_today":20,"login_cnt":3,"login_clear":2,"shop_flag":6})"),
            [&](auto cb) { game->Special_Load(kUser, cb); }),
        "OK");
    // The loaded balance replaces the 1000 from the constructor and is not added to it.
    EXPECT_EQ(player->Record().special_token, 70);
    EXPECT_EQ(player->Record().special_token_daily, 20);
    EXPECT_EQ(player->Record().special_login_cnt, 3);
    EXPECT_EQ(player->Record().special_login_clear, 2);
    ASSERT_EQ(player->Record().special_shop_flags.size(), 31u);
    // shop_flag is a bit mask: 6 is binary 110, so bit 0 is clear and bits 1 and 2 are set, which
    // marks rows 2 and 3 as bought.
    EXPECT_FALSE(player->Record().special_shop_flags[0]);
    EXPECT_TRUE(player->Record().special_shop_flags[1]);
    EXPECT_TRUE(player->Record().special_shop_flags[2]);
    EXPECT_EQ(CodeOf("/Event/Special_Load", Json(R"({"msg":"NO"})"),
                     [&](auto cb) { game->Special_Load(kUser, cb); }),
              "ERROR");
    EXPECT_EQ(player->Record().special_token, 70);
}

TEST_F(SpecialEventTest, AttendanceCreditsTheDaysReward) {
    // One attendance day with its reply. The numbers are differences, not totals, because the
    // cases run one after another on the same record.
    struct Case {
        int32_t day;
        const char* body;
        int32_t tokens;
        int64_t ruby, gold;
        int32_t goldKeys, rubyKeys, heroTokens4, tickets;
        std::vector<std::string> calls;
    };
    // Days 3 and 6 take a hero from the reply: reward 5 counts from one, so slot 4 gains 10
    // tokens. Day 8 has no reward and is still answered OK with nothing credited.
    const std::vector<Case> cases = {
        {1, R"({"msg":"OK"})", 50, 500, 0, 0, 0, 0, 0, {}},
        {2, R"({"msg":"OK"})", 50, 0, 0, 5, 0, 0, 0, {"InitShopBox"}},
        {3, R"({"msg":"OK","reward":5})", 50, 0, 0, 0, 0, 10, 0, {"UpdateHeroTokenSlot(4)"}},
        {4, R"({"msg":"OK"})", 50, 0, 100000, 0, 0, 0, 0, {}},
        {5, R"({"msg":"OK"})", 50, 0, 0, 0, 5, 0, 0, {"InitShopBox"}},
        {6, R"({"msg":"OK","reward":5})", 50, 0, 0, 0, 0, 10, 0, {"UpdateHeroTokenSlot(4)"}},
        {7, R"({"msg":"OK"})", 100, 1000, 0, 0, 0, 0, 10, {"UpdateScrollSlotSpecial(15)"}},
        {8, R"({"msg":"OK"})", 0, 0, 0, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        calls.clear();
        const int32_t tokens = player->Record().special_token, keys = player->Record().goldKeyCount,
                      rkeys = player->Record().rubyKeyCount;
        const int32_t hero = player->Record().userHeroTokenInfo[4], tickets = player->Record().clear_ticket;
        const int64_t ruby = player->Record().userRuby, gold = player->Record().userGold;
        // A value none of the cases produces, so the check below can tell an untouched index from
        // one set to hero slot 4.
        game->event_box_item_index = -7;
        EXPECT_EQ(Attend(c.day, c.body), "OK");
        EXPECT_EQ(player->Record().special_token - tokens, c.tokens);
        EXPECT_EQ(player->Record().userRuby - ruby, c.ruby);
        EXPECT_EQ(player->Record().userGold - gold, c.gold);
        EXPECT_EQ(player->Record().goldKeyCount - keys, c.goldKeys);
        EXPECT_EQ(player->Record().rubyKeyCount - rkeys, c.rubyKeys);
        EXPECT_EQ(player->Record().userHeroTokenInfo[4] - hero, c.heroTokens4);
        EXPECT_EQ(player->Record().clear_ticket - tickets, c.tickets);
        EXPECT_EQ(game->event_box_item_index, c.heroTokens4 != 0 ? 4 : -7);
        EXPECT_EQ(calls, c.calls);
    }
    // The three calls below end without a credit: NO is passed on, reward 9 would need slot 8, and
    // GOT is not a code this request accepts, so it becomes ERROR.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(Attend(1, R"({"msg":"NO"})"), "NO");
    EXPECT_EQ(Attend(3, R"({"msg":"OK","reward":9})"), "ERROR") << "hero without a token slot";
    EXPECT_EQ(Attend(1, R"({"msg":"GOT"})"), "ERROR");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

TEST_F(SpecialEventTest, RouletteCreditsByRewardType) {
    PlayerInfoTestAccess::Edit(*player).special_token = 100;
    // idx is the reward type less one, so type 7 gives 6. Each paid spin costs 20 tokens, which
    // takes the balance through 100, 80, 60 and 40 in this test.
    ServerCallback r = Spin(R"({"msg":"OK","reward_type":7,"reward_amount":3})");
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.idx, 6);
    EXPECT_EQ(r.value, 3);
    EXPECT_EQ(player->Record().special_token, 80);
    // Type 7 raises a run of five scroll kinds, indexes 4 to 8, by the amount of 3; the others
    // keep their 10.
    EXPECT_EQ(player->Record().userScrollInfo,
              (std::vector<int32_t>{10, 10, 10, 10, 13, 13, 13, 13, 13, 10, 10, 10, 10}));
    EXPECT_EQ(calls, (std::vector<std::string>{"InitUserScroll"}));

    r = Spin(R"({"msg":"OK","reward_type":15,"reward_amount":4})");
    EXPECT_EQ(r.idx, 14);
    // Type 15 lands on hero slot 4 and type 17 further down on slot 6, so the slot is the type
    // less 11.
    EXPECT_EQ(player->Record().userHeroTokenInfo[4], 4);
    EXPECT_EQ(player->Record().special_token, 60);

    r = Spin(R"({"msg":"OK","reward_type":3,"reward_amount":9})");
    EXPECT_EQ(player->Record().userDiamond, 9);
    EXPECT_EQ(player->Record().special_token, 40);

    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // These types match no reward: the spin still reports OK and the type less one, even -4 for
    // -3, but neither charges nor credits.
    for (int32_t t : {10, 0, -3}) {
        SCOPED_TRACE(t);
        r = Spin(R"({"msg":"OK","reward_type":)" + std::to_string(t) + R"(,"reward_amount":5})");
        EXPECT_EQ(r.msg, "OK");
        EXPECT_EQ(r.idx, t - 1);
        EXPECT_EQ(player->Record().special_token, 40) << "nothing spent";
        EXPECT_EQ(RecordSnapshot::Of(*player), before);
    }
    r = Spin(R"({"msg":"NO","reward_type":1,"reward_amount":5})");
    EXPECT_EQ(r.msg, "NO");
    EXPECT_EQ(r.idx, 0);
    r = Spin(R"({"msg":"OK","reward_type":17,"reward_amount":5})");
    EXPECT_EQ(r.msg, "ERROR") << "hero 6 has no token slot";
    EXPECT_EQ(player->Record().special_token, 40);
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

TEST_F(SpecialEventTest, ShopRowsSpendGrantAndFlag) {
    // The season decides which chroma the first rows give: in season 4, row 1 gives index 32 and
    // row 2 gives 33. Row 1 costs 500 tokens.
    service->event_special_season = 4;
    EXPECT_EQ(Shop(1, R"({"msg":"OK","goods_type":0})"), "OK");
    EXPECT_EQ(player->Record().special_token, 500);
    EXPECT_TRUE(player->Record().my_chroma[32]);
    EXPECT_TRUE(player->Record().special_shop_flags[0]);
    EXPECT_EQ(Shop(2, R"({"msg":"OK","goods_type":0})"), "OK");
    EXPECT_TRUE(player->Record().my_chroma[33]);
    EXPECT_TRUE(player->Record().special_shop_flags[1]);

    service->event_special_season = 2;
    PlayerInfoTestAccess::Edit(*player).special_token = 1000;
    PlayerInfoTestAccess::Edit(*player).special_shop_flags.assign(31, false);
    const std::vector<bool> chroma = player->Record().my_chroma;
    EXPECT_EQ(Shop(1, R"({"msg":"OK","goods_type":0})"), "OK");
    EXPECT_EQ(player->Record().special_token, 500) << "a season without chroma still spends";
    EXPECT_EQ(player->Record().my_chroma, chroma);
    EXPECT_TRUE(player->Record().special_shop_flags[0]);

    PlayerInfoTestAccess::Edit(*player).special_token = 1000;
    EXPECT_EQ(Shop(8, R"({"msg":"OK","goods_type":3})"), "OK");
    // goods_type counts heroes from one: 3 puts 15 tokens in slot 2, while event_box_item_index
    // keeps the 3 as sent.
    EXPECT_EQ(player->Record().userHeroTokenInfo[2], 15);
    EXPECT_EQ(game->event_box_item_index, 3);
    EXPECT_TRUE(player->Record().special_shop_flags[7]);
    EXPECT_EQ(player->Record().special_token, 800);

    calls.clear();
    // Success with an item arrives as ITEM but is reported as OK. The bag key comes from
    // item_user_index, and the two options fill the first places of randomOption, with 0 left in
    // the third.
    EXPECT_EQ(
        Shop(10,
             R"({"msg":"ITEM","goods_type":102,"item_user_index":901,"item_option_1":4,"item_option_2":5})"),
        "OK");
    ASSERT_EQ(player->Record().invenItems.count(901), 1u);
    EXPECT_EQ(player->Record().invenItems.at(901).itemGrade, 4);
    EXPECT_EQ(player->Record().invenItems.at(901).itemType, 1);
    EXPECT_EQ(player->Record().invenItems.at(901).randomOption, (std::array<int32_t, 3>{4, 5, 0}));
    EXPECT_TRUE(player->Record().special_shop_flags[9]);
    EXPECT_EQ(player->Record().special_token, 400);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateNewItemCount(1)", "InitInvenPage(1)"}));

    const std::vector<bool> flags = player->Record().special_shop_flags;
    const int64_t gold = player->Record().userGold;
    EXPECT_EQ(Shop(101, R"({"msg":"OK","goods_type":0})"), "OK");
    EXPECT_EQ(Shop(101, R"({"msg":"OK","goods_type":0})"), "OK");
    // Row 101 can be bought twice: 2 x 50000 gold for 2 x 30 tokens, so 400 becomes 340.
    EXPECT_EQ(player->Record().userGold - gold, 100000);
    EXPECT_EQ(player->Record().special_token, 340);
    EXPECT_EQ(Shop(102, R"({"msg":"OK","goods_type":6})"), "OK");
    EXPECT_EQ(player->Record().userScrollInfo[5], 40);
    EXPECT_EQ(player->Record().special_shop_flags, flags) << "repeatable rows set no flag";
}

TEST_F(SpecialEventTest, ShopCodesAndRowsThatDoNotFit) {
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    const int32_t tokens = player->Record().special_token;
    EXPECT_EQ(Shop(3, R"({"msg":"NO"})"), "NO");
    EXPECT_EQ(Shop(3, R"({"msg":"HERO"})"), "HERO");
    EXPECT_EQ(Shop(3, R"({"msg":"GOT"})"), "ERROR");
    EXPECT_EQ(Shop(50, R"({"msg":"OK","goods_type":1})"), "OK") << "unknown row changes nothing";
    // This row and the next ask for an index outside their list: goods_type 9 means hero slot 8,
    // and 40 means scroll index 39.
    EXPECT_EQ(Shop(7, R"({"msg":"OK","goods_type":9})"), "ERROR") << "hero without a token slot";
    EXPECT_EQ(Shop(102, R"({"msg":"OK","goods_type":40})"), "ERROR") << "scroll kind outside the list";
    EXPECT_EQ(
        Shop(11,
             R"({"msg":"OK","goods_type":101,"item_user_index":500,"item_option_1":1,"item_option_2":1})"),
        "ERROR")
        << "user item index already held";
    EXPECT_EQ(
        Shop(11,
             R"({"msg":"OK","goods_type":999,"item_user_index":902,"item_option_1":1,"item_option_2":1})"),
        "ERROR")
        << "item the table lacks";
    PlayerInfoTestAccess::Edit(*player).special_shop_flags.clear();
    // With no flags there is nowhere to record the purchase, so the row is refused and no tokens
    // are spent.
    EXPECT_EQ(Shop(3, R"({"msg":"OK","goods_type":0})"), "ERROR") << "flags not loaded";
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    EXPECT_EQ(player->Record().special_token, tokens);
}

}  // namespace
}  // namespace backend_api_test
