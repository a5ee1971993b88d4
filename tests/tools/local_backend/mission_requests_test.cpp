// The local backend's mission and season pass requests, sent by the client's own request functions over
// loopback: the server checks every claim against the progress and marks it holds, credits from its own
// tables and prices a pass level from the experience it holds.
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Each test gets a fresh backend with the repository's design tables and one signed-up, logged-in
// account. Set and SetPass change what the server stores without telling the client, and
// PlayerInfoTestAccess changes only the client's copy, so a test can make the two disagree and see
// which one a request follows.
class MissionRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    MissionRequestsTest() {
        std::string error;
        // ASSERT macros cannot be used in a constructor, so a failure here is recorded but does
        // not stop the test. That is why each test body begins by asserting `started`.
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("mission_requests_");
        // The server draws only items the client's design tables know.
        auto& items = backend.configuration().itemTypes;
        // The header has no increment because the body advances the iterator: std::next when the
        // item is kept, the iterator returned by erase when it is dropped. Incrementing an erased
        // iterator would be undefined.
        for (auto it = items.begin(); it != items.end();) {
            it = data->itemInfo.count(it->first) ? std::next(it) : items.erase(it);
        }
        user = SignUpAndLogIn("Seeker", "device-M");
    }

    // Returns a copy, so a held record is a snapshot and later requests do not show in it. Call
    // again to see their effect. The account must exist, since the lookup is dereferenced
    // unchecked.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    template <typename T>
    void Set(const std::string& key, T value) {
        // Reads, changes and writes the record within one WithStore call. The type of `value`
        // becomes the JSON type, so pass a bool for a flag and an integer for a count. A key that
        // is not there yet is added.
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    // For integer members only: a missing key reads as null, and null or a boolean makes get
    // throw. Flags such as daily_9 are therefore compared through Record() instead.
    int64_t Stored(const char* key) { return Record()[key].get<int64_t>(); }
    local_backend::SeasonPassState Pass() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return *store.SeasonPassOf(user, 1); });
    }
    // Replaces the whole state of season 1, so callers start from Pass() and change only the
    // fields they need.
    void SetPass(const local_backend::SeasonPassState& state) {
        backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.SetSeasonPass(user, 1, state); });
    }
    // The row of daily mission k in the server's table.
    const local_backend::LocalBackend::Configuration::MissionRow& Daily(size_t k) {
        // `k` counts from 0 while the record's keys count from 1: Daily(1) goes with "daily_2" and
        // with bit 1 (0b10) of daily_clear. Requests take the row's `id`, not `k`. An index past
        // the table throws.
        return backend.configuration().dailyMissions.at(k);
    }

    int32_t user = 0;
};

TEST_F(MissionRequestsTest, LoginStartsTheDayWithTheLoginMissionDone) {
    ASSERT_TRUE(started);
    const ordered_json record = Record();
    EXPECT_EQ(record["daily_1"], true);
    // Finished and claimed are kept apart: the login sets the daily_1 flag, but no claim bit is
    // set until the player asks for the reward.
    EXPECT_EQ(record["daily_clear"], 0);
    // Fatal on purpose, because the next line indexes the vector. The client holds numbers where
    // the server's record may hold a flag, so the server's true is 1 here.
    ASSERT_EQ(player->Record().userDailyMissionInfo.size(), 15u);
    EXPECT_EQ(player->Record().userDailyMissionInfo[0], 1);
}

