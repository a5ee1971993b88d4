// The local backend's mission and season pass requests, sent by the client's own request functions over
// loopback: the server checks every claim against the progress and marks it holds, credits from its own
// tables and prices a pass level from the experience it holds.
#include <iterator>
#include <string>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class MissionRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    MissionRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("mission_requests_");
        // The server draws only items the client's design tables know.
        auto& items = backend.configuration().itemTypes;
        for (auto it = items.begin(); it != items.end();) {
            it = data->itemInfo.count(it->first) ? std::next(it) : items.erase(it);
        }
        user = SignUpAndLogIn("Seeker", "device-M");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    template <typename T>
    void Set(const std::string& key, T value) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    int64_t Stored(const char* key) { return Record()[key].get<int64_t>(); }
    local_backend::SeasonPassState Pass() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return *store.SeasonPassOf(user, 1); });
    }
    void SetPass(const local_backend::SeasonPassState& state) {
        backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.SetSeasonPass(user, 1, state); });
    }
    // The row of daily mission k in the server's table.
    const local_backend::LocalBackend::Configuration::MissionRow& Daily(size_t k) {
        return backend.configuration().dailyMissions.at(k);
    }

    int32_t user = 0;
};

TEST_F(MissionRequestsTest, LoginStartsTheDayWithTheLoginMissionDone) {
    ASSERT_TRUE(started);
    const ordered_json record = Record();
    EXPECT_EQ(record["daily_1"], true);
    EXPECT_EQ(record["daily_clear"], 0);
    ASSERT_EQ(player->userDailyMissionInfo.size(), 15u);
    EXPECT_EQ(player->userDailyMissionInfo[0], 1);
}

TEST_F(MissionRequestsTest, ClaimAllClaimsWhatTheServerHoldsFinishedAndNamesIt) {
    ASSERT_TRUE(started);
    // The server holds missions 0 (login) and 1 finished; the client claims to have finished mission 2.
    Set("daily_2", Daily(1).condition);
    player->userDailyMissionInfo[2] = 1000;
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily_All(user, cb); }), "OK");
    ASSERT_TRUE(server->dailyAllClaimed.has_value());
    EXPECT_EQ(*server->dailyAllClaimed, 0b11);
    EXPECT_EQ(Stored("daily_clear"), 0b11);
    EXPECT_EQ(Stored("daily_exp"), Daily(0).points + Daily(1).points);
    EXPECT_EQ(Pass().exp, Daily(0).points + Daily(1).points);
    // Nothing left to claim.
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily_All(user, cb); }), "PASS");
    EXPECT_EQ(Stored("daily_exp"), Daily(0).points + Daily(1).points);
}

TEST_F(MissionRequestsTest, OneDailyClaimNeedsTheServersProgressAndPaysOnce) {
    ASSERT_TRUE(started);
    const int32_t id = Daily(1).id;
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
    Set("mission_day", 1);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Daily(user, Daily(1).id, cb); }), "CHECK");
    EXPECT_EQ(Stored("daily_2"), 0);
    EXPECT_EQ(Stored("daily_exp"), 0);
}

TEST_F(MissionRequestsTest, DailyChestNeedsThePointsTheServerHolds) {
    ASSERT_TRUE(started);
    const int64_t gold = Stored("gold");
    EXPECT_EQ(Request([&](auto cb) { server->Reward_Daily(user, 20, cb); }), "HACK");
    Set("daily_exp", 20);
    EXPECT_EQ(Request([&](auto cb) { server->Reward_Daily(user, 20, cb); }), "OK");
    EXPECT_EQ(Stored("gold"), gold + 10000);
    EXPECT_EQ(Request([&](auto cb) { server->Reward_Daily(user, 20, cb); }), "HACK");
    EXPECT_EQ(Stored("gold"), gold + 10000);
}

TEST_F(MissionRequestsTest, AchievementTierPaysTheServersRuby) {
    ASSERT_TRUE(started);
    const auto& row = backend.configuration().achievements.at(2);
    const int64_t ruby = Stored("ruby");
    Set("achieve_3_my", row.condition - 1);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, row.id, cb); }), "NO");
    Set("achieve_3_my", row.condition);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, row.id, cb); }), "OK");
    EXPECT_EQ(server->achieveReward, row.points);
    EXPECT_EQ(Stored("ruby"), ruby + row.points);
    EXPECT_EQ(Stored("achieve_3_clear"), row.condition);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, row.id, cb); }), "NO");
    // A hidden achievement is never paid.
    const auto& hidden = backend.configuration().achievements.at(0);
    Set("achieve_1_my", 100000);
    EXPECT_EQ(Request([&](auto cb) { server->Clear_Achieve(user, hidden.id, cb); }), "NO");
}

TEST_F(MissionRequestsTest, LevelPriceComesFromTheExperienceTheServerHolds) {
    ASSERT_TRUE(started);
    local_backend::SeasonPassState pass = Pass();
    pass.level = 4;
    pass.exp = 10;
    SetPass(pass);
    Set("ruby", 79);
    // The client believes it holds 49 experience (a price of 2): the server's 10 price the level at 80.
    player->seasonPass_Exp = 49;
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Level_Up(user, cb); }), "RUBY");
    EXPECT_EQ(Pass().level, 4);
    Set("ruby", 100);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Level_Up(user, cb); }), "OK");
    ASSERT_TRUE(server->passLevelPrice.has_value());
    EXPECT_EQ(*server->passLevelPrice, 80);
    EXPECT_EQ(Stored("ruby"), 20);
    EXPECT_EQ(Pass().level, 5);
    EXPECT_EQ(Pass().exp, 0);
    pass = Pass();
    pass.level = 30;
    SetPass(pass);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Level_Up(user, cb); }), "NO");
}

TEST_F(MissionRequestsTest, DailyRubyOncePerRowPerDay) {
    ASSERT_TRUE(started);
    const int64_t ruby = Stored("ruby");
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, false, true, cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 300);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, true, cb); }), "GOT2");
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, false, cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 400);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, false, cb); }), "GOT1");
    EXPECT_EQ(Stored("ruby"), ruby + 400);
    // The next day both rows are open again.
    Set("pass_day", 1);
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Daily_Ruby(user, true, true, cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 800);
}

TEST_F(MissionRequestsTest, PassRewardsAreClaimedOnceForReachedLevels) {
    ASSERT_TRUE(started);
    // A new pass stands at level 1: level index 0 is reached, index 1 is not. Row 0 pays ruby.
    const int64_t ruby = Stored("ruby");
    EXPECT_EQ(Request([&](auto cb) {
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
                  server->SeasonPass_Reward(user, 31, 0, false, [cb](const auto& r) { cb(r.msg); });
              }),
              "NO");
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
    backend.CountChapterResult(record, 2, 1);
    EXPECT_EQ(record["mystic_mission"][1], 1);
    EXPECT_EQ(record["daily_2"], 1);
    EXPECT_EQ(record["weekly_2"], 1);
    EXPECT_EQ(record["daily_14"], true);
    EXPECT_EQ(record["achieve_3_my"], 1);
}

}  // namespace
