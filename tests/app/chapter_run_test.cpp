// Whole chapter stage runs, headless: started in the "Stage" scene with a fresh run, the scripted player
// of content/data/scripts/chapter1_run.txt fights through the twenty rooms to the boss and the result.
// Chapter 1 is played twice with one seed, and both runs log the same; chapter 2 once; chapter 3 twice.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/app/chapter_run.h"
#include "tools/local_backend/local_backend.h"

namespace {

TEST(Chapter1Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    const RunOutcome first = RunChapter(0, 7);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    const RunOutcome second = RunChapter(0, 7);
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.log, RecordedLog("chapter1_seed7.log"));
}

// The backend, which bounds a result by what the stage's rooms and drops could give, takes the result
// of a whole played run: its kills, gold, experience, scrolls and found items.
TEST(Chapter1Run, TheBackendTakesTheResultOfAWholeRun) {
    const RunOutcome run = RunChapter(0, 7);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    ASSERT_TRUE(run.ended);
    local_backend::LocalBackend backend;
    ASSERT_TRUE(backend.Start(0, ":memory:"));
    std::string error;
    ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error)) << error;
    int64_t user = 0;
    ASSERT_EQ(backend.WithStore([&](local_backend::BackendStore& store) {
        return store.AddUser("Runner", "device-run", "uid", "Korean", "A", &user);
    }),
              local_backend::AddUserResult::Ok);
    const std::string id = std::to_string(user);
    const auto msg = [](const local_backend::Reply& reply) {
        const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
        return body.is_object() ? body.value("msg", std::string()) : reply.body;
    };
    ASSERT_EQ(msg(backend.Handle("/User/Game_Start",
                                 nlohmann::json{{"user_index", id}, {"byte_index", "0"}}.dump())),
              "OK");
    const auto kind = [&run](int32_t k) { return k >= 0 && k < 9 ? run.goods[static_cast<size_t>(k)] : 0; };
    const nlohmann::json result = {{"user_index", id},
                                   {"game_type", "False"},
                                   {"chapter", "1"},
                                   {"stage", "1"},
                                   {"clear_stage", std::to_string(run.roomsCleared)},
                                   {"monster_kill", std::to_string(run.kills)},
                                   {"result_gold", std::to_string(run.goods[9] * 120 / 100)},
                                   {"result_exp", std::to_string(run.goods[10])},
                                   {"result_scroll_hero", std::to_string(run.goods[0])},
                                   {"result_scroll_1", std::to_string(kind(run.scrollKind1))},
                                   {"result_scroll_2", std::to_string(kind(run.scrollKind2))},
                                   {"result_item", run.items},
                                   {"weapon_type", "2"},
                                   {"random_seed", "wholeRun"}};
    // Taken, and with it the level-up its experience pays for a new account (level 1 takes 100).
    EXPECT_EQ(msg(backend.Handle("/User/Game_Result_Renewal", result.dump())), "LV") << result.dump();
    backend.Stop();
}

}  // namespace

namespace {

TEST(Chapter2Run, ScriptedPlayerReachesTheBossAndTheResult) {
    // A player who has come through chapter 1 has a stronger hero.
    const RunOutcome run = RunChapter(1, 7, 1500, 60000);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_EQ(run.roomsReached, 20);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.log, RecordedLog("chapter2_seed7.log"));
}

}  // namespace

TEST(Chapter3Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 2 has a stronger hero still.
    const RunOutcome first = RunChapter(2, 7, 3000, 120000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(first.log, RecordedLog("chapter3_seed7.log"));
    const RunOutcome second = RunChapter(2, 7, 3000, 120000);
    EXPECT_EQ(first.log, second.log);
}
