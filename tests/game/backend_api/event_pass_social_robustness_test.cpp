/*
 * Sends event, season pass, ranking and friend replies that do not fit their handlers, and checks
 * that each request ends in ERROR with no state changed and no screen refreshed. The fixture first
 * fills the fields that the handlers could overwrite. EventState then flattens the record, the
 * game object's caches and the pass table into one comparable value, next to the shared
 * RecordSnapshot. The test runs its rows twice, first with a normal status and then with a failed
 * one, and compares against the state from before the first row.
 */
#include <string>
#include <tuple>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/game/backend_api/event_hooks_recorder.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// What these handlers may write beyond the shared snapshot.
struct EventState {
    // boxItem and shopToken are read from the game object; the others in this group come from the
    // player's record.
    int32_t specialToken, diamond, pity, goldKeys, rubyKeys, raidTokens, cards, seasonLevel, boxItem,
        shopToken;
    std::vector<bool> shopFlags, chroma, passNormal, cubeBits;
    std::vector<int32_t> missions, friends;
    bool highlight, gotEnergy;
    // Only the number of entries is kept, which is enough to notice a table that was cleared or
    // partly filled.
    size_t passTable;
    // Hold the user_index of each cached ranking row, followed in the tower and raid lists by one
    // value for the player's own row.
    std::vector<int32_t> towerUsers, raidUsers, pvpUsers;

    // The values are matched to the fields by position, so a new field needs its value at the same
    // place in this list. Two swapped int32_t values would still compile. The three empty braces
    // at the end are the ranking lists, which the loops below fill.
    static EventState Of(const PlayerInfo& p, const ServerFunctionGame& g, const DataManager& d) {
        EventState s{p.Record().special_token,
                     p.Record().userDiamond,
                     p.Record().userMysticCube_pity,
                     p.Record().goldKeyCount,
                     p.Record().rubyKeyCount,
                     p.Record().userRaidToken,
                     p.Record().summonCard,
                     p.Record().seasonPass_Level,
                     g.event_box_item_index,
                     g.raid_shop_token,
                     p.Record().special_shop_flags,
                     p.Record().my_chroma,
                     p.Record().seasonPass_Normal,
                     p.Record().mystic_reward_bit,
                     p.Record().mystic_mission,
                     p.Record().friendIds,
                     p.Record().lobby_highlight_golden,
                     p.Record().isGotEnergy,
                     d.seasonPassInfo.size(),
                     {},
                     {},
                     {}};
        // The three tower caches go into one list, one after the other. Caches of fixed size keep
        // every row at the same position in both states.
        for (const auto* cache : {&g.Ranking_Top_Arr_1, &g.Ranking_Top_Arr_2, &g.Ranking_Top_Arr_3}) {
            for (const auto& row : *cache) s.towerUsers.push_back(row.user_index);
        }
        // The raid cache is nested one level deeper than the others: an outer list of grids, each
        // with its own rows.
        for (const auto& grid : g.Ranking_Raid_Arr) {
            for (const auto& row : grid) s.raidUsers.push_back(row.user_index);
        }
        for (const auto& row : g.Ranking_PVP_Arr) s.pvpUsers.push_back(row.user_index);
        // An own row that was never loaded is a null pointer and counts as -1. A handler that
        // creates the row before it finds a member missing changes that value.
        s.raidUsers.push_back(p.Record().my_ranking_raid[0] ? p.Record().my_ranking_raid[0]->raid_point : -1);
        s.towerUsers.push_back(p.Record().my_ranking[0] ? p.Record().my_ranking[0]->ranking : -1);
        return s;
    }
    // Compares member by member in declaration order, so a field added above is included without
    // further work.
    bool operator==(const EventState&) const = default;
};

class EventRobustnessTest : public GameApiTest {
protected:
    EventRobustnessTest() {
        // Sized by hand so that handlers find a flag to set: a wrongly accepted reply should show
        // as a changed flag, not as an access to an empty list.
        PlayerInfoTestAccess::Edit(*player).special_shop_flags.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).my_chroma.assign(70, false);
        PlayerInfoTestAccess::Edit(*player).special_token = 900;
        PlayerInfoTestAccess::Edit(*player).userRaidToken = 900;
        // The short friend list reply names users 5 and 6, so storing it would visibly replace
        // this single 3.
        PlayerInfoTestAccess::Edit(*player).friendIds = {3};
        // Fills keys 0 to 89, the first member being key + 1: key 0 holds 1 and key 89 holds 90.
        // The pass table row replies with two types and one amount, so clearing the table before
        // checking the arrays would change its size.
        for (int32_t key = 0; key < 90; ++key) data->seasonPassInfo[key] = SeasonPassInfo{key + 1, 12, 1};
        // Adds the shop, token slot and daily pack refreshes to calls, so that the empty list
        // expected below covers them too.
        RecordEventHooks(screenHooks, calls);
    }
};