TEST_F(MissionRequestsTest, ClaimAllClaimsWhatTheServerHoldsFinishedAndNamesIt) {
    ASSERT_TRUE(started);
    // The server holds missions 0 (login) and 1 finished; the client claims to have finished mission 2.
    Set("daily_2", Daily(1).condition);
    // Changes the client's copy only. If the server believed it, bit 2 would be set as well and
    // the mask below would be 0b111.
    PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo[2] = 1000;
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily_All(user, cb); }), "OK");
    ASSERT_TRUE(server->dailyAllClaimed.has_value());
    // One bit per mission, bit k for mission k: missions 0 and 1 give 1 + 2 = 0b11. The same mask
    // must reach the client and be stored in daily_clear.
    EXPECT_EQ(*server->dailyAllClaimed, 0b11);
    EXPECT_EQ(Stored("daily_clear"), 0b11);
    EXPECT_EQ(Stored("daily_exp"), Daily(0).points + Daily(1).points);
    // The points are credited twice over, to the day's total and to the season pass. Comparing
    // with the bare sum relies on a new pass starting at 0 experience.
    EXPECT_EQ(Pass().exp, Daily(0).points + Daily(1).points);
    // Nothing left to claim.
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily_All(user, cb); }), "PASS");
    EXPECT_EQ(Stored("daily_exp"), Daily(0).points + Daily(1).points);
}

TEST_F(MissionRequestsTest, OneDailyClaimNeedsTheServersProgressAndPaysOnce) {
    ASSERT_TRUE(started);
    const int32_t id = Daily(1).id;
    // "PASS" answers both an unfinished mission and one already claimed, so the code alone does
    // not tell them apart. The stored daily_exp checks that neither claim paid.
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, id, cb); }), "PASS");
    EXPECT_EQ(Stored("daily_exp"), 0);
    Set("daily_2", Daily(1).condition);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, id, cb); }), "OK");
    EXPECT_EQ(Stored("daily_clear"), 0b10);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, id, cb); }), "PASS");
    EXPECT_EQ(Stored("daily_exp"), Daily(1).points);
    // An id the table does not hold is a failure.
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, 999, cb); }), "ERROR");
}

TEST_F(MissionRequestsTest, AStaleDayAnswersCheckAndStartsAfresh) {
    ASSERT_TRUE(started);
    Set("daily_2", 5);
    Set("daily_exp", 60);
    // Makes the stored day differ from the current one. The next mission request then resets the
    // day and answers "CHECK" instead of judging the claim, so the 5 and the 60 set above are both
    // gone afterwards.
    Set("mission_day", 1);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, Daily(1).id, cb); }), "CHECK");
    EXPECT_EQ(Stored("daily_2"), 0);
    EXPECT_EQ(Stored("daily_exp"), 0);
}

TEST_F(MissionRequestsTest, DailyChestNeedsThePointsTheServerHolds) {
    ASSERT_TRUE(started);
    const int64_t gold = Stored("gold");
    // The 20 is the chest's point threshold. Holding 0 points is refused, and holding exactly 20
    // is enough.
    EXPECT_EQ(Request([&](auto cb) { server->Reward_Daily(user, 20, cb); }), "HACK");
    Set("daily_exp", 20);
    EXPECT_EQ(Request([&](auto cb) { server->Reward_Daily(user, 20, cb); }), "OK");
    EXPECT_EQ(Stored("gold"), gold + 10000);
    // The account still holds its 20 points, so this refusal comes from the chest having been
    // taken. "HACK" covers both cases, and the unchanged gold shows that nothing was paid.
    EXPECT_EQ(Request([&](auto cb) { server->Reward_Daily(user, 20, cb); }), "HACK");
    EXPECT_EQ(Stored("gold"), gold + 10000);
}

TEST_F(MissionRequestsTest, AchievementTierPaysTheServersRuby) {
    ASSERT_TRUE(started);
    const auto& row = backend.configuration().achievements.at(2);
    const int64_t ruby = Stored("ruby");
    // One short of the condition, then exactly the condition, which pins the comparison as "at
    // least". Row 2 of the table goes with the achieve_3 keys, the same shift by one as for the
    // daily missions.
    Set("achieve_3_my", row.condition - 1);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, row.id, cb); }), "NO");
    Set("achieve_3_my", row.condition);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, row.id, cb); }), "OK");
    EXPECT_EQ(server->achieveReward, row.points);
    EXPECT_EQ(Stored("ruby"), ruby + row.points);
    // What is stored is the condition of the tier just paid, not a flag. The progress has not
    // moved past it, so the same claim is answered "NO" next.
    EXPECT_EQ(Stored("achieve_3_clear"), row.condition);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, row.id, cb); }), "NO");
    // A hidden achievement is never paid.
    const auto& hidden = backend.configuration().achievements.at(0);
    // The count is raised first so that the refusal cannot be put down to missing progress.
    Set("achieve_1_my", 100000);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, hidden.id, cb); }), "NO");
}

