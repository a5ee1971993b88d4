// The local backend's answer to the tower's result, sent by the client's own request over loopback: a
// result is taken once for a tower run the server started, its floor and record are checked, the best run
// of each account is ranked, and the raid tokens are the server's own sum.
#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

class TowerResultTest : public backend_test::LoopbackBackendTest {
protected:
    TowerResultTest() {
        Connect("tower_result_");
        user = SignUpAndLogIn("Climber", "device-T");
    }

    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }

    std::string Start(int32_t type) {
        return Request([&](auto cb) { Game()->Ranking_Top_Start(user, type, cb); });
    }
    std::string Result(int32_t type, int32_t floor, const std::string& record = "00:10:00") {
        return Request([&](auto cb) {
            Game()->Ranking_Top_Result(user, type, floor, record, 4, 0, 100, 900, "3,5", cb);
        });
    }
    int64_t Stored(const std::string& key) {
        return backend.WithStore([&](local_backend::BackendStore& store) {
            const auto record = store.FindByIndex(user)->record;
            return record.contains(key) ? record[key].get<int64_t>() : int64_t{-1};
        });
    }

    int32_t user = 0;
};

TEST_F(TowerResultTest, AResultIsTakenOnceForAStartedRunAndRanked) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Result(2, 30), "NO") << "no tower run was started";
    ASSERT_EQ(Start(2), "OK");
    EXPECT_EQ(Result(1, 30), "NO") << "the run started was of tower 2";
    const int64_t tokens = Stored("raid_token");
    EXPECT_EQ(Result(2, 30), "OK");
    EXPECT_EQ(PlayerInfo::instance->top_ranking[1], 1);
    EXPECT_EQ(PlayerInfo::instance->top_floor[1], 30);
    EXPECT_EQ(Stored("raid_token"), tokens + 8);
    EXPECT_EQ(Stored("top_best_floor_2"), 30);
    // The same result sent again finds no open run: nothing more is granted.
    EXPECT_EQ(Result(2, 30), "NO");
    EXPECT_EQ(Stored("raid_token"), tokens + 8);
}

TEST_F(TowerResultTest, TheBestRunOfEachAccountIsRankedByFloorThenTime) {
    ASSERT_TRUE(started);
    struct Climb {
        const char* name;
        int32_t floor;
        const char* record;
        int32_t rank;
    };
    // Each climber's rank as its result arrives: a higher floor first, the shorter time on the same floor.
    const Climb climbs[] = {{"", 20, "00:20:00", 1},
                            {"Second", 30, "00:40:00", 1},
                            {"Third", 20, "00:05:00", 2},
                            {"Fourth", 20, "00:30:00", 4}};
    int32_t n = 0;
    for (const Climb& c : climbs) {
        if (n++ > 0) user = SignUpAndLogIn(c.name, std::string("device-") + c.name);
        ASSERT_EQ(Start(1), "OK") << c.name;
        ASSERT_EQ(Result(1, c.floor, c.record), "OK") << c.name;
        EXPECT_EQ(PlayerInfo::instance->top_ranking[0], c.rank) << c.name;
    }
}

TEST_F(TowerResultTest, BestRunsStoredBeforeARestartStillRankAhead) {
    ASSERT_TRUE(started);
    // Another account's best, as an earlier run of the server left it in the store.
    const int32_t earlier = SignUpAndLogIn("Earlier", "device-E");
    backend.WithStore([&](local_backend::BackendStore& store) {
        auto record = store.FindByIndex(earlier)->record;
        record["top_best_floor_1"] = 40;
        record["top_best_time_1"] = 3600;
        return store.SetRecord(earlier, record);
    });
    user = SignUpAndLogIn("Later", "device-L");
    ASSERT_EQ(Start(1), "OK");
    ASSERT_EQ(Result(1, 30), "OK");
    EXPECT_EQ(PlayerInfo::instance->top_ranking[0], 2);
}

TEST_F(TowerResultTest, BadFloorsAndRecordsChangeNothing) {
    ASSERT_TRUE(started);
    ASSERT_EQ(Start(3), "OK");
    const int64_t tokens = Stored("raid_token");
    for (const auto& [floor, record] :
         {std::pair{101, "00:10:00"}, std::pair{-1, "00:10:00"}, std::pair{10, "10:00"},
          std::pair{10, "00:61:00"}, std::pair{10, "aa:bb:cc"}})
        EXPECT_EQ(Result(3, floor, record), "ERROR") << floor << " " << record;
    EXPECT_EQ(Stored("raid_token"), tokens);
    // The run is still open: a sound result is taken.
    EXPECT_EQ(Result(3, 100, "01:02:05"), "OK");
    EXPECT_EQ(Stored("raid_token"), tokens + 25);
}

}  // namespace