using Row = std::tuple<const char*, const char*, std::string, Send>;

// Every listed success code with members that do not fit, and the same bodies behind a failed status:
// the request reports its failure once and nothing is written, cached or redrawn.
TEST_F(EventRobustnessTest, RepliesThatDoNotFitFailAndChangeNothing) {
    // Some requests hand their callback a whole reply, others just the code. This wraps a code
    // callback for the first kind by passing on r.msg, and copies cb because the wrapper may run
    // after this expression has ended.
    const auto msg = [](auto cb) { return [cb](auto& r) { cb(r.msg); }; };
    // In some rows the body is complete and the request or the record is what does not fit: raid
    // kind -1, PVP page 11, and hero 99, which lies past the token list. These must be caught
    // before the value is used as an index.
    const std::vector<Row> rows = {
        {"pass table amounts short", "/Event/SeasonPass_Load_Info_New",
         R"({"msg":"OK","pass_type":[1,2],"pass_amount":[1]})",
         [](auto& g, auto cb) { g.Load_SeasonPass_Info(1, cb); }},
        {"pass state daily flag as number", "/Event/SeasonPass_Load_My_New",
         R"({"msg":"OK","pass_level":3,"pass_exp":1,"pass_normal":1,"pass_special":1,"pass_premium":1,)"
         R"("pass_daily_special":1,"pass_daily_premium":false,"pass_daily_adventure":false,"pass_daily_top":false,)"
         R"("pass_daily_raid":false})",
         [](auto& g, auto cb) { g.SeasonPass_Load(kUser, cb); }},
        {"pass item without user index", "/Event/SeasonPass_Reward_New",
         R"({"msg":"OK2","reward_item_index":405,"reward_item_option_1":1,"reward_item_option_2":1})",
         [msg](auto& g, auto cb) { g.SeasonPass_Reward(kUser, 1, 0, true, msg(cb)); }},
        {"special load without shop flags", "/Event/Special_Load",
         R"({"msg":"OK","token":1,"token_today":1,"login_cnt":1,"login_clear":1})",
         [](auto& g, auto cb) { g.Special_Load(kUser, cb); }},
        {"attendance hero as text", "/Event/Special_Attend", R"({"msg":"OK","reward":"2"})",
         [](auto& g, auto cb) { g.Special_Event_Attend(kUser, 3, cb); }},
        {"roulette without amount", "/Event/Special_Roulette", R"({"msg":"OK","reward_type":1})",
         [msg](auto& g, auto cb) { g.Special_Roulette(kUser, msg(cb)); }},
        {"roulette scrolls without a scroll list", "/Event/Special_Roulette",
         R"({"msg":"OK","reward_type":2,"reward_amount":1})",
         [msg](auto& g, auto cb) { g.Special_Roulette(kUser, msg(cb)); }},
        {"roulette hero past the token list", "/Event/Special_Roulette",
         R"({"msg":"OK","reward_type":99,"reward_amount":1})",
         [msg](auto& g, auto cb) { g.Special_Roulette(kUser, msg(cb)); }},
        {"shop without goods", "/Event/Special_Event_Shop", R"({"msg":"OK"})",
         [](auto& g, auto cb) { g.Special_Event_Shop(kUser, 103, cb); }},
        {"shop item without options", "/Event/Special_Event_Shop",
         R"({"msg":"OK","goods_type":101,"item_user_index":950})",
         [](auto& g, auto cb) { g.Special_Event_Shop(kUser, 10, cb); }},
        {"carriage item without user index", "/User/Golden_Carriage_Buy_Item",
         R"({"msg":"OK","item_option_1":1,"item_option_2":1})",
         [](auto& g, auto cb) { g.Golden_Carriage_Buy_Item(kUser, 0, 405, cb); }},
        {"energy gift as text", "/Event/Event_Energy", R"({"msg":"OK","my_energy":"45"})",
         [](auto& g, auto cb) { g.Event_Energy_Get(kUser, cb); }},
        {"pity count missing", "/User/Mystic_Cube_Load_New", R"({"msg":"OK"})",
         [](auto& g, auto cb) { g.Mystic_Cube_Load_New(1, cb); }},
        {"cube missions without bits", "/User/Mystic_Cube_Mission_Load",
         R"({"msg":"OK","mission_1":1,"mission_2":1,"mission_3":1,"mission_4":1,"mission_5":1,"mission_6":1})",
         [](auto& g, auto cb) { g.Mystic_Cube_Mission_Load(cb); }},
        {"tower page nicknames short", "/Event/Ranking_Top_Load_New",
         R"({"msg":"OK","user_index":[1,2],"user_nickname":["a"],"top_floor":[1,1],"top_record":["",""],)"
         R"("top_character":[1,1],"top_character_skin":[1,1],"top_character_atk":[1,1],"top_character_hp":[1,1],)"
         R"("top_skill_list":["",""],"nametag":[1,1]})",
         [](auto& g, auto cb) { g.Ranking_Top_Load(kUser, 1, 1, cb); }},
        {"tower page without arrays", "/Event/Ranking_Top_Load_New", R"({"msg":"OK","user_index":[1]})",
         [](auto& g, auto cb) { g.Ranking_Top_Load(kUser, 2, 1, cb); }},
        {"raid page of a kind past the grid", "/Event/Ranking_Raid_Load_New",
         R"({"msg":"OK","user_index":[]})", [](auto& g, auto cb) { g.Ranking_Raid_Load(kUser, -1, 1, cb); }},
        {"own raid row without points", "/Event/Ranking_Raid_Load_My_New", R"({"msg":"OK","ranking":3})",
         [](auto& g, auto cb) { g.Ranking_Raid_Load_My(kUser, 0, cb); }},
        {"own tower rows short", "/Event/Ranking_Top_Load_My_New",
         R"({"msg":"OK","top_type":[1,2],"top_ranking":[1,2]})",
         [](auto& g, auto cb) { g.Ranking_Top_Load_My(kUser, cb); }},
        {"pvp page past the cache", "/Event/PVP_Load_Ranking",
         R"({"msg":"OK","user_index":[1],"user_nickname":["a"],"pvp_point":[1],"nametag":[1]})",
         [](auto& g, auto cb) { g.PVP_Load_Ranking(kUser, 1, 11, cb); }},
        {"pvp season without draws", "/Event/PVP_Load",
         R"({"msg":"OK","season":1,"ranking":1,"point":77,"win":1,"lose":1})",
         [msg](auto& g, auto cb) { g.PVP_Load(msg(cb)); }},
        {"raid shop hero as text", "/Event/Ranking_Raid_Shop_New", R"({"msg":"OK","ranking":"2"})",
         [](auto& g, auto cb) { g.Ranking_Raid_Shop(kUser, 4, cb); }},
        {"profile without mastery", "/User/Get_User_Info_Renewal",
         R"({"msg":"OK","nickname":"a","hero_index":[]})",
         [msg](auto& g, auto cb) { g.Get_User_Info(5, msg(cb)); }},
        {"friend list levels short", "/User/Get_Friend_List",
         R"({"msg":"OK","friend_user_index":[5,6],"friend_nickname":["a","b"],"friend_level":[1],)"
         R"("friend_captain_hero":[1,1],"friend_hero_skin":[1,1]})",
         [msg](auto& g, auto cb) { g.Get_Friend_List(kUser, 2, msg(cb)); }},
    };
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // Taken once, before both passes, so a change that builds up over several rows is noticed as
    // well.
    const EventState state = EventState::Of(*player, *game, *data);
    // In the second pass the status alone must decide, since the same bodies still say OK.
    for (bool failedStatus : {false, true}) {
        for (const auto& [name, path, body, send] : rows) {
            SCOPED_TRACE(std::string(name) + (failedStatus ? " (failed status)" : ""));
            calls.clear();
            // The name is a const char*, so it is turned into a string to compare the text and not
            // the pointer. Only this row needs the scroll list to be empty.
            if (std::string(name) == "roulette scrolls without a scroll list")
                PlayerInfoTestAccess::Scrolls(*player).clear();
            // Has to follow the clearing above; taken earlier, it would report the missing scrolls
            // as a change made by the handler.
            const RecordSnapshot now = RecordSnapshot::Of(*player);
            const auto reply = failedStatus ? Failed(body) : Json(body);
            // A named reference: clang before 16 cannot capture a structured binding in a lambda.
            const auto& sendRequest = send;
            EXPECT_EQ(CodeOf(path, reply, [&](auto cb) { sendRequest(*game, cb); }), "ERROR");
            EXPECT_EQ(RecordSnapshot::Of(*player), now);
            EXPECT_TRUE(EventState::Of(*player, *game, *data) == state);
            EXPECT_TRUE(calls.empty());
            // Runs after every row, so the one that emptied the scrolls does not affect the rows
            // behind it.
            PlayerInfoTestAccess::Scrolls(*player) = before.scrolls;
        }
    }
    // Compares with the very first snapshot, which also confirms that the scroll list was put
    // back.
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

}  // namespace
}  // namespace backend_api_test