TEST_F(MissionRequestsTest, LevelPriceComesFromTheExperienceTheServerHolds) {
    ASSERT_TRUE(started);
    local_backend::SeasonPassState pass = Pass();
    pass.level = 4;
    pass.exp = 10;
    SetPass(pass);
    // One ruby short of the server's price but plenty for the client's. Both prices fit two rubies
    // for each point of experience short of 50: (50 - 10) * 2 = 80 and (50 - 49) * 2 = 2.
    Set("ruby", 79);
    // The client believes it holds 49 experience (a price of 2): the server's 10 price the level at 80.
    PlayerInfoTestAccess::Edit(*player).seasonPass_Exp = 49;
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Level_Up(user, cb); }), "RUBY");
    EXPECT_EQ(Pass().level, 4);
    Set("ruby", 100);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Level_Up(user, cb); }), "OK");
    ASSERT_TRUE(server->passLevelPrice.has_value());
    EXPECT_EQ(*server->passLevelPrice, 80);
    EXPECT_EQ(Stored("ruby"), 20);
    EXPECT_EQ(Pass().level, 5);
    // The 10 points already earned go into the bought level and are not carried over to level 5.
    EXPECT_EQ(Pass().exp, 0);
    // Read again because the purchase changed the stored state. Writing back the earlier copy
    // would bring its 10 experience back.
    pass = Pass();
    pass.level = 30;
    SetPass(pass);
    // At level 30 there is nothing left to buy. The account has only 20 rubies by now, fewer than
    // the 100 a level costs from 0 experience, yet the answer is "NO" and not "RUBY", so the level
    // is checked first.
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Level_Up(user, cb); }), "NO");
}

TEST_F(MissionRequestsTest, DailyRubyOncePerRowPerDay) {
    ASSERT_TRUE(started);
    // Both rows' rubies are every account's: nothing was bought.
    const int64_t ruby = Stored("ruby");
    // The two flags choose the rows: the first row pays 100 and the second 300.
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, false, true, cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 300);
    // Asking for both rows when one is taken refuses the whole request. The first row's 100 is not
    // paid here, or the total after the next claim would be ruby + 500 instead of ruby + 400.
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, true, cb); }), "GOT2");
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, false, cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 400);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, false, cb); }), "GOT1");
    EXPECT_EQ(Stored("ruby"), ruby + 400);
    // The next day both rows are open again.
    Set("pass_day", 1);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, true, cb); }), "OK");
    // 400 from the first day and 100 + 300 from the new one.
    EXPECT_EQ(Stored("ruby"), ruby + 800);
}

TEST_F(MissionRequestsTest, PassRewardsAreClaimedOnceForReachedLevels) {
    ASSERT_TRUE(started);
    // A new pass stands at level 1: level index 0 is reached, index 1 is not. Row 0 pays ruby.
    const int64_t ruby = Stored("ruby");
    EXPECT_EQ(Request([&](auto cb) {
                  // The reward callback receives a result object, while the expectation needs only
                  // its code, so a small lambda hands on `msg`.
                  server->SeasonPass_Reward(user, 2, 0, false, [cb](const auto& r) { cb(r.msg); });
              }),
              "NO");
    EXPECT_EQ(Request([&](auto cb) {
                  server->SeasonPass_Reward(user, 1, 0, false, [cb](const auto& r) { cb(r.msg); });
              }),
              "OK");
    const auto table = local_backend::LocalBackend::SeasonPassTable(1);
    EXPECT_EQ(Stored("ruby"), ruby + table[0].second);
    EXPECT_EQ(Pass().normal, 1);
    EXPECT_EQ(Request([&](auto cb) {
                  server->SeasonPass_Reward(user, 1, 0, false, [cb](const auto& r) { cb(r.msg); });
              }),
              "GOT");
    EXPECT_EQ(Stored("ruby"), ruby + table[0].second);
    // A number outside the row it names is refused.
    EXPECT_EQ(Request([&](auto cb) {
                  // Level numbers run on through the rows, 30 to a row. 31 is the first number of
                  // row 1, so it does not belong to the row 0 sent with it.
                  server->SeasonPass_Reward(user, 31, 0, false, [cb](const auto& r) { cb(r.msg); });
              }),
              "NO");
}

