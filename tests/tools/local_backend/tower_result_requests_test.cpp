// The local backend's answer to the tower's result, sent by the client's own request over loopback: a
// result is taken once for a tower run the server started, its floor and record are checked, a floor out
// of the run's reach in the time since its start is refused, the best run of each account is ranked, and
// the raid tokens are the server's own sum.
#include <atomic>
#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

class TowerResultTest : public backend_test::LoopbackBackendTest {
protected:
    TowerResultTest() {
        backend.configuration().clock = [this] { return now.load(); };
        Connect("tower_result_");
        user = SignUpAndLogIn("Climber", "device-T");
    }

    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }

    // Starts a run of tower `type` (today's entry made unused first), then lets `played` seconds pass on
    // the server's clock, as long as the run took.
    std::string Start(int32_t type, int64_t played = 600) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            auto record = store.FindByIndex(user)->record;
            record["top_" + std::to_string(type)] = 0;
            return store.SetRecord(user, record);
        });
        const std::string code = Request([&](auto cb) { Game()->Ranking_Top_Start(user, type, cb); });
        now += played;
        return code;
    }
    std::string Result(int32_t type, int32_t floor, const std::string& record = "00:10:00",
                       int32_t character = 4) {
        return Request([&](auto cb) {
            Game()->Ranking_Top_Result({user, type, floor, record, character, 0, 100, 900, "3,5"}, cb);
        });
    }
    int64_t Stored(const std::string& key) {
        return backend.WithStore([&](local_backend::BackendStore& store) {
            const auto record = store.FindByIndex(user)->record;
            return record.contains(key) ? record[key].get<int64_t>() : int64_t{-1};
        });
    }

    std::atomic<int64_t> now{1'700'000'000};
    int32_t user = 0;
};

TEST_F(TowerResultTest, AResultIsTakenOnceForAStartedRunAndRanked) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Result(2, 30), "NO") << "no tower run was started";
    ASSERT_EQ(Start(2), "OK");
    EXPECT_EQ(Result(1, 30), "NO") << "the run started was of tower 2";
    const int64_t tokens = Stored("raid_token");
    EXPECT_EQ(Result(2, 30), "OK");
    EXPECT_EQ(PlayerInfo::instance->Record().top_ranking[1], 1);
    EXPECT_EQ(PlayerInfo::instance->Record().top_floor[1], 30);
    EXPECT_EQ(Stored("raid_token"), tokens + 8);
    EXPECT_EQ(Stored("top_best_floor_2"), 30);
    // The same result sent again finds no open run: nothing more is granted.
    EXPECT_EQ(Result(2, 30), "NO");
    EXPECT_EQ(Stored("raid_token"), tokens + 8);
}

// The result names its hero, not the hero's weapon: the day's mission of the attack type (12 to 14, the
// login's "daily_13" to "daily_15") is that of the weapon the server knows the hero wears.
TEST_F(TowerResultTest, TheDaysAttackTypeMissionIsThatOfTheWeaponTheHeroWears) {
    ASSERT_TRUE(started);
    std::string error;
    ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error)) << error;
    struct Case {
        const char* name;
        int64_t worn;  // a new account's sword 1, bow 2, magic weapon 3; 0 none
        const char* counted;
    };
    const Case cases[] = {
        {"the sword", 1, "daily_13"},
        {"the bow", 2, "daily_14"},
        {"the magic weapon", 3, "daily_15"},
        {"no weapon", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.WithStore([&](local_backend::BackendStore& store) {
            auto record = store.FindByIndex(user)->record;
            record["hero_weapon"][0] = c.worn;
            for (const char* key : {"daily_13", "daily_14", "daily_15"}) record[key] = false;
            return store.SetRecord(user, record);
        });
        ASSERT_EQ(Start(1), "OK");
        ASSERT_EQ(Result(1, 10, "00:10:00", 1), "OK");
        const auto record = backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
        for (const char* key : {"daily_13", "daily_14", "daily_15"}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(record[key], c.counted != nullptr && std::string(key) == c.counted);
        }
    }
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
        EXPECT_EQ(PlayerInfo::instance->Record().top_ranking[0], c.rank) << c.name;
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
    EXPECT_EQ(PlayerInfo::instance->Record().top_ranking[0], 2);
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

TEST_F(TowerResultTest, AFloorOutOfReachInTheRunsTimeIsRefusedAndCreditsNothing) {
    ASSERT_TRUE(started);
    struct Case {
        int64_t played;
        int32_t floor;
        const char* code;
        int64_t tokens;
    };
    // A floor takes at least a second on the server's clock, counted from the run's start; a refused run
    // brings no raid tokens.
    const Case cases[] = {{1, 100, "NO", 0}, {99, 100, "NO", 0}, {100, 100, "OK", 25}, {30, 31, "NO", 0},
                          {30, 30, "OK", 8}, {0, 0, "OK", 5},    {0, 1, "NO", 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(Start(1, c.played), "OK");
        const int64_t tokens = Stored("raid_token");
        const int64_t best = Stored("top_best_floor_1");
        EXPECT_EQ(Result(1, c.floor, "00:00:01"), c.code) << c.floor << " after " << c.played << " s";
        EXPECT_EQ(Stored("raid_token"), tokens + c.tokens) << c.floor << " after " << c.played << " s";
        if (std::string(c.code) == "NO") {
            EXPECT_EQ(Stored("top_best_floor_1"), best) << c.floor << " after " << c.played << " s";
            // The refused run is over: its honest floor is not taken afterwards either.
            EXPECT_EQ(Result(1, 0, "00:00:01"), "NO");
            EXPECT_EQ(Stored("raid_token"), tokens);
        }
    }
}

TEST_F(TowerResultTest, ARunStartedBeforeARestartIsStillTaken) {
    ASSERT_TRUE(started);
    ASSERT_EQ(Start(2, 0), "OK");
    backend.Stop();
    // The server comes back on the same store with nothing in memory; the climb goes on meanwhile.
    local_backend::LocalBackend restarted;
    restarted.configuration().clock = [this] { return now.load(); };
    std::string error;
    ASSERT_TRUE(restarted.Start(0, database.string(), &error)) << error;
    now += 1800;
    const nlohmann::json result = {{"user_index", std::to_string(user)},
                                   {"top_type", "2"},
                                   {"floor", "40"},
                                   {"record", "00:30:00"},
                                   {"character", "1"},
                                   {"character_skin", "0"},
                                   {"character_atk", "100"},
                                   {"character_hp", "900"},
                                   {"skill_list", ""}};
    EXPECT_EQ(restarted.Handle("/Event/Ranking_Top_Result_New", result.dump()).body,
              R"({"msg":"OK","ranking":1})");
    EXPECT_EQ(restarted.Handle("/Event/Ranking_Top_Result_New", result.dump()).body, R"({"msg":"NO"})")
        << "taken once";
    restarted.Stop();
    EXPECT_EQ(Stored("top_best_floor_2"), 40);
}

}  // namespace
