/*
 * Covers the event stages from request to credit: starting a run, reporting its result, and
 * sweeping a stage with a ticket. The first two tests use tables, one for the exact request bodies
 * and one for the code that each reply turns into. The later tests look at the effects. A run's
 * result leaves the record alone and only reports its code and, for the elite stage, the first
 * item, while a sweep writes its rewards straight into the record and refreshes the screens.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// The expected bodies are compared as text, so the order of the keys counts as much as the values.
// Numbers are sent as quoted strings.
TEST_F(GameApiTest, EventRequestBodiesInKeyOrder) {
    // The sweep requests take no user index, yet their bodies contain 1234: the request adds the
    // player's index itself.
    const std::vector<BodyCase> cases = {
        {"/User/Game_Start_Event", [](auto& g, auto cb) { g.Game_Start_Event(1234, 13, cb); },
         R"({"user_index":"1234","byte_index":"13"})"},
        {"/User/Game_Result_Event_Gold_New",
         [](auto& g, auto cb) {
             // Every field has a different value, so two fields written under each other's key
             // would change the body.
             g.Game_Result_Event_1({.user_index = 1234,
                                    .event_level = 2,
                                    .clear_stage = 15,
                                    .result_gold = 800,
                                    .result_exp = 90,
                                    .weapon_type = 3,
                                    .random_seed = "seed0001"},
                                   cb);
         },
         R"({"user_index":"1234","event_level":"2","clear_stage":"15","result_gold":"800","result_exp":"90",)"
         R"("weapon_type":"3","random_seed":"seed0001"})"},
        {"/User/Game_Result_Event_Upgrade_New",
         [](auto& g, auto cb) {
             // The eight scroll counts run from 1 for the sword to 8 for the necklace, so each
             // count can be traced to its key.
             g.Game_Result_Event_2({.user_index = 1234,
                                    .event_level = 1,
                                    .clear_stage = 10,
                                    .result_gold = 5,
                                    .result_exp = 6,
                                    .result_scroll_sword = 1,
                                    .result_scroll_bow = 2,
                                    .result_scroll_magic = 3,
                                    .result_scroll_armor = 4,
                                    .result_scroll_ring = 5,
                                    .result_scroll_bracelet = 6,
                                    .result_scroll_earring = 7,
                                    .result_scroll_necklace = 8,
                                    .weapon_type = 2,
                                    .random_seed = "s"},
                                   cb);
         },
         R"({"user_index":"1234","event_level":"1","clear_stage":"10","result_gold":"5","result_exp":"6",)"
         R"("result_scroll_sword":"1","result_scroll_bow":"2","result_scroll_magic":"3","result_scroll_armor":"4",)"
         R"("result_scroll_ring":"5","result_scroll_bracelet":"6","result_scroll_earring":"7",)"
         R"("result_scroll_necklace":"8","weapon_type":"2","random_seed":"s"})"},
        {"/User/Game_Result_Event_Elite",
         [](auto& g, auto cb) {
             // result_item is one string that already contains its comma and goes into the body
             // unchanged, not as an array.
             g.Game_Result_Event_3({.user_index = 1234,
                                    .event_level = 3,
                                    .clear_stage = 20,
                                    .result_gold = 7,
                                    .result_exp = 8,
                                    .result_scroll_hero = 9,
                                    .result_item = "101,101",
                                    .weapon_type = 1,
                                    .random_seed = "s"},
                                   cb);
         },
         R"({"user_index":"1234","event_level":"3","clear_stage":"20","result_gold":"7","result_exp":"8",)"
         R"("result_scroll_hero":"9","result_item":"101,101","weapon_type":"1","random_seed":"s"})"},
        {"/User/Game_Clear_Ticket_Event_Gold",
         [](auto& g, auto cb) { g.Game_Clear_Ticket_Event_Gold(4, cb); },
         R"({"user_index":"1234","stage_level":"4"})"},
        {"/User/Game_Clear_Ticket_Event_Upgrade",
         [](auto& g, auto cb) {
             // These values are positional: stage level 2 first, then the scroll counts from sword
             // 8 down to necklace 1. The counts fall while the result request above rises, so a
             // reversed order would show.
             g.Game_Clear_Ticket_Event_Upgrade({2, 8, 7, 6, 5, 4, 3, 2, 1}, cb);
         },
         R"({"user_index":"1234","stage_level":"2","result_scroll_sword":"8","result_scroll_bow":"7",)"
         R"("result_scroll_magic":"6","result_scroll_armor":"5","result_scroll_ring":"4",)"
         R"("result_scroll_bracelet":"3","result_scroll_earring":"2","result_scroll_necklace":"1"})"},
        {"/User/Game_Clear_Ticket_Event_Elite",
         [](auto& g, auto cb) { g.Game_Clear_Ticket_Event_Elite(5, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234","stage_level":"5"})"},
    };
    ExpectBodies(cases);
}

// Separates the codes a request knows from those it must reject. Start and result each have their
// own list: BAN is an error for a start but passes for a result, and NEED is the other way round.
TEST_F(GameApiTest, EventRepliesGiveTheirCodes) {
    const Send start = [](auto& g, auto cb) { g.Game_Start_Event(kUser, 11, cb); };
    const Send gold = [](auto& g, auto cb) {
        g.Game_Result_Event_1({.user_index = kUser,
                               .event_level = 1,
                               .clear_stage = 1,
                               .result_gold = 1,
                               .result_exp = 1,
                               .weapon_type = 1,
                               .random_seed = "s"},
                              cb);
    };
    // An empty result_item is a valid request, for a run that found no items.
    const Send elite = [](auto& g, auto cb) {
        g.Game_Result_Event_3({.user_index = kUser,
                               .event_level = 1,
                               .clear_stage = 1,
                               .result_gold = 1,
                               .result_exp = 1,
                               .result_scroll_hero = 1,
                               .result_item = "",
                               .weapon_type = 1,
                               .random_seed = "s"},
                              cb);
    };
    const Send goldSweep = [](auto& g, auto cb) { g.Game_Clear_Ticket_Event_Gold(1, cb); };
    // The elite sweep passes a whole reply to its callback, so the code is taken out of it here to
    // fit the table.
    const Send eliteSweep = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Event_Elite(1, [cb](auto& r) { cb(r.msg); });
    };
    // Sweeps hand on codes such as OVER, NO and NEED as they come. A failed status gives ERROR
    // whatever the body says, and so does a sweep body without msg. The bare text OK is no
    // substitute for a JSON reply when a result is reported.
    const std::vector<CodeCase> cases = {
        {"start OK", "/User/Game_Start_Event", Json(R"({"msg":"OK","energy":20})"), start, "OK"},
        {"start NEED", "/User/Game_Start_Event", Json(R"({"msg":"NEED"})"), start, "NEED"},
        {"start RUBY", "/User/Game_Start_Event", Json(R"({"msg":"RUBY"})"), start, "RUBY"},
        {"start END", "/User/Game_Start_Event", Json(R"({"msg":"END"})"), start, "END"},
        {"start unlisted", "/User/Game_Start_Event", Json(R"({"msg":"BAN"})"), start, "ERROR"},
        {"start failed", "/User/Game_Start_Event", Failed(R"({"msg":"OK","energy":1})"), start, "ERROR"},
        {"gold result OK", "/User/Game_Result_Event_Gold_New", Json(R"({"msg":"OK"})"), gold, "OK"},
        {"gold result LV", "/User/Game_Result_Event_Gold_New", Json(R"({"msg":"LV","energy":9})"), gold,
         "LV"},
        {"gold result CLEAR", "/User/Game_Result_Event_Gold_New", Json(R"({"msg":"CLEAR"})"), gold, "CLEAR"},
        {"gold result BAN", "/User/Game_Result_Event_Gold_New", Json(R"({"msg":"BAN"})"), gold, "BAN"},
        {"gold result unlisted", "/User/Game_Result_Event_Gold_New", Json(R"({"msg":"NEED"})"), gold,
         "ERROR"},
        {"gold result raw", "/User/Game_Result_Event_Gold_New", Raw("OK"), gold, "ERROR"},
        {"elite result OK", "/User/Game_Result_Event_Elite", Json(R"({"msg":"OK","item_index_first":3})"),
         elite, "OK"},
        {"gold sweep passes OVER", "/User/Game_Clear_Ticket_Event_Gold", Json(R"({"msg":"OVER"})"), goldSweep,
         "OVER"},
        {"gold sweep passes NO", "/User/Game_Clear_Ticket_Event_Gold", Json(R"({"msg":"NO"})"), goldSweep,
         "NO"},
        {"gold sweep failed", "/User/Game_Clear_Ticket_Event_Gold", Failed(R"({"msg":"NO"})"), goldSweep,
         "ERROR"},
        {"gold sweep without msg", "/User/Game_Clear_Ticket_Event_Gold", Json(R"({"reward_gold":1})"),
         goldSweep, "ERROR"},
        {"elite sweep passes NEED", "/User/Game_Clear_Ticket_Event_Elite", Json(R"({"msg":"NEED"})"),
         eliteSweep, "NEED"},
        {"elite sweep failed", "/User/Game_Clear_Ticket_Event_Elite", Failed("{}"), eliteSweep, "ERROR"},
    };
    ExpectCodes(cases);
}

// Results are reported for runs whose rewards are credited elsewhere, so none of the three may
// touch the record, not even when the reply contains an energy value.
TEST_F(GameApiTest, EventResultsLeaveTheRecordToTheRunsCreditAndNameTheEliteFirstItem) {
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // The first found item's index each reply named (none: it named none).
    std::optional<int32_t> first;
    // Builds the callback for one request and resets first to -1 at that moment. A callback that
    // never ran thus leaves -1, which differs both from an empty optional and from the items used
    // below. The reply's code still goes on to cb, so CodeOf can return it.
    const auto keep = [&first](ServerFunctionGame::CodeCallback cb) {
        first = -1;
        return ServerFunctionGameRuns::RunResultCallback([&first, cb](const RunResultReply& reply) {
            first = reply.item_index_first;
            cb(reply.msg);
        });
    };
    // The reply offers item 7 and energy 3 on purpose. The gold result must ignore both, so first
    // ends up empty and the record stays equal.
    EXPECT_EQ(
        CodeOf("/User/Game_Result_Event_Gold_New", Json(R"({"msg":"OK","energy":3,"item_index_first":7})"),
               [&](auto cb) {
                   game->Game_Result_Event_1({.user_index = kUser,
                                              .event_level = 1,
                                              .clear_stage = 1,
                                              .result_gold = 1,
                                              .result_exp = 1,
                                              .weapon_type = 1,
                                              .random_seed = "s"},
                                             keep(cb));
               }),
        "OK");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    EXPECT_EQ(first, std::nullopt);

    EXPECT_EQ(CodeOf("/User/Game_Result_Event_Upgrade_New", Json(R"({"msg":"LV","energy":33})"),
                     [&](auto cb) {
                         game->Game_Result_Event_2({.user_index = kUser,
                                                    .event_level = 1,
                                                    .clear_stage = 1,
                                                    .result_gold = 1,
                                                    .result_exp = 1,
                                                    .result_scroll_sword = 1,
                                                    .result_scroll_bow = 1,
                                                    .result_scroll_magic = 1,
                                                    .result_scroll_armor = 1,
                                                    .result_scroll_ring = 1,
                                                    .result_scroll_bracelet = 1,
                                                    .result_scroll_earring = 1,
                                                    .result_scroll_necklace = 1,
                                                    .weapon_type = 1,
                                                    .random_seed = "s"},
                                                   keep(cb));
                     }),
              "LV");
    EXPECT_EQ(RecordSnapshot::Of(*player), before) << "a level-up's energy comes with the run's credit";
    // Empty rather than -1, which also proves that the callback ran for this request.
    EXPECT_EQ(first, std::nullopt);

    // The same member that the gold result ignored counts here: 812 must reach the callback, while
    // energy 34 still stays out of the record.
    EXPECT_EQ(
        CodeOf("/User/Game_Result_Event_Elite", Json(R"({"msg":"LV","item_index_first":812,"energy":34})"),
               [&](auto cb) {
                   game->Game_Result_Event_3({.user_index = kUser,
                                              .event_level = 1,
                                              .clear_stage = 1,
                                              .result_gold = 1,
                                              .result_exp = 1,
                                              .result_scroll_hero = 1,
                                              .result_item = "",
                                              .weapon_type = 1,
                                              .random_seed = "s"},
                                             keep(cb));
               }),
        "LV");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    // The expected value is spelled as an optional, so an empty first fails the comparison without
    // being read.
    EXPECT_EQ(first, std::optional<int32_t>(812));
}

// An open fragment of a reply: it starts after the msg member and stops behind the energy key. The
// user has to add the number and the rest, so that appending 15} gives an object ending in
// "energy":15}.
constexpr const char* kSweepBase = R"("reward_gold":700,"reward_exp":50,"energy":)";

// Gold is added and energy is replaced: 700 on top of 5000 gives 5700, whereas energy goes from 25
// to the reply's 15 and not to 40.
TEST_F(GameApiTest, GoldSweepCreditsGoldExpEnergyAndTicket) {
    // Set to something other than the 15 in the reply; otherwise an update that was left out could
    // go unnoticed.
    PlayerInfoTestAccess::Edit(*player).userEnergy = 25;
    EXPECT_EQ(CodeOf("/User/Game_Clear_Ticket_Event_Gold",
                     Json(std::string(R"({"msg":"LV",)") + kSweepBase + "15}"),
                     [&](auto cb) { game->Game_Clear_Ticket_Event_Gold(3, cb); }),
              "LV");
    EXPECT_EQ(player->Record().userGold, 5700);
    EXPECT_EQ(player->Record().userExp, 50);
    EXPECT_EQ(player->Record().userEnergy, 15);
    EXPECT_EQ(player->Record().clear_ticket, 2);
    // The gold sweep brings no scrolls, so all 13 kinds must still hold 10.
    EXPECT_EQ(player->Record().userScrollInfo, std::vector<int32_t>(13, 10));
    // Compares the whole list, so the order of the refreshes and the absence of further ones are
    // part of the check. The energy of 15 is also what makes the timer start.
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateEnergyUI", "StartEnergyTimer",
                                               "UpdateScrollSlotSpecial(15)"}));
}

// Tries the lower edge from both sides, 10 and 9, and one value above the window, 25. The record
// is not reset between the values: 15 must start the timer although the previous sweep already
// left the energy at 10.
TEST_F(GameApiTest, EventSweepEnergyWindowIsTenToNineteen) {
    for (const auto& [energy, starts] :
         std::vector<std::pair<int32_t, bool>>{{10, true}, {15, true}, {9, false}, {25, false}}) {
        SCOPED_TRACE(energy);
        // Drops the refreshes of the previous value, which would otherwise add to the count below.
        calls.clear();
        EXPECT_EQ(CodeOf("/User/Game_Clear_Ticket_Event_Gold",
                         Json(std::string(R"({"msg":"OK",)") + kSweepBase + std::to_string(energy) + "}"),
                         [&](auto cb) { game->Game_Clear_Ticket_Event_Gold(1, cb); }),
                  "OK");
        // Counts only the timer, since the other refreshes of a sweep happen for every energy
        // value.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartEnergyTimer"), starts ? 1 : 0);
    }
}

// The reply contains no scroll counts, so what is added can only come from the request.
TEST_F(GameApiTest, ScrollSweepAddsTheRequestedCountsToKindsOneToEight) {
    EXPECT_EQ(CodeOf("/User/Game_Clear_Ticket_Event_Upgrade",
                     Json(std::string(R"({"msg":"OK",)") + kSweepBase + "30}"),
                     [&](auto cb) {
                         // The first 1 is the stage level; the counts 1 to 8 follow. Kind k
                         // therefore gains k scrolls.
                         game->Game_Clear_Ticket_Event_Upgrade({1, 1, 2, 3, 4, 5, 6, 7, 8}, cb);
                     }),
              "OK");
    // Kind 0 and kind 9 lie just outside the range and must keep their 10, which catches counts
    // that are shifted by one place.
    EXPECT_EQ(player->Record().userScrollInfo[0], 10);
    // Kind 1 goes from 10 to 11 and kind 8 from 10 to 18; the different sums tell the kinds apart.
    for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(player->Record().userScrollInfo[k], 10 + k) << k;
    EXPECT_EQ(player->Record().userScrollInfo[9], 10);
    // One redraw serves all eight kinds; redrawing after each of them would give a count of 8.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "InitUserScroll"), 1);
}

// The player is credited in full, but the record handed to the callback is filled only in part.
// Code that shows the rewards must not read gold or hero scrolls from that record.
TEST_F(GameApiTest, EliteSweepCreditsHeroScrollsAndItemsButFillsOnlyItemsAndMsg) {
    std::vector<Callback_Clear_Ticket> records;
    scripted->SetReply("/User/Game_Clear_Ticket_Event_Elite",
                       Json(std::string(R"({"msg":"OK",)") + kSweepBase +
                            R"(40,"reward_scroll_hero":6,"user_item_index":[950],"item_index":[405]})"));
    // Keeps a copy of each record, so that the contents can be examined after the callback and a
    // second call would be noticed.
    game->Game_Clear_Ticket_Event_Elite(2, [&](const EventSweepReply& r) { records.push_back(r.record); });
    Answer();
    // Has to stop the test on failure, because the lines below read records[0].
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].msg, "OK");
    // Stays 0 although the reply grants 700 gold, which the player's own gold below does show.
    EXPECT_EQ(records[0].reward_gold, 0);
    EXPECT_EQ(records[0].reward_scroll_hero, 0);
    EXPECT_EQ(records[0].reward_item_index, std::vector<int32_t>{405});
    EXPECT_EQ(player->Record().userGold, 5700);
    // The 6 hero scrolls of the reply go to kind 0, from 10 to 16.
    EXPECT_EQ(player->Record().userScrollInfo[0], 16);
    EXPECT_EQ(player->Record().clear_ticket, 2);
    // The item is stored under its user index 950, not under its item index 405. The test stops
    // here if it is missing, since at() would throw.
    ASSERT_EQ(player->Record().invenItems.count(950), 1u);
    EXPECT_EQ(player->Record().invenItems.at(950).itemType, 4);
}

}  // namespace
}  // namespace backend_api_test