// The special and premium rows are as open as the normal one to an account that bought nothing: each
// pays its reached level once, and a second claim is "GOT" and pays nothing.
TEST_F(MissionRequestsTest, EveryRowPaysItsReachedLevelOnceWithoutAPurchase) {
    ASSERT_TRUE(started);
    const auto table = local_backend::LocalBackend::SeasonPassTable(1);
    for (int32_t grade = 0; grade < 3; ++grade) {
        SCOPED_TRACE(grade);
        // The first level of each row: 1, 31 and 61. The table counts from 0, so these are its
        // entries 0, 30 and 60.
        const int32_t index = 1 + 30 * grade;
        const int32_t type = table[static_cast<size_t>(index - 1)].first;
        // The client must say whether the reward is an item, and types 11 to 14 are sent as items.
        // The kind of reward also decides the success code, hence the three accepted below.
        const bool item = type > 10 && type < 15;
        const auto claim = [&] {
            return Request([&](auto cb) {
                server->SeasonPass_Reward(user, index, grade, item, [cb](const auto& r) { cb(r.msg); });
            });
        };
        const std::string first = claim();
        EXPECT_TRUE(first == "OK" || first == "OK2" || first == "TOKEN") << first;
        const ordered_json paid = Record();
        EXPECT_EQ(claim(), "GOT");
        // Compares the whole record rather than one currency, because the rows may pay different
        // things and a refused claim must change none of them.
        EXPECT_EQ(Record(), paid);
        const local_backend::SeasonPassState state = Pass();
        EXPECT_EQ(grade == 0 ? state.normal : grade == 1 ? state.special : state.premium, 1);
    }
}

TEST_F(MissionRequestsTest, BoxPurchasesCountTheirMissionsOnTheServer) {
    ASSERT_TRUE(started);
    Set("ruby", 5000);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item(user, 2, cb); }), "OK");
    ordered_json record = Record();
    EXPECT_EQ(record["daily_9"], true);  // a ruby box opened
    EXPECT_EQ(record["daily_8"], false);
    EXPECT_EQ(record["weekly_8"], 1);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item_10(user, cb); }), "OK");
    // The count stands at 10, not at 1 + 10 = 11, after the single box and the ten, so do not
    // expect this counter to be a plain sum of boxes.
    EXPECT_EQ(Record()["weekly_8"], 10);
    // The server's counter makes the weekly mission claimable there.
    const auto& row = backend.configuration().weeklyMissions.at(7);
    Set("weekly_8", row.condition);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Weekly(user, row.id, cb); }), "OK");
    EXPECT_EQ(Stored("weekly_exp"), 1);
}

TEST_F(MissionRequestsTest, ChapterResultsCountTheirMissions) {
    ASSERT_TRUE(started);
    ordered_json record = Record();
    // Works on a local copy of the record that is never stored, so the checks below read `record`
    // and not the server.
    backend.CountChapterResult(record, 2, 1);
    EXPECT_EQ(record["mystic_mission"][1], 1);
    EXPECT_EQ(record["daily_2"], 1);
    EXPECT_EQ(record["weekly_2"], 1);
    EXPECT_EQ(record["daily_14"], true);
    EXPECT_EQ(record["achieve_3_my"], 1);
}

// Every mission counter of the record: the 15 daily, the 10 weekly and the 14 achievement counters.
std::map<std::string, ordered_json> Counters(const ordered_json& record) {
    std::map<std::string, ordered_json> counters;
    const auto keep = [&](const std::string& key) {
        // A missing counter is kept as null, so one that appears or disappears shows up as a
        // difference. The contains check is needed because operator[] on a const object must not
        // be given an absent key.
        counters[key] = record.contains(key) ? record[key] : ordered_json();
    };
    for (int n = 1; n <= 15; ++n) keep("daily_" + std::to_string(n));
    for (int n = 1; n <= 10; ++n) keep("weekly_" + std::to_string(n));
    for (int n = 1; n <= 14; ++n) keep("achieve_" + std::to_string(n) + "_my");
    return counters;
}

