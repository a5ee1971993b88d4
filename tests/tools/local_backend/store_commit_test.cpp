// The local backend's store commits each request before answering it: another reader of the file sees
// every answered change while the server still runs, and the store's multi-step changes (a login's
// session, a run's result) stand or fall inside the request's one transaction.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class StoreCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("store_commit_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        Remove();
        backend = std::make_unique<local_backend::LocalBackend>();
        ASSERT_TRUE(backend->Start(0, database.string()));
        ASSERT_EQ(backend->WithStore([&](local_backend::BackendStore& store) {
            return store.AddUser("Reader", "device-1", "uid", "Korean", "A", &user);
        }),
                  local_backend::AddUserResult::Ok);
    }
    void TearDown() override {
        backend.reset();
        Remove();
    }
    void Remove() { test_support::RemoveDatabase(database); }

    // A value read through a connection of its own, as another program reading the file would.
    std::string ReadElsewhere(const char* sql) {
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open_v2(database.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
                sqlite3_bind_int64(stmt, 1, user);
                if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                sqlite3_finalize(stmt);
            }
        }
        sqlite3_close(db);
        return value;
    }
    int64_t GoldElsewhere() {
        const std::string record = ReadElsewhere("SELECT record FROM accounts WHERE user_index = ?1");
        const auto j = nlohmann::json::parse(record, nullptr, false);
        return j.is_object() ? j.value("gold", int64_t{-1}) : -1;
    }
    std::string Post(const std::string& path, ordered_json body) {
        body["user_index"] = std::to_string(user);
        return backend->Handle(path, body.dump()).body;
    }

    std::filesystem::path database;
    std::unique_ptr<local_backend::LocalBackend> backend;
    int64_t user = 0;
};

TEST_F(StoreCommitTest, EveryAnsweredChangeIsInTheFileWhileTheServerRuns) {
    const int64_t gold = GoldElsewhere();
    ASSERT_GE(gold, 0);
    ASSERT_EQ(Post("/User/Buy_Gold", {{"byte_index", "0"}}), "\"OK\"");
    const int64_t bought = GoldElsewhere();
    EXPECT_GT(bought, gold);
    // A run: its start and its result, each answered, each already in the file.
    ASSERT_NE(Post("/User/Game_Start", {{"byte_index", "0"}}).find("\"OK\""), std::string::npos);
    EXPECT_EQ(ReadElsewhere("SELECT COUNT(*) FROM run_starts WHERE user_index = ?1 AND finished = 0"), "1");
    const ordered_json result = {{"game_type", "False"},
                                 {"chapter", "1"},
                                 {"stage", "1"},
                                 {"clear_stage", "3"},
                                 {"monster_kill", "10"},
                                 {"result_gold", "100"},
                                 {"result_exp", "10"},
                                 {"result_scroll_hero", "0"},
                                 {"result_scroll_1", "0"},
                                 {"result_scroll_2", "0"},
                                 {"result_item", ""},
                                 {"weapon_type", "1"},
                                 {"random_seed", "seedFILE"}};
    ASSERT_NE(Post("/User/Game_Result_Renewal", result).find("\"OK\""), std::string::npos);
    EXPECT_EQ(GoldElsewhere(), bought + 100);
    EXPECT_EQ(ReadElsewhere("SELECT COUNT(*) FROM run_starts WHERE user_index = ?1 AND finished = 0"), "0");
    EXPECT_EQ(ReadElsewhere("SELECT COUNT(*) FROM run_results WHERE user_index = ?1"), "1");
    // The same result again inside its own request: the first reply, nothing credited twice.
    ASSERT_NE(Post("/User/Game_Result_Renewal", result).find("\"OK\""), std::string::npos);
    EXPECT_EQ(GoldElsewhere(), bought + 100);
}

TEST_F(StoreCommitTest, ARefusedStepInsideARequestChangesNothingAndLaterRequestsStillCommit) {
    // Accepting a request nobody sent fails whole inside the request's transaction.
    int64_t other = 0;
    ASSERT_EQ(backend->WithStore([&](local_backend::BackendStore& store) {
        return store.AddUser("Other", "device-2", "uid", "Korean", "A", &other);
    }),
              local_backend::AddUserResult::Ok);
    EXPECT_FALSE(backend->WithStore([&](local_backend::BackendStore& store) {
        if (!store.BeginRequest()) return true;
        const bool accepted = store.AcceptFriendRequest(other, user);
        return !store.CommitRequest() || accepted;
    }));
    EXPECT_EQ(ReadElsewhere("SELECT COUNT(*) FROM friend_links WHERE user_index = ?1 OR other_index = ?1"),
              "0");
    const int64_t gold = GoldElsewhere();
    ASSERT_EQ(Post("/User/Buy_Gold", {{"byte_index", "0"}}), "\"OK\"");
    EXPECT_GT(GoldElsewhere(), gold);
}

}  // namespace
