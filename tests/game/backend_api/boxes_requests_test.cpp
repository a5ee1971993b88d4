/*
 * Tests the hero and item box requests by scripting a backend reply, sending the request, and
 * checking what the player record and the callback end up with. A Send reports just a code, while
 * a BoxSend hands over the whole BoxDrawReply, which BoxTest::Draw collects. Screen refreshes land
 * in calls by name, so their order can be compared too. Steps within one test share the same
 * record and call list, which is why calls is cleared and fields are reseeded between draws. The
 * later tests check that a reply is credited together with its price and mission counts, or leaves
 * the record as it was.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// These senders report just the resulting code, which is enough for the body and code tables.
// kItem asks for box 3 and kItemAds for box 2, so the expected box_num differs between them.
const Send kHero = [](auto& g, auto cb) { g.Buy_Box_Hero(kUser, cb); };
const Send kHeroAds = [](auto& g, auto cb) { g.Buy_Box_Hero_Ads(kUser, cb); };
const Send kHero10 = [](auto& g, auto cb) { g.Buy_Box_Hero_10(kUser, cb); };
const Send kItem = [](auto& g, auto cb) { g.Buy_Box_Item(kUser, 3, cb); };
const Send kItemAds = [](auto& g, auto cb) { g.Buy_Box_Item_Ads(kUser, 2, cb); };
const Send kItem10 = [](auto& g, auto cb) { g.Buy_Box_Item_10(kUser, cb); };

// A box request whose callback takes the whole reply.
using BoxSend = std::function<void(ServerFunctionGame&, ServerFunctionGameBoxes::BoxDrawCallback)>;

// cb is a generic parameter, so the declared type on the left decides which callback reaches the
// request, although the lambda bodies match those above. Here it is a BoxDrawCallback, which lets
// a test read the drawn heroes, items and counts besides msg.
const BoxSend kHeroDraw = [](auto& g, auto cb) { g.Buy_Box_Hero(kUser, cb); };
const BoxSend kHeroAdsDraw = [](auto& g, auto cb) { g.Buy_Box_Hero_Ads(kUser, cb); };
const BoxSend kHero10Draw = [](auto& g, auto cb) { g.Buy_Box_Hero_10(kUser, cb); };
const BoxSend kItemDraw = [](auto& g, auto cb) { g.Buy_Box_Item(kUser, 3, cb); };
const BoxSend kItem10Draw = [](auto& g, auto cb) { g.Buy_Box_Item_10(kUser, cb); };

// A purchase sold for 60 rubies that counts weekly mission 7: a refused reply takes neither.
PurchaseCredit Priced() {
    PurchaseCredit charge;
    charge.currency = PurchaseCredit::Currency::Rubies;
    charge.price = 60;
    // Weekly picks the counter list and 7 the slot in it, the one the purchase test below reads
    // back as userWeeklyMissionInfo[7].
    charge.missions.push_back({MissionCounter::Weekly, 7});
    return charge;
}
// The refusal cases send with this charge attached. A request that took the price or the count
// before rejecting its reply could then be caught by comparing the record before and after.
const Send kHeroPriced = [](auto& g, auto cb) { g.Buy_Box_Hero(kUser, cb, Priced()); };
const Send kHero10Priced = [](auto& g, auto cb) { g.Buy_Box_Hero_10(kUser, cb, Priced()); };
const Send kItemPriced = [](auto& g, auto cb) { g.Buy_Box_Item(kUser, 3, cb, Priced()); };
const Send kItem10Priced = [](auto& g, auto cb) { g.Buy_Box_Item_10(kUser, cb, Priced()); };

class BoxTest : public EconomyTest {
protected:
    // Sends a box request against a standing reply; the one reply it answered with ("NONE" when it
    // answered none or more than once).
    BoxDrawReply Draw(const std::string& path, const engine::ScriptedReply& reply, const BoxSend& send) {
        // A vector rather than a single variable keeps a callback that ran twice apart from one
        // that ran once; the size check below relies on that.
        std::vector<BoxDrawReply> got;
        scripted->SetReply(path, reply);
        // got is captured by reference, so the request has to be answered by Answer() before this
        // function returns.
        send(*game, [&got](const BoxDrawReply& r) { got.push_back(r); });
        Answer();
        if (got.size() != 1) return BoxDrawReply{.msg = "NONE"};
        return got[0];
    }
};

// Each row pairs a path and a sender with the JSON text expected for it. Numbers and flags travel
// as strings: pickup 4 becomes "4", and true becomes "True" with a capital letter. Buy_Hero_Type
// and Buy_Hero_Type_10 take no user argument, yet their bodies still carry the user index.
TEST_F(BoxTest, BodiesInKeyOrder) {
    const char* user = R"({"user_index":"1234"})";
    ExpectBodies({
        {"/User/Buy_Box_Hero_New_2", kHero, user},
        {"/User/Buy_Box_Hero_Card_New_2", [](auto& g, auto cb) { g.Buy_Box_Hero_Card(kUser, cb); }, user},
        {"/User/Buy_Hero_Type", [](auto& g, auto cb) { g.Buy_Hero_Type(2, cb); },
         R"({"user_index":"1234","byte_index":"2"})"},
        {"/User/Buy_Box_Hero_Pickup", [](auto& g, auto cb) { g.Buy_Box_Hero_Pickup(kUser, 4, cb); },
         R"({"user_index":"1234","pickup_index":"4"})"},
        {"/User/Buy_Box_Hero_Ads_New_2", kHeroAds, user},
        {"/User/Buy_Box_Hero_10_New_2", kHero10, user},
        {"/User/Buy_Box_Hero_10_Card", [](auto& g, auto cb) { g.Buy_Box_Hero_10_Card(kUser, cb); }, user},
        {"/User/Buy_Hero_Type_10", [](auto& g, auto cb) { g.Buy_Hero_Type_10(3, cb); },
         R"({"user_index":"1234","byte_index":"3"})"},
        {"/User/Buy_Box_Hero_Pickup_10", [](auto& g, auto cb) { g.Buy_Box_Hero_Pickup_10(kUser, 1, cb); },
         R"({"user_index":"1234","pickup_index":"1"})"},
        {"/User/Buy_Box_Item", kItem, R"({"user_index":"1234","box_num":"3"})"},
        {"/User/Buy_Box_Item_Ads", kItemAds, R"({"user_index":"1234","box_num":"2"})"},
        {"/User/Buy_Box_Item_10", kItem10, user},
        {"/User/Buy_Box_Item_10_Key", [](auto& g, auto cb) { g.Buy_Box_Item_10_Key(kUser, true, cb); },
         R"({"user_index":"1234","isbool":"True"})"},
        {"/User/Buy_Box_Item_10_Key", [](auto& g, auto cb) { g.Buy_Box_Item_10_Key(kUser, false, cb); },
         R"({"user_index":"1234","isbool":"False"})"},
    });
}

TEST_F(BoxTest, RepliesGiveTheirListedCodes) {
    // These bodies carry the data a draw needs to be credited. The NO rows further down need none,
    // because nothing is credited for them.
    const char* same = R"({"msg":"SAME","hero_index":2,"hero_token":3})";
    const char* ten = R"({"msg":"HERO","hero_index":[1],"hero_token":[0]})";
    const char* item = R"({"msg":"OK","user_item_index":900,"item_index":101,"item_grade":1})";
    // The last column is what the callback gets, and the accepted codes differ by request. A
    // single hero draw turns SAME into OK but keeps HERO, while a ten draw turns HERO into OK and
    // rejects SAME. NO passes through for the paid draws but becomes ERROR for the advertisement
    // ones. A failed transfer gives ERROR even when its body reads OK.
    ExpectCodes({
        {"hero SAME passes OK", "/User/Buy_Box_Hero_New_2", Json(same), kHero, "OK"},
        {"hero HERO", "/User/Buy_Box_Hero_New_2", Json(R"({"msg":"HERO","hero_index":3})"), kHero, "HERO"},
        {"hero NO", "/User/Buy_Box_Hero_New_2", Json(R"({"msg":"NO"})"), kHero, "NO"},
        {"hero unlisted", "/User/Buy_Box_Hero_New_2", Json(R"({"msg":"GOT"})"), kHero, "ERROR"},
        {"hero ads NO", "/User/Buy_Box_Hero_Ads_New_2", Json(R"({"msg":"NO"})"), kHeroAds, "ERROR"},
        {"hero ads SAME", "/User/Buy_Box_Hero_Ads_New_2", Json(same), kHeroAds, "OK"},
        {"ten HERO passes OK", "/User/Buy_Box_Hero_10_New_2", Json(ten), kHero10, "OK"},
        {"ten NO", "/User/Buy_Box_Hero_10_New_2", Json(R"({"msg":"NO"})"), kHero10, "NO"},
        {"ten SAME", "/User/Buy_Box_Hero_10_New_2", Json(R"({"msg":"SAME"})"), kHero10, "ERROR"},
        {"item OK", "/User/Buy_Box_Item", Json(item), kItem, "OK"},
        {"item NO", "/User/Buy_Box_Item", Json(R"({"msg":"NO"})"), kItem, "NO"},
        {"item ads NO", "/User/Buy_Box_Item_Ads", Json(R"({"msg":"NO"})"), kItemAds, "ERROR"},
        {"item failed", "/User/Buy_Box_Item", Failed(item), kItem, "ERROR"},
        {"item ten NO", "/User/Buy_Box_Item_10", Json(R"({"msg":"NO"})"), kItem10, "NO"},
        {"item ten HERO", "/User/Buy_Box_Item_10", Json(R"({"msg":"HERO"})"), kItem10, "ERROR"},
    });
}

TEST_F(BoxTest, SingleHeroDrawOfAnOwnedHeroGivesTokens) {
    // Starting at 2 shows that a single draw adds one to the counter, giving 3, rather than
    // setting it to a fixed value.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[8] = 2;
    const BoxDrawReply drawn =
        Draw("/User/Buy_Box_Hero_New_2", Json(R"({"msg":"SAME","hero_index":2,"hero_token":3})"), kHeroDraw);
    EXPECT_EQ(drawn.msg, "OK");
    // Hero numbers in replies count from 1 and record slots from 0, so hero_index 2 lands in slot
    // 1. The refresh below gets the slot, while buyBoxIdx keeps the reply's number 2.
    EXPECT_EQ(player->Record().userHeroTokenInfo[1], 3);
    EXPECT_EQ(drawn.buyHeroTokenCount, 3);
    EXPECT_EQ(drawn.buyBoxIdx, 2);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateHeroTokenSlot(1)", "CanRewardWeeklyMission"}));

    // The second draw adds to the tokens already held: 3 + 5 = 8. Its code is OK instead of SAME,
    // and it is credited as tokens all the same.
    calls.clear();
    EXPECT_EQ(
        Run("/User/Buy_Box_Hero_Ads_New_2", Json(R"({"msg":"OK","hero_index":2,"hero_token":5})"), kHeroAds),
        "OK");
    EXPECT_EQ(player->Record().userHeroTokenInfo[1], 8);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 3) << "the advertisement draw counts no mission";
    EXPECT_EQ(calls, std::vector<std::string>{"UpdateHeroTokenSlot(1)"});
}

// A new hero's starting combat power and announcement follow its design grade.
TEST_F(BoxTest, SingleHeroDrawOfANewHeroByGrade) {
    // The expected results for one hero: its number as the reply gives it, the combat power
    // afterwards, and the announcement, with an empty string for none.
    struct Case {
        int32_t heroNumber;
        int32_t combat;
        const char* chat;
    };
    // Heroes 1 to 4 get 100, 250, 500 and 1000. Only heroes 3 and 4 are announced, by slot, so
    // hero 3 appears as Chat_Hero(2). Hero 5 keeps the power it had before the draw.
    for (const Case& c : {Case{1, 100, ""}, Case{2, 250, ""}, Case{3, 500, "Chat_Hero(2)"},
                          Case{4, 1000, "Chat_Hero_Legend(3)"}, Case{5, 77, ""}}) {
        SCOPED_TRACE(c.heroNumber);
        calls.clear();
        // 77 is a marker that matches none of the four starting values, so the check can tell a
        // power that was written from one left alone.
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[c.heroNumber - 1].hero_combat = 77;
        const BoxDrawReply drawn =
            Draw("/User/Buy_Box_Hero_New_2",
                 Json(R"({"msg":"HERO","hero_index":)" + std::to_string(c.heroNumber) + "}"), kHeroDraw);
        EXPECT_EQ(drawn.msg, "HERO");
        const userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[c.heroNumber - 1];
        EXPECT_TRUE(hero.hasHero);
        EXPECT_EQ(hero.heroIdx, c.heroNumber - 1);
        EXPECT_EQ(hero.hero_combat, c.combat);
        EXPECT_EQ(drawn.buyBoxIdx, c.heroNumber);
        EXPECT_EQ(drawn.buyHeroTokenCount, 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateNewHeroCount(1)"), 1);
        // *c.chat is the first character, which is zero for the empty string. For such a hero the
        // expected count is therefore 0 instead of 1.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(c.chat)), *c.chat ? 1 : 0);
    }
    // Five new heroes in a row, each counted once.
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 5);
}

TEST_F(BoxTest, TenHeroDrawFillsTheRecordsAndSetsTheWeeklyCounter) {
    // 14 lies above the expected 10, so the check below can tell a counter that is set to 10 from
    // one that is raised by the draw.
    PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[8] = 14;
    // The two arrays run in parallel. Entry 0 is hero 4 with no tokens, which makes it a new hero;
    // entries 1 and 2 both give tokens for hero 2, and 5 + 1 = 6 end up in slot 1.
    const BoxDrawReply drawn =
        Draw("/User/Buy_Box_Hero_10_New_2",
             Json(R"({"msg":"HERO","hero_index":[4,2,2],"hero_token":[0,5,1]})"), kHero10Draw);
    EXPECT_EQ(drawn.msg, "OK");
    ASSERT_EQ(drawn.boxhero10_output.size(), 3u);
    EXPECT_EQ(drawn.boxhero10_output.at(0).hero_index, 4);
    EXPECT_EQ(drawn.boxhero10_output.at(0).hero_grade, 6);
    EXPECT_EQ(drawn.boxhero10_output.at(1).hero_token, 5);
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hasHero);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hero_combat, 1000);
    EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].hasHero) << "tokens are not a new hero";
    EXPECT_EQ(player->Record().userHeroTokenInfo[1], 6);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 10);
    // The new hero is reported first. The token list is then redrawn once for the whole draw, not
    // once per entry as UpdateHeroTokenSlot does for a single draw.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"UpdateNewHeroCount(1)", "Chat_Hero_Legend(3)", "CanRewardAchieve",
                                        "InitUserHeroToken", "CanRewardWeeklyMission"}));
    EXPECT_EQ(drawn.buyBoxIdx, 0) << "a ten draw names no single hero";

    // A draw that brings nothing but tokens must not trigger the achievement check, which came
    // with the new hero above.
    calls.clear();
    EXPECT_EQ(Run("/User/Buy_Box_Hero_10_New_2", Json(R"({"msg":"OK","hero_index":[2],"hero_token":[1]})"),
                  kHero10),
              "OK");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CanRewardAchieve"), 0);
}

TEST_F(BoxTest, SingleItemBoxGradeAndOptionRules) {
    struct Case {
        int32_t replyGrade;
        int32_t grade;
        std::array<int32_t, 3> options;
    };
    // Raised before each draw, so every item arrives under an index the bag does not hold yet. An
    // index already in the bag would be refused.
    int32_t key = 900;
    // The record's grade is not the reply's. Small values drop by one, so 2 becomes 1 and 4
    // becomes 3, while 10 and 30 both give 1, 40 gives 2 and 50 gives 3. The grade then decides
    // how many options are kept: none at 0, one at 1, two at 2 and 3. Each reply sends both 11 and
    // 22, so surplus options must be dropped. The third slot stays 0.
    for (const Case& c :
         {Case{1, 0, {0, 0, 0}}, Case{2, 1, {11, 0, 0}}, Case{4, 3, {11, 22, 0}}, Case{10, 1, {11, 0, 0}},
          Case{30, 1, {11, 0, 0}}, Case{40, 2, {11, 22, 0}}, Case{50, 3, {11, 22, 0}}}) {
        SCOPED_TRACE(c.replyGrade);
        calls.clear();
        ++key;
        const BoxDrawReply drawn =
            Draw("/User/Buy_Box_Item",
                 Json(R"({"msg":"OK","user_item_index":)" + std::to_string(key) +
                      R"(,"item_index":405,"item_grade":)" + std::to_string(c.replyGrade) +
                      R"(,"item_option_1":11,"item_option_2":22})"),
                 kItemDraw);
        EXPECT_EQ(drawn.msg, "OK");
        ASSERT_EQ(player->Record().invenItems.count(key), 1u);
        const InvenItem& item = player->Record().invenItems.at(key);
        EXPECT_EQ(item.itemGrade, c.grade);
        EXPECT_EQ(item.randomOption, c.options);
        EXPECT_EQ(item.itemType, 4);
        EXPECT_EQ(item.itemLv, 1);
        EXPECT_TRUE(item.isNew);
        // For an item box, buyBoxIdx carries the item's own index in the bag, not its item_index
        // 405.
        EXPECT_EQ(drawn.buyBoxIdx, key);
        EXPECT_EQ(calls, std::vector<std::string>{"UpdateNewItemCount(1)"});
    }
    // A grade-0 item needs no option members at all.
    EXPECT_EQ(Run("/User/Buy_Box_Item",
                  Json(R"({"msg":"OK","user_item_index":990,"item_index":101,"item_grade":1})"), kItem),
              "OK");
}

TEST_F(BoxTest, TenItemBoxGradeAndOptionRules) {
    // All five arrays are read by position, so entry 1 is item 902 of kind 102 with reply grade 6
    // and options 12 and 22.
    const BoxDrawReply drawn =
        Draw("/User/Buy_Box_Item_10",
             Json(R"({"msg":"OK","user_item_index":[901,902,903,904],"item_index":[101,102,405,101],)"
                  R"("item_grade":[1,6,3,7],"item_option_1":[11,12,13,14],"item_option_2":[21,22,23,24]})"),
             kItem10Draw);
    EXPECT_EQ(drawn.msg, "OK");
    struct Expect {
        int32_t key, grade;
        std::array<int32_t, 3> options;
    };
    // The rules differ from the single box. Reply grade 1 still gives grade 0, but the item keeps
    // its first option, 11. Reply grade 6 gives 2, the same as 3, and 7 gives 3. The second option
    // is kept from grade 2 upwards here as well.
    for (const Expect& e : {Expect{901, 0, {11, 0, 0}}, Expect{902, 2, {12, 22, 0}},
                            Expect{903, 2, {13, 23, 0}}, Expect{904, 3, {14, 24, 0}}}) {
        SCOPED_TRACE(e.key);
        ASSERT_EQ(player->Record().invenItems.count(e.key), 1u);
        EXPECT_EQ(player->Record().invenItems.at(e.key).itemGrade, e.grade);
        EXPECT_EQ(player->Record().invenItems.at(e.key).randomOption, e.options);
    }
    ASSERT_EQ(drawn.box10_output.size(), 4u);
    EXPECT_EQ(drawn.box10_output.at(1).item_index, 102);
    // The reply record holds the converted grade, 2, and not the 6 that was sent.
    EXPECT_EQ(drawn.box10_output.at(1).item_grade, 2);
    // The new-item counter is refreshed once per item, not once for the whole box.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateNewItemCount(1)"), 4);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[8], 0)
        << "an item box counts only the missions its charge names";
}

// Every reply here has a code its request accepts but data that cannot be credited. The request
// must find that out before it touches the record, since both the record and the screens are
// expected to stay as they were.
TEST_F(BoxTest, DrawsThatDoNotFitChangeNothing) {
    struct Case {
        const char* name;
        const char* path;
        const char* body;
        Send send;
    };
    // Several cases hide the bad entry behind a good one. In the ten draw with heroes 1 and 7,
    // hero 1 is valid, so crediting entries one by one would leave a trace. Index 901 is not in
    // the bag beforehand, so its repeat has to be noticed within the reply itself. Reply grade 3
    // becomes 2, which needs a second option, and the single box reply sends just the first.
    const std::vector<Case> cases = {
        {"tokens for a hero outside the list", "/User/Buy_Box_Hero_New_2",
         R"({"msg":"OK","hero_index":9,"hero_token":3})", kHeroPriced},
        {"new hero number 0", "/User/Buy_Box_Hero_New_2", R"({"msg":"HERO","hero_index":0})", kHeroPriced},
        {"tokens missing", "/User/Buy_Box_Hero_New_2", R"({"msg":"SAME","hero_index":2})", kHeroPriced},
        {"ten draw token array short", "/User/Buy_Box_Hero_10_New_2",
         R"({"msg":"OK","hero_index":[1,2],"hero_token":[0]})", kHero10Priced},
        {"ten draw hero the table lacks", "/User/Buy_Box_Hero_10_New_2",
         R"({"msg":"OK","hero_index":[1,7],"hero_token":[0,0]})", kHero10Priced},
        {"item already in the bag", "/User/Buy_Box_Item",
         R"({"msg":"OK","user_item_index":500,"item_index":101,"item_grade":1})", kItemPriced},
        {"item the table lacks", "/User/Buy_Box_Item",
         R"({"msg":"OK","user_item_index":901,"item_index":999,"item_grade":1})", kItemPriced},
        {"grade 0 has no client grade", "/User/Buy_Box_Item",
         R"({"msg":"OK","user_item_index":901,"item_index":101,"item_grade":0})", kItemPriced},
        {"graded item without its option", "/User/Buy_Box_Item",
         R"({"msg":"OK","user_item_index":901,"item_index":101,"item_grade":3,"item_option_1":1})",
         kItemPriced},
        {"ten box index repeated", "/User/Buy_Box_Item_10",
         R"({"msg":"OK","user_item_index":[901,901],"item_index":[101,101],"item_grade":[1,1],)"
         R"("item_option_1":[0,0]})",
         kItem10Priced},
        {"ten box second option missing", "/User/Buy_Box_Item_10",
         R"({"msg":"OK","user_item_index":[901],"item_index":[101],"item_grade":[4],"item_option_1":[0]})",
         kItem10Priced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Taken afresh for each case, so a change left by one case is not reported again by the
        // next.
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        EXPECT_EQ(Run(c.path, Json(c.body), c.send), "ERROR");
        EXPECT_EQ(RecordSnapshot::Of(*player), before);
        EXPECT_TRUE(calls.empty());
    }
}

// The record takes a purchase whole once the backend confirmed it: what was drawn, the price and the
// mission counts the shop named.
TEST_F(BoxTest, APurchaseIsCreditedWithItsPriceAndCountsInOneStep) {
    using Currency = PurchaseCredit::Currency;
    // The fields after send are the values expected once the draw is credited, except items, which
    // is how many the bag gains.
    struct Case {
        const char* name;
        const char* path;
        const char* body;
        BoxSend send;
        int64_t ruby;
        int32_t goldKeys, summonCards, weekly7, items, heroTokens;
    };
    // Every purchase uses the same mission entry for slot 7. That counter starts each case at 0
    // and is expected to read 3 afterwards.
    auto charged = [](Currency currency, int32_t price) {
        PurchaseCredit charge;
        charge.currency = currency;
        charge.price = price;
        charge.missions.push_back({MissionCounter::Weekly, 7, 3, true});
        return charge;
    };
    // Read before the first purchase, so it serves both as the value restored for each case and as
    // the base for the expected 300 rubies less.
    const int64_t ruby = player->Record().userRuby;
    // Each case pays with a different currency and expects the other two to stay put. The gold key
    // case goes from 1 key to 0 with rubies unchanged, and the summon card case from 3 cards to 2.
    // The ten box reply may leave out item_option_2 because both items have reply grade 1, which
    // needs no second option.
    const std::vector<Case> cases = {
        {"item box for rubies", "/User/Buy_Box_Item",
         R"({"msg":"OK","user_item_index":951,"item_index":101,"item_grade":1})",
         [&](auto& g, auto cb) { g.Buy_Box_Item(kUser, 2, cb, charged(Currency::Rubies, 300)); }, ruby - 300,
         1, 3, 3, 1, 0},
        {"ten item box for gold keys", "/User/Buy_Box_Item_10_Key",
         R"({"msg":"OK","user_item_index":[952,953],"item_index":[101,102],"item_grade":[1,1],)"
         R"("item_option_1":[0,0]})",
         [&](auto& g, auto cb) { g.Buy_Box_Item_10_Key(kUser, false, cb, charged(Currency::GoldKeys, 1)); },
         ruby, 0, 3, 3, 2, 0},
        {"hero draw for a summon card", "/User/Buy_Box_Hero_Card_New_2",
         R"({"msg":"SAME","hero_index":2,"hero_token":4})",
         [&](auto& g, auto cb) { g.Buy_Box_Hero_Card(kUser, cb, charged(Currency::SummonCards, 1)); }, ruby,
         1, 2, 3, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An editable reference to the live record. Reseeding through it makes the cases
        // independent of their order.
        PlayerRecord& fields = PlayerInfoTestAccess::Edit(*player);
        fields.userRuby = ruby;
        fields.goldKeyCount = 1;
        fields.summonCard = 3;
        fields.userWeeklyMissionInfo[7] = 0;
        fields.userHeroTokenInfo[1] = 0;
        // The bag is not emptied between cases, so the gain is measured from its current size. The
        // indices 951 to 953 are all different, so no case collides with an earlier one.
        const size_t itemsBefore = player->Record().invenItems.size();
        const BoxDrawReply drawn = Draw(c.path, Json(c.body), c.send);
        EXPECT_EQ(drawn.msg, "OK");
        EXPECT_EQ(player->Record().userRuby, c.ruby);
        EXPECT_EQ(player->Record().goldKeyCount, c.goldKeys);
        EXPECT_EQ(player->Record().summonCard, c.summonCards);
        EXPECT_EQ(player->Record().userWeeklyMissionInfo[7], c.weekly7);
        EXPECT_EQ(player->Record().invenItems.size(), itemsBefore + static_cast<size_t>(c.items));
        EXPECT_EQ(player->Record().userHeroTokenInfo[1], c.heroTokens);
    }
}

}  // namespace
}  // namespace backend_api_test