// One counted action: the request, what the account holds before it, the code the server answers and the
// counters it must move (every other counter stays as it was).
struct CountedAction {
    const char* name;
    const char* path;
    std::vector<std::pair<const char*, std::string>> fields;
    // May be empty, in which case the action runs on whatever the account holds at that point.
    std::function<void(ordered_json& record, const local_backend::LocalBackend::Configuration&)> setUp;
    const char* code;
    // For the daily and weekly counts the number is the rise. For flags and for every achievement
    // it is the value expected afterwards. An empty list means that no counter may move.
    std::vector<std::pair<const char*, ordered_json>> moved;
};

TEST_F(MissionRequestsTest, EachActionMovesOnlyItsOwnMissionCounters) {
    ASSERT_TRUE(started);
    const auto rich = [](ordered_json& r, const local_backend::LocalBackend::Configuration&) {
        r["gold"] = 100000000;
        r["ruby"] = 100000;
        for (const char* key : {"scroll_hero", "scroll_sword", "scroll_bow", "scroll_magic", "scroll_armor",
                                "scroll_ring", "scroll_bracelet", "scroll_earring", "scroll_necklace",
                                "scroll_skill_sword", "scroll_skill_bow", "scroll_skill_magic"})
            r[key] = 100000;
    };
    const auto poor = [](ordered_json& r, const local_backend::LocalBackend::Configuration&) {
        r["gold"] = 0;
        r["ruby"] = 0;
    };
    const std::string itemType = std::to_string(backend.configuration().itemTypes.at(1));
    // The achievement values for levels are the level reached: one item level-up gives 2 and two
    // hero level-ups give 3, both from level 1. Refused actions are listed beside successful ones
    // to show that a failed request counts nothing.
    const std::vector<CountedAction> actions = {
        {"item level-up",
         "/User/Upgrade_Item_New",
         {{"user_item_index", "1"}, {"item_type", itemType}, {"ishighest", "True"}},
         rich,
         "OK",
         {{"daily_4", true}, {"achieve_4_my", 2}}},
        {"item level-up without the gold",
         "/User/Upgrade_Item_New",
         {{"user_item_index", "1"}, {"item_type", itemType}, {"ishighest", "True"}},
         poor,
         "GOLD",
         {}},
        {"hero level-ups",
         "/User/Upgrade_Item_Multi",
         {{"user_item_index", "1"}, {"item_type", "0"}, {"ishighest", "True"}, {"upgrade_level", "2"}},
         rich,
         "OK",
         {{"daily_5", true}, {"achieve_7_my", 3}}},
        {"talent level-up",
         "/User/Upgrade_Ability",
         {},
         rich,
         "OK",
         {{"daily_6", true}, {"achieve_5_my", 1}}},
        {"talent level-up without the gold", "/User/Upgrade_Ability", {}, poor, "GOLD", {}},
        {"mastery level-up",
         "/User/Upgrade_Mastery",
         {{"byte_index", "1"}},
         rich,
         "OK",
         {{"daily_7", true}, {"achieve_6_my", 1}}},
        {"hero star-up",
         "/User/Upgrade_Hero_Star",
         {{"user_hero_index", "1"}, {"ishighest", "True"}},
         [&](ordered_json& r, const auto& c) {
             rich(r, c);
             // The braces make a one-element JSON array, not a number: the lists hold one entry
             // per hero, so this is the level of hero 1.
             r["hero_level"] = {10};
             r["hero_token"] = {1000};
         },
         "OK",
         {{"achieve_9_my", 1}}},
        {"hero made from tokens",
         "/User/Combine_Hero",
         {{"int_index", "2"}},
         [](ordered_json& r, const auto&) {
             // Hero 2 is the second entry, so it gets the 100 tokens and hero 1 gets none.
             r["hero_token"] = {0, 100};
         },
         "OK",
         {{"achieve_8_my", 1}}},
        {"boosted tax income",
         "/User/Tax_Income_Renewal",
         {{"isbool", "True"}},
         nullptr,
         "OK",
         {{"weekly_6", 1}, {"daily_10", 1}, {"daily_11", 1}, {"weekly_10", 1}}},
        {"plain tax income", "/User/Tax_Income_Renewal", {{"isbool", "False"}}, nullptr, "OK", {}},
        {"tax income taken twice",
         "/User/Tax_Income_Renewal",
         {{"isbool", "True"}},
         [](ordered_json& r, const auto&) { r["is_got_tax"] = true; },
         "GOT",
         {}},
        {"gold bought in the shop", "/User/Buy_Gold", {{"byte_index", "0"}}, rich, "OK", {{"daily_12", 1}}},
        {"gold without the ruby", "/User/Buy_Gold", {{"byte_index", "0"}}, poor, "NEED", {}},
        {"energy by advertisement",
         "/User/Buy_Energy",
         {{"int_index", "1"}},
         nullptr,
         "OK",
         {{"daily_10", 1}, {"daily_11", 1}, {"weekly_10", 1}}},
        {"free daily package",
         "/User/Daily_Free_Package",
         {},
         nullptr,
         "OK",
         {{"weekly_9", 1}, {"daily_10", 1}, {"daily_11", 1}, {"weekly_10", 1}}},
        {"in-stage ruby box",
         "/User/Watch_Ads_RubyBox",
         {},
         nullptr,
         "OK",
         {{"daily_10", 1}, {"daily_11", 1}, {"weekly_10", 1}}},
    };
    for (const CountedAction& action : actions) {
        SCOPED_TRACE(action.name);
        // Clears the once-a-day marks that an earlier case may have set. Gold, ruby and items are
        // not reset, so a case without setUp inherits what the cases before it left; keep that in
        // mind when reordering the list.
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record["is_got_tax"] = false;
            record["chapter_clear"] = 100;  // the tax income opens after the first stage
            record["is_daily_free_pack"] = false;
            // Runs after the common values so that a case can override them, as the one for tax
            // income taken twice does with is_got_tax. Calling an empty std::function would throw,
            // hence the check.
            if (action.setUp) action.setUp(record, backend.configuration());
            return store.SetRecord(user, record);
        });
        const std::map<std::string, ordered_json> before = Counters(Record());
        ordered_json body = ordered_json::object();
        body["user_index"] = std::to_string(user);
        for (const auto& [key, value] : action.fields) body[key] = value;
        // Calls the handler directly, without the client or the network, so the fields must be
        // spelled as the client would send them: numbers and booleans as strings.
        const std::string reply = backend.Handle(action.path, body.dump()).body;
        // With exceptions off, text that is not JSON gives a discarded value, which is neither
        // object nor string, and the raw reply is then taken as the code.
        const auto parsed = nlohmann::json::parse(reply, nullptr, false);
        // Some codes come as a JSON text, others as the "msg" of an object.
        const std::string code = parsed.is_object()   ? parsed.value("msg", std::string())
                                 : parsed.is_string() ? parsed.get<std::string>()
                                                      : reply;
        EXPECT_EQ(code, action.code);
        std::map<std::string, ordered_json> expected = before;
        // For example, {"weekly_6", 1} on a stored 4 expects 5, while {"achieve_7_my", 3} expects
        // 3 whatever was stored. A mistyped key makes `at` throw instead of passing unnoticed.
        for (const auto& [key, value] : action.moved) {
            // A count rises by the expected amount from what it held; a flag or a highest value is set.
            expected[key] = before.at(key).is_number_integer() && value.is_number_integer() &&
                                    std::string(key).rfind("achieve_", 0) != 0
                                ? ordered_json(before.at(key).get<int64_t>() + value.get<int64_t>())
                                : value;
        }
        const std::map<std::string, ordered_json> after = Counters(Record());
        // `expected` starts as a full copy of `before`, so all 39 counters are compared and a
        // stray change in an unlisted one fails too.
        for (const auto& [key, value] : expected) EXPECT_EQ(after.at(key), value) << key;
        // Each case starts from the counters as they were.
        backend.WithStore([&](local_backend::BackendStore& store) {
            // Reads the record afresh and puts back only the counters, leaving the action's other
            // effects in place.
            ordered_json record = store.FindByIndex(user)->record;
            for (const auto& [key, value] : before) record[key] = value;
            return store.SetRecord(user, record);
        });
    }
}

