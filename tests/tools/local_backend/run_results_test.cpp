// The chapter run's result rules of the local backend: a result finishes a start, asks no more than the
// run could earn, and is credited once per seed, across restarts of the backend.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class RunResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("run_results_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        std::filesystem::remove(database);
        Open();
        ASSERT_EQ(backend->WithStore([&](local_backend::BackendStore& store) {
            return store.AddUser("Runner", "device-1", "uid", "Korean", "A", &user);
        }),
                  local_backend::AddUserResult::Ok);
    }
    void TearDown() override {
        backend.reset();
        std::filesystem::remove(database);
    }
    void Open() {
        backend.reset();
        backend = std::make_unique<local_backend::LocalBackend>();
        ASSERT_TRUE(backend->Start(0, database.string()));
    }
    std::string Start() {
        return Msg(
            backend
                ->Handle("/User/Game_Start",
                         ordered_json{{"user_index", std::to_string(user)}, {"byte_index", "0"}}.dump())
                .body);
    }
    std::string Result(int32_t cleared, int32_t kills, int32_t gold, int32_t exp, const std::string& seed,
                       bool hell = false) {
        const ordered_json body = {{"user_index", std::to_string(user)},
                                   {"game_type", hell ? "True" : "False"},
                                   {"chapter", "1"},
                                   {"stage", "1"},
                                   {"clear_stage", std::to_string(cleared)},
                                   {"monster_kill", std::to_string(kills)},
                                   {"result_gold", std::to_string(gold)},
                                   {"result_exp", std::to_string(exp)},
                                   {"result_scroll_hero", "0"},
                                   {"result_scroll_1", "0"},
                                   {"result_scroll_2", "0"},
                                   {"result_item", ""},
                                   {"weapon_type", "1"},
                                   {"random_seed", seed}};
        return Msg(backend->Handle("/User/Game_Result_Renewal", body.dump()).body);
    }
    static std::string Msg(const std::string& body) {
        const auto j = nlohmann::json::parse(body, nullptr, false);
        return j.is_object() && j.contains("msg") ? j["msg"].get<std::string>() : body;
    }
    int64_t Gold() {
        return backend->WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })
            ->record["gold"]
            .get<int64_t>();
    }

    std::filesystem::path database;
    std::unique_ptr<local_backend::LocalBackend> backend;
    int64_t user = 0;
};

TEST_F(RunResultsTest, AResultWithoutAStartIsRefusedAndOneStartTakesOneResult) {
    const int64_t gold = Gold();
    EXPECT_EQ(Result(3, 10, 100, 10, "seedAAAA"), "NO");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Start(), "OK");
    EXPECT_EQ(Result(3, 10, 100, 10, "seedAAAA"), "OK");
    EXPECT_EQ(Result(3, 10, 100, 10, "seedBBBB"), "NO");  // a second result for the same start
    EXPECT_EQ(Gold(), gold + 100);
}

TEST_F(RunResultsTest, ResultIsCreditedOncePerSeedAcrossARestart) {
    const int64_t gold = Gold();
    ASSERT_EQ(Start(), "OK");
    ASSERT_EQ(Result(5, 20, 300, 30, "seedCCCC"), "OK");
    Open();  // the backend restarts on its database
    EXPECT_EQ(Result(5, 20, 300, 30, "seedCCCC"), "OK");
    EXPECT_EQ(Gold(), gold + 300);
    // A start made before the restart is still open for its result.
    ASSERT_EQ(Start(), "OK");
    Open();
    EXPECT_EQ(Result(1, 3, 10, 1, "seedDDDD"), "OK");
    EXPECT_EQ(Gold(), gold + 310);
}

TEST_F(RunResultsTest, AResultEarnsTenSpecialTokensOnceAndNoneWhileTheEventIsOff) {
    const std::string today = local_backend::LocalBackend::ServerZoneNow().substr(0, 10);
    const auto tokens = [&] {
        return backend->WithStore(
            [&](local_backend::BackendStore& s) { return s.SpecialEventVisit(user, 1, today)->token; });
    };
    ASSERT_EQ(Start(), "OK");
    ASSERT_EQ(Result(3, 10, 100, 10, "seedTOK1"), "OK");
    EXPECT_EQ(tokens(), 10);
    EXPECT_EQ(Result(3, 10, 100, 10, "seedTOK1"), "OK");  // sent again: its first reply, nothing more
    EXPECT_EQ(tokens(), 10);
    backend->configuration().serverFlags |= 1 << 26;
    ASSERT_EQ(Start(), "OK");
    ASSERT_EQ(Result(3, 10, 100, 10, "seedTOK2"), "OK");
    EXPECT_EQ(tokens(), 10);
}

struct EarningCase {
    int32_t cleared;
    int32_t kills;
    int32_t gold;
    int32_t exp;
    bool hell;
    const char* answer;
};

TEST_F(RunResultsTest, GoldAndExperienceAreBoundedByWhatTheRunCouldEarn) {
    // Chapter 1 stage 1: 8 gold and 4 experience per enemy, 400 and 150 per boss; each kill drops up to
    // five balls of one more, times three for the run's bonuses, twice in hell.
    backend->configuration().stageEarnings[0] = {8, 4, 400, 150};
    const EarningCase cases[] = {
        {3, 10, 1350, 750, false, "OK"},  // 15 x 9 x 10, 15 x 5 x 10
        {3, 10, 1351, 10, false, "NO"},  {3, 10, 10, 751, false, "NO"},
        {3, 10, 2700, 1500, true, "OK"}, {10, 10, 1350 + 15 * 401, 10, false, "OK"},  // a boss room cleared
        {3, 0, 1, 0, false, "NO"},                                                    // gold without a kill
        {21, 10, 10, 10, false, "NO"},  // more rooms than a chapter run has
        {0, 101, 10, 10, false, "NO"},  // more enemies than one room holds
    };
    int32_t n = 0;
    for (const EarningCase& c : cases) {
        ASSERT_EQ(Start(), "OK");
        const int64_t gold = Gold();
        const std::string answer =
            Result(c.cleared, c.kills, c.gold, c.exp, "seed" + std::to_string(n++), c.hell);
        EXPECT_EQ(answer, c.answer) << c.cleared << " " << c.kills << " " << c.gold << " " << c.exp;
        EXPECT_EQ(Gold(), std::string(c.answer) == "OK" ? gold + c.gold : gold);
        if (std::string(c.answer) == "NO") {
            // The start stays open: the refused result changed nothing.
            EXPECT_EQ(Result(0, 0, 0, 0, "seedZ" + std::to_string(n)), "OK");
        }
        auto record =
            backend->WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })->record;
        record["energy"] = 20;
        backend->WithStore([&](local_backend::BackendStore& s) { return s.SetRecord(user, record); });
    }
}

}  // namespace
