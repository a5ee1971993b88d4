/*
 * Checks the typed records that game requests hand to their callbacks, by feeding in scripted
 * replies and comparing the single record that comes back. The table tests share a pattern: give
 * the player and the service's cached fields known values, send, then compare reply, caches and
 * player. A value appears in a reply when the code confirms it, and a reply that cannot be used
 * turns into ERROR with default values. Some requests credit the player themselves, others leave
 * that to the caller, and the tests pin down which. The last test checks that the request families
 * share one running service.
 */
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/backend_api/server_function_game_boxes.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/backend_api/server_function_game_missions.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/backend_api/server_function_game_shop.h"
#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace backend_api_test {
namespace {

class TypedReplyTest : public EconomyTest {
protected:
    // Sends one request against a standing reply and returns the one reply record its callback got
    // (absent when the callback ran never or more than once).
    template <class Reply>
    std::optional<Reply> ReplyOf(const std::string& path, const engine::ScriptedReply& reply,
                                 const std::function<void(ReplyCallback<Reply>)>& send) {
        // Collected in a list so that a second call of the callback is noticed instead of
        // overwriting the first.
        std::vector<Reply> got;
        // The reply must be in place before the request goes out, and Answer() must run before got
        // leaves scope, since the callback holds a reference to it.
        scripted->SetReply(path, reply);
        send([&got](const Reply& r) { got.push_back(r); });
        Answer();
        if (got.size() != 1) return std::nullopt;
        return got[0];
    }
};

using RunSend = std::function<void(ServerFunctionGame&, ServerFunctionGameRuns::RunResultCallback)>;

// The braces fill the request by position, so a field added in its middle would shift the values
// after it. The callback is passed through unchanged, which lets one test send a null one.
const RunSend kChapterResult = [](ServerFunctionGame& g, auto cb) {
    g.Game_Result_Renewal({kUser, false, 1, 1, 20, 10, 100, 100, 0, 0, 0, "101", 1, "seed"}, cb);
};
const RunSend kEliteResult = [](ServerFunctionGame& g, auto cb) {
    EventResultRequest request;
    request.user_index = kUser;
    request.result_item = "101";
    request.random_seed = "seed";
    g.Game_Result_Event_3(request, cb);
};
// Unlike the two senders above, this one names no result_item, and its confirmed replies carry no
// first item either.
const RunSend kGoldResult = [](ServerFunctionGame& g, auto cb) {
    EventResultRequest request;
    request.user_index = kUser;
    request.random_seed = "seed";
    g.Game_Result_Event_1(request, cb);
};

TEST_F(TypedReplyTest, RunResultRepliesCarryWhatTheyConfirmed) {
    struct Case {
        const char* name;
        const char* path;
        RunSend send;
        engine::ScriptedReply reply;
        const char* msg;
        // Both optionals are empty unless the code confirms the value; an energy in an OK body
        // does not count as confirmed.
        std::optional<int32_t> first;
        std::optional<int32_t> energy;
    };
    const char* chapter = "/User/Game_Result_Renewal";
    const char* elite = "/User/Game_Result_Event_Elite";
    const char* gold = "/User/Game_Result_Event_Gold_New";
    // The rows pair a body with what may be taken from it. Chapter OK sends energy 1 but reports
    // none, CLEAR sends item 9 but reports none, and LV needs both numbers, so leaving out energy
    // makes the whole reply ERROR. A number sent as text and a failed status end the same way, the
    // latter even with a valid body.
    const std::vector<Case> cases = {
        {"chapter OK names the first item", chapter, kChapterResult,
         Json(R"({"msg":"OK","item_index_first":700,"energy":1})"), "OK", 700, std::nullopt},
        {"chapter LV names the first item and the energy", chapter, kChapterResult,
         Json(R"({"msg":"LV","item_index_first":705,"energy":45})"), "LV", 705, 45},
        {"chapter CLEAR names no item", chapter, kChapterResult,
         Json(R"({"msg":"CLEAR","item_index_first":9})"), "CLEAR", std::nullopt, std::nullopt},
        {"chapter BAN", chapter, kChapterResult, Json(R"({"msg":"BAN"})"), "BAN", std::nullopt, std::nullopt},
        {"chapter OK without its first item", chapter, kChapterResult, Json(R"({"msg":"OK"})"), "ERROR",
         std::nullopt, std::nullopt},
        {"chapter LV without energy", chapter, kChapterResult, Json(R"({"msg":"LV","item_index_first":5})"),
         "ERROR", std::nullopt, std::nullopt},
        {"chapter first item as text", chapter, kChapterResult,
         Json(R"({"msg":"OK","item_index_first":"700"})"), "ERROR", std::nullopt, std::nullopt},
        {"chapter failed status", chapter, kChapterResult, Failed(R"({"msg":"OK","item_index_first":700})"),
         "ERROR", std::nullopt, std::nullopt},
        {"elite OK names the first item", elite, kEliteResult, Json(R"({"msg":"OK","item_index_first":812})"),
         "OK", 812, std::nullopt},
        {"elite LV", elite, kEliteResult, Json(R"({"msg":"LV","item_index_first":813,"energy":34})"), "LV",
         813, 34},
        {"gold OK finds no items", gold, kGoldResult, Json(R"({"msg":"OK","item_index_first":9})"), "OK",
         std::nullopt, std::nullopt},
        {"gold LV", gold, kGoldResult, Json(R"({"msg":"LV","energy":33})"), "LV", std::nullopt, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoTestAccess::Edit(*player).userEnergy = 30;
        // Taken after the energy is set, since the comparison below has to cover only what the
        // request does.
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const std::optional<RunResultReply> reply = ReplyOf<RunResultReply>(
            c.path, c.reply, [&](ServerFunctionGameRuns::RunResultCallback cb) { c.send(*game, cb); });
        // Has to stop the test when no reply came, because the next lines dereference the
        // optional.
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.msg);
        EXPECT_EQ(reply->item_index_first, c.first);
        EXPECT_EQ(reply->energy, c.energy);
        // The caller credits the run itself, a level-up's energy with the rest.
        EXPECT_EQ(RecordSnapshot::Of(*player), before);
    }
}

TEST_F(TypedReplyTest, ACodeCallbackStillGetsTheRunResultCode) {
    // The code callback converts to the typed one, so a caller that wants just the code uses the
    // same request.
    EXPECT_EQ(CodeOf("/User/Game_Result_Renewal", Json(R"({"msg":"LV","item_index_first":3,"energy":2})"),
                     [&](auto cb) { kChapterResult(*game, cb); }),
              "LV");
    // No callback at all: nothing credits the run, so the record stays as it was.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    scripted->SetReply("/User/Game_Result_Renewal", Json(R"({"msg":"LV","item_index_first":4,"energy":7})"));
    // A null callback must be accepted: Answer() still delivers the reply, and there is simply
    // nobody to tell.
    kChapterResult(*game, nullptr);
    Answer();
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

TEST_F(TypedReplyTest, FusionReplyCarriesTheRolledOptionAndTheRefunds) {
    struct Case {
        const char* name;
        // Grade of the item that stays; it decides whether the fusion opens a new option. Grades 0
        // and 5 do in these rows and grade 2 does not.
        int32_t keptGrade;
        const char* reply;
        CombineItemReply want;
        int32_t cachedOption;  // newRandomOptionIdx afterwards (9 before)
        int32_t cachedGold;    // refundGold afterwards (1 before)
    };
    // At grade 0 option 55 reaches both reply and cache. At grade 2 the same body gives 0 in the
    // reply and leaves the cached 9 alone, while the refund of 300 gold still gets through. A
    // refusal or an incomplete body changes neither cache, even if part of the body was readable.
    const std::vector<Case> cases = {
        {"grade 0 opens an option",
         0,
         R"({"msg":"OK","new_option":55,"refund_gold":300,"refund_scroll":4})",
         {"OK", 55, 300, 4},
         55,
         300},
        {"grade 2 opens none",
         2,
         R"({"msg":"OK","new_option":55,"refund_gold":300,"refund_scroll":4})",
         {"OK", 0, 300, 4},
         9,
         300},
        {"GRADE confirms nothing", 0, R"({"msg":"GRADE","refund_gold":300})", {"GRADE", 0, 0, 0}, 9, 1},
        {"refund missing", 0, R"({"msg":"OK","new_option":55,"refund_gold":300})", {"ERROR", 0, 0, 0}, 9, 1},
        {"option missing where one opens",
         5,
         R"({"msg":"OK","refund_gold":300,"refund_scroll":4})",
         {"ERROR", 0, 0, 0},
         9,
         1},
        {"unlisted code", 0, R"({"msg":"NO","refund_gold":300,"refund_scroll":4})", {"ERROR", 0, 0, 0}, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with values no row sends, so an untouched cache differs from one that was
        // written.
        game->newRandomOptionIdx = 9;
        game->refundGold = 1;
        // Item 500 is the one kept, and its grade in the record steers the outcome, so the edit
        // has to come before the send.
        record_items::Edit(*player, 500, [&](InvenItem& edited) { edited.itemGrade = c.keptGrade; });
        const std::optional<CombineItemReply> reply = ReplyOf<CombineItemReply>(
            "/User/Combine_Item_New_2", Json(c.reply), [&](ServerFunctionGameItems::CombineItemCallback cb) {
                game->Combine_Item(kUser, 500, 1, 2, 501, 502, cb);
            });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.want.msg);
        EXPECT_EQ(reply->newRandomOptionIdx, c.want.newRandomOptionIdx);
        EXPECT_EQ(reply->refundGold, c.want.refundGold);
        EXPECT_EQ(reply->refundScroll, c.want.refundScroll);
        EXPECT_EQ(game->newRandomOptionIdx, c.cachedOption);
        EXPECT_EQ(game->refundGold, c.cachedGold);
    }
}

TEST_F(TypedReplyTest, FusionOfAnItemNoLongerInTheBagConfirmsNothing) {
    const std::optional<CombineItemReply> reply =
        ReplyOf<CombineItemReply>("/User/Combine_Item_New_2",
                                  Json(R"({"msg":"OK","new_option":55,"refund_gold":300,"refund_scroll":4})"),
                                  [&](ServerFunctionGameItems::CombineItemCallback cb) {
                                      // Here 501 takes the place that 500 has in the table test,
                                      // and the bag does not hold it. An otherwise valid OK body
                                      // therefore ends as ERROR, with no refund reported.
                                      game->Combine_Item(kUser, 501, 1, 2, 500, 502, cb);
                                  });
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->msg, "ERROR");
    EXPECT_EQ(reply->refundGold, 0);
    // The cache stays at 0; the 300 in the body is not stored.
    EXPECT_EQ(game->refundGold, 0);
}

TEST_F(TypedReplyTest, EnergyPurchaseReplyCarriesTheEnergy) {
    struct Case {
        const char* name;
        engine::ScriptedReply reply;
        BuyEnergyReply want;
        int32_t energyAfter;  // the record's energy afterwards (30 before)
    };
    // Also used for the failed-status row, so that row differs from the first in the status alone.
    const char* ok =
        R"({"msg":"OK","energy":40,"ads_date":"2024-03-04 05:06:07","now_date":"2024-03-04 06:00:00"})";
    // The dates count as part of the confirmation: if they do not parse, the energy of 40 is not
    // credited and the reply is ERROR. NEED carries an energy too, but a refusal reports 0.
    const std::vector<Case> cases = {
        {"OK", Json(ok), {"OK", 40}, 40},
        {"NEED", Json(R"({"msg":"NEED","energy":40})"), {"NEED", 0}, 30},
        {"TIME", Json(R"({"msg":"TIME"})"), {"TIME", 0}, 30},
        {"dates that do not parse",
         Json(R"({"msg":"OK","energy":40,"ads_date":"soon","now_date":"x"})"),
         {"ERROR", 0},
         30},
        {"energy missing",
         Json(R"({"msg":"OK","ads_date":"2024-03-04 05:06:07","now_date":"2024-03-04 06:00:00"})"),
         {"ERROR", 0},
         30},
        {"failed status", Failed(ok), {"ERROR", 0}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for every row, because the OK row leaves 40 behind.
        PlayerInfoTestAccess::Edit(*player).userEnergy = 30;
        const std::optional<BuyEnergyReply> reply = ReplyOf<BuyEnergyReply>(
            "/User/Buy_Energy", c.reply,
            [&](ServerFunctionGameShop::BuyEnergyCallback cb) { game->Buy_Energy(kUser, 0, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.want.msg);
        EXPECT_EQ(reply->buyEnergy, c.want.buyEnergy);
        // The energy is set, not added: 30 becomes 40 and not 70.
        EXPECT_EQ(player->Record().userEnergy, c.energyAfter)
            << "the energy the reply states is credited with it";
    }
}

TEST_F(TypedReplyTest, SingleDrawRepliesCarryWhatWasDrawn) {
    using Draw = std::function<void(ServerFunctionGameBoxes&, ServerFunctionGameBoxes::BoxDrawCallback)>;
    const Draw hero = [](auto& g, auto cb) { g.Buy_Box_Hero(kUser, cb); };
    // The advert draw is listed apart from the plain one because it accepts other codes: NO passes
    // for a ruby draw but becomes ERROR here.
    const Draw heroAds = [](auto& g, auto cb) { g.Buy_Box_Hero_Ads(kUser, cb); };
    const Draw item = [](auto& g, auto cb) { g.Buy_Box_Item(kUser, 1, cb); };
    struct Case {
        const char* name;
        const char* path;
        Draw send;
        const char* reply;
        BoxDrawReply want;
    };
    const char* heroPath = "/User/Buy_Box_Hero_New_2";
    const char* heroAdsPath = "/User/Buy_Box_Hero_Ads_New_2";
    const char* itemPath = "/User/Buy_Box_Item";
    // SAME is reported as OK with the tokens, while HERO keeps its own code and drops the 3 tokens
    // the body states. buyBoxIdx holds the hero's index for a hero draw and the bag key for an
    // item draw, so 900 is returned and not item_index 101. An unknown hero or a taken bag key
    // turns the draw into ERROR.
    const std::vector<Case> cases = {
        {"a hero drawn again gives tokens",
         heroPath,
         hero,
         R"({"msg":"SAME","hero_index":2,"hero_token":3})",
         {"OK", 2, 3, {}, {}}},
        {"a new hero gives no tokens",
         heroPath,
         hero,
         R"({"msg":"HERO","hero_index":3,"hero_token":3})",
         {"HERO", 3, 0, {}, {}}},
        {"not enough ruby", heroPath, hero, R"({"msg":"NO"})", {"NO", 0, 0, {}, {}}},
        {"an advert draw refused", heroAdsPath, heroAds, R"({"msg":"NO"})", {"ERROR", 0, 0, {}, {}}},
        {"a hero the record lacks",
         heroPath,
         hero,
         R"({"msg":"SAME","hero_index":99,"hero_token":3})",
         {"ERROR", 0, 0, {}, {}}},
        {"an item box",
         itemPath,
         item,
         R"({"msg":"OK","user_item_index":900,"item_index":101,"item_grade":1})",
         {"OK", 900, 0, {}, {}}},
        {"an item under a taken bag index",
         itemPath,
         item,
         R"({"msg":"OK","user_item_index":500,"item_index":101,"item_grade":1})",
         {"ERROR", 0, 0, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Key 900 has to be free when the item box row runs, or it would fail like the row that
        // reuses key 500.
        player->RemoveInvenItems({900});
        const std::optional<BoxDrawReply> reply = ReplyOf<BoxDrawReply>(
            c.path, Json(c.reply), [&](ServerFunctionGameBoxes::BoxDrawCallback cb) { c.send(*game, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.want.msg);
        EXPECT_EQ(reply->buyBoxIdx, c.want.buyBoxIdx);
        EXPECT_EQ(reply->buyHeroTokenCount, c.want.buyHeroTokenCount);
    }
}

TEST_F(TypedReplyTest, TenDrawRepliesCarryTheWholeListTheyCredited) {
    using Draw = std::function<void(ServerFunctionGameBoxes&, ServerFunctionGameBoxes::BoxDrawCallback)>;
    const Draw heroes = [](auto& g, auto cb) { g.Buy_Box_Hero_10(kUser, cb); };
    const Draw items = [](auto& g, auto cb) { g.Buy_Box_Item_10_Key(kUser, true, cb); };
    const char* heroPath = "/User/Buy_Box_Hero_10_New_2";
    const char* itemPath = "/User/Buy_Box_Item_10_Key";
    struct Case {
        const char* name;
        const char* path;
        Draw send;
        engine::ScriptedReply reply;
        const char* msg;
        // The bodies carry no hero grade, so the expected grades 6 and 4 have to be found from the
        // hero index.
        std::vector<boxherooutput> heroes;  // the reply's heroes in order
        std::vector<boxoutput> items;       // the reply's items in order
    };
    // In a draw of ten a body with HERO is reported as OK, unlike the single draw. Item grades are
    // converted on the way, 1 to 0 and 6 to 2. The parallel arrays must agree in length and type:
    // two heroes with one token entry are refused as a whole, so no partial list reaches the
    // caller.
    const std::vector<Case> cases = {
        {"heroes, a new one and a duplicate",
         heroPath,
         heroes,
         Json(R"({"msg":"HERO","hero_index":[4,2],"hero_token":[0,5]})"),
         "OK",
         {{4, 6, 0}, {2, 4, 5}},
         {}},
        {"items with their client grades",
         itemPath,
         items,
         Json(R"({"msg":"OK","user_item_index":[901,902],"item_index":[101,102],"item_grade":[1,6],)"
              R"("item_option_1":[11,12],"item_option_2":[21,22]})"),
         "OK",
         {},
         {{101, 0}, {102, 2}}},
        {"heroes refused for ruby", heroPath, heroes, Json(R"({"msg":"NO"})"), "NO", {}, {}},
        {"keys lacking", itemPath, items, Json(R"({"msg":"NO"})"), "NO", {}, {}},
        {"hero token array short",
         heroPath,
         heroes,
         Json(R"({"msg":"OK","hero_index":[1,2],"hero_token":[0]})"),
         "ERROR",
         {},
         {}},
        {"hero as text",
         heroPath,
         heroes,
         Json(R"({"msg":"OK","hero_index":["1"],"hero_token":[0]})"),
         "ERROR",
         {},
         {}},
        {"item under a taken bag index",
         itemPath,
         items,
         Json(
             R"({"msg":"OK","user_item_index":[500],"item_index":[101],"item_grade":[1],"item_option_1":[0]})"),
         "ERROR",
         {},
         {}},
        {"failed status",
         heroPath,
         heroes,
         Failed(R"({"msg":"OK","hero_index":[1],"hero_token":[0]})"),
         "ERROR",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tutorial draw's list: a box draw never writes into it.
        game->boxhero10_output = {{0, boxherooutput{3, 5, 0}}};
        // A removal naming a key the bag lacks removes nothing, so each key goes on its own.
        player->RemoveInvenItems({901});
        player->RemoveInvenItems({902});
        // Snapshot only after the removals, which may themselves change the bag.
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const std::optional<BoxDrawReply> reply = ReplyOf<BoxDrawReply>(
            c.path, c.reply, [&](ServerFunctionGameBoxes::BoxDrawCallback cb) { c.send(*game, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.msg);
        // A draw of ten fills the lists and leaves the single-draw index at 0.
        EXPECT_EQ(reply->buyBoxIdx, 0);
        // Sizes are asserted first, because at() throws on a missing key. The outputs are keyed 0,
        // 1, 2 and so on in the order of the reply.
        ASSERT_EQ(reply->boxhero10_output.size(), c.heroes.size());
        for (size_t i = 0; i < c.heroes.size(); ++i) {
            const boxherooutput& got = reply->boxhero10_output.at(static_cast<int32_t>(i));
            EXPECT_EQ(got.hero_index, c.heroes[i].hero_index);
            EXPECT_EQ(got.hero_grade, c.heroes[i].hero_grade);
            EXPECT_EQ(got.hero_token, c.heroes[i].hero_token);
        }
        ASSERT_EQ(reply->box10_output.size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i) {
            const boxoutput& got = reply->box10_output.at(static_cast<int32_t>(i));
            EXPECT_EQ(got.item_index, c.items[i].item_index);
            EXPECT_EQ(got.item_grade, c.items[i].item_grade);
        }
        // A successful draw is expected to change the record, so the snapshot is compared just for
        // refused and malformed ones.
        if (std::string(c.msg) != "OK") EXPECT_EQ(RecordSnapshot::Of(*player), before);
        // The list placed there before the send still holds its single entry, hero 3.
        ASSERT_EQ(game->boxhero10_output.size(), 1u);
        EXPECT_EQ(game->boxhero10_output.at(0).hero_index, 3);
    }
}

TEST_F(TypedReplyTest, MissionRepliesCarryTheConfirmedValues) {
    using Send =
        std::function<void(ServerFunctionGameMissions&, ServerFunctionGameMissions::MissionCallback)>;
    const Send achieve = [](auto& g, auto cb) { g.Clear_Achieve(kUser, 3, cb); };
    const Send all = [](auto& g, auto cb) { g.Clear_Daily_All(kUser, cb); };
    const char* achievePath = "/User/Clear_Achieve_New";
    // The loop compares paths by address here, so a claim-all row has to use this variable and not
    // a second copy of the text.
    const char* allPath = "/User/Clear_Daily_All";
    struct Case {
        const char* name;
        const char* path;
        Send send;
        engine::ScriptedReply reply;
        MissionReply want;
        int32_t cachedReward;  // achieveReward afterwards (9 before)
    };
    // An achievement needs a numeric reward, whereas claim-all also takes a bare OK or PASS, which
    // names no missions. A JSON OK without daily_clear is ERROR, so a missing list is told apart
    // from a reply form that has no room for one. The row that yields 13 comes before the bare
    // codes, which shows that they clear the earlier list.
    const std::vector<Case> cases = {
        {"achievement paid",
         achievePath,
         achieve,
         Json(R"({"msg":"OK","reward":150})"),
         {"OK", 150, {}},
         150},
        {"achievement refused", achievePath, achieve, Json(R"({"msg":"NO","reward":150})"), {"NO", 0, {}}, 9},
        {"achievement without its reward",
         achievePath,
         achieve,
         Json(R"({"msg":"OK"})"),
         {"ERROR", 0, {}},
         9},
        {"achievement reward as text",
         achievePath,
         achieve,
         Json(R"({"msg":"OK","reward":"150"})"),
         {"ERROR", 0, {}},
         9},
        {"achievement unlisted code",
         achievePath,
         achieve,
         Json(R"({"msg":"PASS","reward":150})"),
         {"ERROR", 0, {}},
         9},
        {"achievement failed status",
         achievePath,
         achieve,
         Failed(R"({"msg":"OK","reward":150})"),
         {"ERROR", 0, {}},
         9},
        {"claim-all names the missions",
         allPath,
         all,
         Json(R"({"msg":"OK","daily_clear":13})"),
         {"OK", 0, 13},
         9},
        {"claim-all bare code", allPath, all, Raw("OK"), {"OK", 0, std::nullopt}, 9},
        {"claim-all passed", allPath, all, Raw("PASS"), {"PASS", 0, std::nullopt}, 9},
        {"claim-all OK without its list",
         allPath,
         all,
         Json(R"({"msg":"OK"})"),
         {"ERROR", 0, std::nullopt},
         9},
        {"claim-all list as text",
         allPath,
         all,
         Json(R"({"msg":"OK","daily_clear":"13"})"),
         {"ERROR", 0, std::nullopt},
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a paid achievement may replace this; refusals, errors and claim-all rows must find
        // 9 afterwards.
        game->achieveReward = 9;
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const std::optional<MissionReply> reply = ReplyOf<MissionReply>(
            c.path, c.reply, [&](ServerFunctionGameMissions::MissionCallback cb) { c.send(*game, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.want.msg);
        EXPECT_EQ(reply->achieveReward, c.want.achieveReward);
        // Compared as optionals, so an absent list and a list of 0 are different results.
        EXPECT_EQ(reply->dailyAllClaimed, c.want.dailyAllClaimed);
        EXPECT_EQ(game->achieveReward, c.cachedReward);
        // The cache beside the reply says the same; a claim-all without a list leaves none.
        if (c.path == allPath) {
            EXPECT_EQ(game->dailyAllClaimed, c.want.dailyAllClaimed);
        }
        EXPECT_EQ(RecordSnapshot::Of(*player), before) << "the mission screen credits the claim itself";
    }
    // A code callback still gets the code.
    EXPECT_EQ(CodeOf(achievePath, Json(R"({"msg":"OK","reward":5})"), [&](auto cb) { achieve(*game, cb); }),
              "OK");
}

TEST_F(TypedReplyTest, OptionRerollRepliesCarryTheNewOptions) {
    using Send = std::function<void(ServerFunctionGameItems&, ServerFunctionGameItems::OptionRerollCallback)>;
    // The two rerolls differ in what they bring back: the scroll version gives one option, the
    // ruby version gives three.
    const Send scroll = [](auto& g, auto cb) { g.Buy_Option_Reroll(kUser, 500, 0, 2, 7, cb); };
    const Send ruby = [](auto& g, auto cb) { g.Buy_Option_Reroll_Ruby(kUser, 500, 2, 7, 3, cb); };
    const char* scrollPath = "/User/Buy_Option_Reroll_New";
    const char* rubyPath = "/User/Buy_Option_Reroll_Ruby_New";
    // Shared by the accepted and the failed-status row of the ruby reroll.
    const char* three =
        R"({"msg":"OK","item_option_index_1":11,"item_option_index_2":12,"item_option_index_3":13})";
    struct Case {
        const char* name;
        const char* path;
        Send send;
        engine::ScriptedReply reply;
        const char* msg;
        std::array<int32_t, 4> options;  // the reply's newOptionIdx, then _1 to _3; the caches hold the same
    };
    // -1 marks an option the reply does not give. The scroll reroll fills just the first place,
    // the ruby reroll the other three, and a ruby body with two of three options counts as none,
    // so 11 and 12 are dropped. NEED with a readable option 31 still gives -1. A bare OK is not
    // enough here, as it names no option.
    const std::vector<Case> cases = {
        {"scroll OK",
         scrollPath,
         scroll,
         Json(R"({"msg":"OK","item_option_index":31})"),
         "OK",
         {31, -1, -1, -1}},
        {"scroll NEED",
         scrollPath,
         scroll,
         Json(R"({"msg":"NEED","item_option_index":31})"),
         "NEED",
         {-1, -1, -1, -1}},
        {"scroll option missing", scrollPath, scroll, Json(R"({"msg":"OK"})"), "ERROR", {-1, -1, -1, -1}},
        {"scroll option as text",
         scrollPath,
         scroll,
         Json(R"({"msg":"OK","item_option_index":"31"})"),
         "ERROR",
         {-1, -1, -1, -1}},
        {"scroll bare code", scrollPath, scroll, Raw("OK"), "ERROR", {-1, -1, -1, -1}},
        {"scroll failed status",
         scrollPath,
         scroll,
         Failed(R"({"msg":"OK","item_option_index":31})"),
         "ERROR",
         {-1, -1, -1, -1}},
        {"ruby OK", rubyPath, ruby, Json(three), "OK", {-1, 11, 12, 13}},
        {"ruby NO", rubyPath, ruby, Json(R"({"msg":"NO"})"), "NO", {-1, -1, -1, -1}},
        {"ruby NEED", rubyPath, ruby, Json(R"({"msg":"NEED"})"), "NEED", {-1, -1, -1, -1}},
        {"ruby third option missing",
         rubyPath,
         ruby,
         Json(R"({"msg":"OK","item_option_index_1":11,"item_option_index_2":12})"),
         "ERROR",
         {-1, -1, -1, -1}},
        {"ruby unlisted code", rubyPath, ruby, Json(R"({"msg":"GOLD"})"), "ERROR", {-1, -1, -1, -1}},
        {"ruby failed status", rubyPath, ruby, Failed(three), "ERROR", {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What an earlier reroll left; every outcome of the one request overwrites its own caches.
        game->newOptionIdx = 5;
        game->newOptionIdx_1 = game->newOptionIdx_2 = game->newOptionIdx_3 = 5;
        // Compared as text through std::string; two plain pointers would compare addresses.
        const bool isScroll = std::string(c.path) == scrollPath;
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const std::optional<CombineItemReply> reply = ReplyOf<CombineItemReply>(
            c.path, c.reply, [&](ServerFunctionGameItems::OptionRerollCallback cb) { c.send(*game, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.msg);
        EXPECT_EQ(reply->newOptionIdx, c.options[0]);
        EXPECT_EQ(reply->newOptionIdx_1, c.options[1]);
        EXPECT_EQ(reply->newOptionIdx_2, c.options[2]);
        EXPECT_EQ(reply->newOptionIdx_3, c.options[3]);
        // The record type is shared with fusion, so its refund stays at the default.
        EXPECT_EQ(reply->refundGold, 0);
        // The reroll that was sent overwrites its own caches even on ERROR, with -1, while those
        // of the other kind keep the 5. An option from an earlier reroll of the same kind thus
        // does not outlive a failure.
        EXPECT_EQ(game->newOptionIdx, isScroll ? c.options[0] : 5);
        EXPECT_EQ(game->newOptionIdx_1, isScroll ? 5 : c.options[1]);
        EXPECT_EQ(game->newOptionIdx_3, isScroll ? 5 : c.options[3]);
        EXPECT_EQ(RecordSnapshot::Of(*player), before) << "the reroll screen writes the options itself";
    }
}

TEST_F(TypedReplyTest, AdventureSweepRepliesCarryWhatTheSweepPaid) {
    using Send = std::function<void(ServerFunctionGameEvents&, ServerFunctionGameEvents::EventSweepCallback)>;
    const Send gold = [](auto& g, auto cb) { g.Game_Clear_Ticket_Event_Gold(1, cb); };
    // After the leading 1 come eight scroll counts, all different, so that a swapped pair would
    // show in the reply.
    const Send upgrade = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Event_Upgrade({1, 1, 2, 3, 4, 5, 6, 7, 8}, cb);
    };
    const Send elite = [](auto& g, auto cb) { g.Game_Clear_Ticket_Event_Elite(1, cb); };
    const char* goldPath = "/User/Game_Clear_Ticket_Event_Gold";
    const char* upgradePath = "/User/Game_Clear_Ticket_Event_Upgrade";
    const char* elitePath = "/User/Game_Clear_Ticket_Event_Elite";
    // Neither fragment has the enclosing braces. base starts without a comma and own with one, so
    // a row builds its body as msg, then base, then the extra fields.
    const std::string base = R"("reward_gold":700,"reward_exp":50,"energy":20)";
    const std::string own = R"(,"result_scroll_sword":8,"result_scroll_bow":0,"result_scroll_magic":0,)"
                            R"("result_scroll_armor":0,"result_scroll_ring":8,"result_scroll_bracelet":0,)"
                            R"("result_scroll_earring":0,"result_scroll_necklace":0)";
    using Scrolls = std::array<int32_t, 8>;
    struct Case {
        const char* name;
        const char* path;
        Send send;
        engine::ScriptedReply reply;
        const char* msg;
        // All zero in rows that pay nothing; the loop takes gold other than 0 as the sign of a
        // paid sweep.
        int32_t gold, exp, heroScrolls;
        Scrolls scrolls;
        std::vector<int32_t> items;  // the elite record's items
    };
    // LV pays the same as OK. A scroll sweep without counts in the reply reports the 1 to 8 that
    // were sent, and with them it reports the backend's, here 8 for sword and 8 for ring. One
    // negative count, text in place of a number or a taken bag key makes the whole reply ERROR, so
    // no part of the gold or experience is reported.
    const std::vector<Case> cases = {
        {"gold OK", goldPath, gold, Json("{\"msg\":\"OK\"," + base + "}"), "OK", 700, 50, 0, {}, {}},
        {"gold LV", goldPath, gold, Json("{\"msg\":\"LV\"," + base + "}"), "LV", 700, 50, 0, {}, {}},
        {"scroll sweep keeps the counts sent",
         upgradePath,
         upgrade,
         Json("{\"msg\":\"OK\"," + base + "}"),
         "OK",
         700,
         50,
         0,
         Scrolls{1, 2, 3, 4, 5, 6, 7, 8},
         {}},
        {"scroll sweep shows the backend's own roll",
         upgradePath,
         upgrade,
         Json("{\"msg\":\"OK\"," + base + own + "}"),
         "OK",
         700,
         50,
         0,
         Scrolls{8, 0, 0, 0, 8, 0, 0, 0},
         {}},
        {"elite with hero scrolls and an item",
         elitePath,
         elite,
         Json("{\"msg\":\"OK\"," + base +
              R"(,"reward_scroll_hero":6,"user_item_index":[950],"item_index":[405]})"),
         "OK",
         700,
         50,
         6,
         {},
         {405}},
        {"gold NO passes with nothing paid",
         goldPath,
         gold,
         Json(R"({"msg":"NO","reward_gold":700})"),
         "NO",
         0,
         0,
         0,
         {},
         {}},
        {"elite OVER", elitePath, elite, Json(R"({"msg":"OVER"})"), "OVER", 0, 0, 0, {}, {}},
        {"gold as text",
         goldPath,
         gold,
         Json(R"({"msg":"OK","reward_gold":"700","reward_exp":50,"energy":20})"),
         "ERROR",
         0,
         0,
         0,
         {},
         {}},
        {"scroll sweep with a negative roll",
         upgradePath,
         upgrade,
         Json("{\"msg\":\"OK\"," + base +
              R"(,"result_scroll_sword":-8,"result_scroll_bow":0,)"
              R"("result_scroll_magic":0,"result_scroll_armor":0,"result_scroll_ring":0,)"
              R"("result_scroll_bracelet":0,"result_scroll_earring":0,"result_scroll_necklace":0})"),
         "ERROR",
         0,
         0,
         0,
         {},
         {}},
        {"elite item under a taken bag index",
         elitePath,
         elite,
         Json("{\"msg\":\"OK\"," + base +
              R"(,"reward_scroll_hero":6,"user_item_index":[500],"item_index":[405]})"),
         "ERROR",
         0,
         0,
         0,
         {},
         {}},
        {"failed status", goldPath, gold, Failed("{\"msg\":\"OK\"," + base + "}"), "ERROR", 0, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The paid elite row puts an item under 950, so the key is freed before each row.
        player->RemoveInvenItems({950});
        // One ticket is spent per paid sweep, 3 to 2; resetting it here keeps the rows
        // independent.
        PlayerInfoTestAccess::Edit(*player).clear_ticket = 3;
        // What an earlier sweep left for the other readers; a sweep that pays nothing keeps it.
        game->lastEventSweep = {};
        game->lastEventSweep.reward_gold = 9;
        game->lastUpgradeSweepScrolls.fill(9);
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const int64_t goldBefore = player->Record().userGold;
        const std::optional<EventSweepReply> reply = ReplyOf<EventSweepReply>(
            c.path, c.reply, [&](ServerFunctionGameEvents::EventSweepCallback cb) { c.send(*game, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.msg);
        EXPECT_EQ(reply->record.msg, c.msg);
        EXPECT_EQ(reply->reward_gold, c.gold);
        EXPECT_EQ(reply->reward_exp, c.exp);
        EXPECT_EQ(reply->reward_scroll_hero, c.heroScrolls);
        EXPECT_EQ(reply->scrolls, c.scrolls);
        // An absent item list counts as empty, which lets rows without items use the same check.
        EXPECT_EQ(reply->record.reward_item_index.value_or(std::vector<int32_t>{}), c.items);
        // The elite record keeps its own form: the paid amounts stay with the reply.
        EXPECT_EQ(reply->record.reward_gold, 0);
        // Works because every paying row gives 700 gold; a row that pays only experience would
        // need its own flag.
        const bool paid = c.gold != 0;
        if (paid) {
            EXPECT_EQ(player->Record().userGold, goldBefore + c.gold);
            EXPECT_EQ(player->Record().clear_ticket, 2);
            // Replaces the seeded 9, so the cache and the reply name the same gold.
            EXPECT_EQ(game->lastEventSweep.reward_gold, c.gold);
        } else {
            EXPECT_EQ(RecordSnapshot::Of(*player), before);
            EXPECT_EQ(player->Record().clear_ticket, 3);
            EXPECT_EQ(game->lastEventSweep.reward_gold, 9);
        }
        const bool scrollSweep = std::string(c.path) == upgradePath;
        const Scrolls kept = {9, 9, 9, 9, 9, 9, 9, 9};
        // Only a paid scroll sweep writes this cache, so a gold or elite sweep has to leave the
        // nines even when it pays.
        EXPECT_EQ(game->lastUpgradeSweepScrolls, paid && scrollSweep ? c.scrolls : kept);
    }
}

TEST_F(TypedReplyTest, RaidShopReplyNamesTheHeroOfItsTokens) {
    struct Case {
        const char* name;
        int32_t row;
        engine::ScriptedReply reply;
        RaidShopReply want;
        int32_t cached;  // raid_shop_token afterwards (7 before)
    };
    // ranking counts heroes from one, so 3 names slot 2 in both reply and cache. Row 8 ignores it:
    // the reply then holds -1 and the cache keeps its 7. On row 4 a hero of 9, a text or a missing
    // value gives ERROR.
    const std::vector<Case> cases = {
        {"hero tokens", 4, Json(R"({"msg":"OK","ranking":3})"), {"OK", 2}, 2},
        {"gold keys credit no hero", 8, Json(R"({"msg":"OK","ranking":3})"), {"OK", -1}, 7},
        {"not enough tokens", 4, Json(R"({"msg":"NO"})"), {"NO", -1}, 7},
        {"hero without a token slot", 4, Json(R"({"msg":"OK","ranking":9})"), {"ERROR", -1}, 7},
        {"hero as text", 4, Json(R"({"msg":"OK","ranking":"3"})"), {"ERROR", -1}, 7},
        {"hero missing", 4, Json(R"({"msg":"OK"})"), {"ERROR", -1}, 7},
        {"unlisted code", 4, Json(R"({"msg":"GOT","ranking":3})"), {"ERROR", -1}, 7},
        {"failed status", 4, Failed(R"({"msg":"OK","ranking":3})"), {"ERROR", -1}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->raid_shop_token = 7;
        PlayerInfoTestAccess::Edit(*player).userRaidToken = 1000;
        // Four empty slots: slot 2 exists and starts at 0, while hero 9 would need slot 8.
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(4, 0);
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const std::optional<RaidShopReply> reply = ReplyOf<RaidShopReply>(
            "/Event/Ranking_Raid_Shop_New", c.reply, [&](ServerFunctionGameRankings::RaidShopCallback cb) {
                game->Ranking_Raid_Shop(kUser, c.row, cb);
            });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.want.msg);
        EXPECT_EQ(reply->raid_shop_token, c.want.raid_shop_token);
        EXPECT_EQ(game->raid_shop_token, c.cached);
        if (c.want.msg != "OK") {
            EXPECT_EQ(RecordSnapshot::Of(*player), before);
            // The balance is checked by name as well, so a refused purchase that still spent
            // tokens would be reported directly.
            EXPECT_EQ(player->Record().userRaidToken, 1000);
        } else if (c.want.raid_shop_token >= 0) {
            // Reached only with an index of 0 or more, since -1 cast to size_t would be far out of
            // range. The purchase on row 4 gives 5 tokens.
            EXPECT_EQ(player->Record().userHeroTokenInfo[static_cast<size_t>(c.want.raid_shop_token)], 5);
        }
    }
}

TEST_F(TypedReplyTest, TalentUpgradeReplyNamesTheRaisedTalent) {
    struct Case {
        const char* name;
        engine::ScriptedReply reply;
        GrowthReply want;
        int32_t cached;  // selectedAbilityIdx afterwards (8 before)
    };
    // ability_index is reported for OK alone: GOLD with a 4 in the body still gives 0 and leaves
    // the cached 8. The code therefore has to be read before the index.
    const std::vector<Case> cases = {
        {"OK", Json(R"({"msg":"OK","ability_index":4})"), {"OK", 4}, 4},
        {"GOLD", Json(R"({"msg":"GOLD","ability_index":4})"), {"GOLD", 0}, 8},
        {"LEVEL", Json(R"({"msg":"LEVEL"})"), {"LEVEL", 0}, 8},
        {"talent missing", Json(R"({"msg":"OK"})"), {"ERROR", 0}, 8},
        {"talent as text", Json(R"({"msg":"OK","ability_index":"4"})"), {"ERROR", 0}, 8},
        {"failed status", Failed(R"({"msg":"OK","ability_index":4})"), {"ERROR", 0}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row sends 8, so finding it afterwards shows that the cache was not written.
        game->selectedAbilityIdx = 8;
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const std::optional<GrowthReply> reply = ReplyOf<GrowthReply>(
            "/User/Upgrade_Ability", c.reply,
            [&](ServerFunctionGameGrowth::GrowthCallback cb) { game->Upgrade_Ability(kUser, cb); });
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->msg, c.want.msg);
        EXPECT_EQ(reply->selectedAbilityIdx, c.want.selectedAbilityIdx);
        EXPECT_EQ(game->selectedAbilityIdx, c.cached);
        EXPECT_EQ(RecordSnapshot::Of(*player), before) << "the talent page raises the level itself";
    }
}

TEST_F(TypedReplyTest, EachFamilyReachesTheRunningService) {
    ServerFunctionGame& whole = *service;
    // The casts select the matching base of the one service object, so each comparison is between
    // pointers of the same type, even when the bases lie at different addresses.
    EXPECT_EQ(ServerFunctionGameRuns::Running(), static_cast<ServerFunctionGameRuns*>(&whole));
    EXPECT_EQ(ServerFunctionGameEvents::Running(), static_cast<ServerFunctionGameEvents*>(&whole));
    EXPECT_EQ(ServerFunctionGameItems::Running(), static_cast<ServerFunctionGameItems*>(&whole));
    EXPECT_EQ(ServerFunctionGameShop::Running(), static_cast<ServerFunctionGameShop*>(&whole));
    // One core under every family: a cache written through one family is the service's own.
    ServerFunctionGameRuns::Running()->event_box_item_index = 77;
    // The write through the runs family has to be visible by both routes, directly on the service
    // and through another family.
    EXPECT_EQ(service->event_box_item_index, 77);
    EXPECT_EQ(ServerFunctionGameEvents::Running()->event_box_item_index, 77);

    // Must come last, because nothing after it may use service or whole. The removal takes effect
    // at once, so the next lines can expect null from Running() straight away.
    engine::DestroyImmediate(service->gameObject());
    EXPECT_EQ(ServerFunctionGameRuns::Running(), nullptr);
    EXPECT_EQ(ServerFunctionGameShop::Running(), nullptr);
}

}  // namespace
}  // namespace backend_api_test