TEST_F(MissionRequestsTest, StageResultsCountTheirModesMissions) {
    ASSERT_TRUE(started);
    using Action = local_backend::LocalBackend::MissionAction;
    ordered_json record = Record();
    const std::map<std::string, ordered_json> before = Counters(record);
    // These functions change the local copy alone. The 3 is the hero kind and sets daily_15, as
    // the 1 at the end of the event calls sets daily_13.
    local_backend::LocalBackend::CountMission(record, Action::TowerResult, 3);
    local_backend::LocalBackend::CountMission(record, Action::RaidResult);
    // A complete ranged run at the next difficulty raises its achievement; an incomplete one and a replayed
    // difficulty do not.
    local_backend::LocalBackend::CountEventStageResult(record, 2, 1, true, 1);
    local_backend::LocalBackend::CountEventStageResult(record, 2, 2, false, 1);
    local_backend::LocalBackend::CountEventStageResult(record, 2, 1, true, 1);
    std::map<std::string, ordered_json> expected = before;
    // Three event results, one tower and one raid make 5. The incomplete and the replayed run
    // count here and in weekly_3, though neither raises achieve_13_my. The plain numbers rely on a
    // new account's counters starting at 0.
    expected["daily_3"] = 5;      // event, tower and raid results
    expected["daily_13"] = true;  // sword hero
    expected["daily_15"] = true;  // magic hero
    expected["weekly_3"] = 3;     // event stages
    expected["weekly_4"] = 1;     // tower
    expected["weekly_5"] = 1;     // raid
    expected["achieve_13_my"] = 1;
    EXPECT_EQ(Counters(record), expected);
}

// The table's rows read the counters the server moves: the tax mission is the boosted tax income's, the
// box missions the boxes'.
TEST_F(MissionRequestsTest, TaxAndBoxMissionsAreClaimableByTheirOwnActions) {
    ASSERT_TRUE(started);
    const auto weekly = [&](size_t k) { return backend.configuration().weeklyMissions.at(k); };
    Set("chapter_clear", 100);
    // One step short, so the claim below succeeds only if the tax income itself adds the last one.
    Set("weekly_6", weekly(5).condition - 1);
    EXPECT_EQ(Request([&](auto cb) { server->Tax_Income(user, true, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Weekly(user, weekly(5).id, cb); }), "OK");
    Set("ruby", 5000);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item(user, 1, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, Daily(7).id, cb); }), "OK");
    // The tax income moved no box mission, the gold box no tax one.
    EXPECT_EQ(Record()["daily_9"], false);
    // The count still stands at the condition after the claim: claiming does not use up the
    // progress.
    EXPECT_EQ(Stored("weekly_6"), weekly(5).condition);
}

TEST_F(MissionRequestsTest, ANewWeekClearsTheWeekAndCountsItsFirstLoginDay) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Stored("weekly_1"), 1);
    Set("weekly_4", 7);
    Set("weekly_clear", 3);
    // Both stamps are made stale, so the request meets a new week and a new day together and
    // answers "CHECK" before looking at the mission.
    Set("mission_week", 1);
    Set("mission_day", 1);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Weekly(user, 1, cb); }), "CHECK");
    EXPECT_EQ(Stored("weekly_4"), 0);
    EXPECT_EQ(Stored("weekly_clear"), 0);
    // The week is cleared first and today's login counted after: 0 + 1 = 1. Without the clearing
    // it would be 2, and without the counting 0.
    EXPECT_EQ(Stored("weekly_1"), 1);
}

}  // namespace
