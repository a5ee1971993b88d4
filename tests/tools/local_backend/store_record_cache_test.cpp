// The store's cached records: a record written unchanged leaves the file alone (it needs no writer), a
// record handed out for reading stays whole while a request writes a new one, and an account's row
// changed by another connection to the file is read as it now stands, not as it was cached.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_database.h"
#include "tools/local_backend/backend_store.h"

namespace {

using local_backend::BackendStore;
using nlohmann::ordered_json;

class StoreRecordCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("store_record_cache_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        Remove();
        std::string error;
        ASSERT_TRUE(store.Open(database.string(), &error)) << error;
        ASSERT_EQ(store.AddUser("Keeper", "device-1", "uid", "Korean", "A", &user),
                  local_backend::AddUserResult::Ok);
    }
    void TearDown() override {
        if (other) sqlite3_close(other);
        Remove();
    }
    void Remove() { test_support::RemoveDatabase(database); }
    // Another program's connection to the file.
    sqlite3* Other() {
        if (!other) sqlite3_open(database.string().c_str(), &other);
        return other;
    }
    bool OtherExec(const std::string& sql) {
        return sqlite3_exec(Other(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    int64_t Gold(const std::optional<local_backend::Account>& account) {
        return account ? account->record.value("gold", int64_t{-1}) : -2;
    }

    std::filesystem::path database;
    BackendStore store;
    int64_t user = 0;
    sqlite3* other = nullptr;
};

TEST_F(StoreRecordCacheTest, AnUnchangedRecordIsNotWrittenSoItNeedsNoWriter) {
    ASSERT_TRUE(store.BeginRequest({user}));
    const std::optional<local_backend::Account> account = store.FindByIndex(user);
    ASSERT_TRUE(account);
    // Another program holds the file's one writer place: only a request that writes would wait for it.
    ASSERT_TRUE(OtherExec("BEGIN IMMEDIATE"));
    EXPECT_TRUE(store.SetRecord(user, account->record));
    EXPECT_TRUE(store.CommitRequest());
    ASSERT_TRUE(OtherExec("COMMIT"));

    // A changed record is written and read back, in the request and after it.
    ASSERT_TRUE(store.BeginRequest({user}));
    ordered_json changed = store.FindByIndex(user)->record;
    changed["gold"] = 4321;
    ASSERT_TRUE(store.SetRecord(user, std::move(changed)));
    EXPECT_EQ(Gold(store.FindByIndex(user)), 4321);
    EXPECT_EQ(Gold(store.FindByDevice("device-1")), 4321);
    ASSERT_TRUE(store.CommitRequest());
    EXPECT_EQ(Gold(store.FindByIndex(user)), 4321);
}

TEST_F(StoreRecordCacheTest, AViewKeepsItsRecordWhileANewOneIsWrittenAndARollbackRestoresTheStoredOne) {
    ASSERT_TRUE(store.BeginRequest({user}));
    const int64_t before = Gold(store.FindByIndex(user));
    const std::shared_ptr<const local_backend::Account> view = store.ViewByIndex(user);
    ASSERT_TRUE(view);
    ordered_json changed = view->record;
    changed["gold"] = before + 100;
    ASSERT_TRUE(store.SetRecord(user, std::move(changed)));
    EXPECT_EQ(view->record.value("gold", int64_t{-1}), before);
    EXPECT_EQ(Gold(store.FindByIndex(user)), before + 100);
    store.RollbackRequest();

    EXPECT_EQ(Gold(store.FindByIndex(user)), before);
    EXPECT_EQ(Gold(store.FindByDevice("device-1")), before);
    EXPECT_FALSE(store.ViewByIndex(user + 1000));
}

TEST_F(StoreRecordCacheTest, ARowChangedByAnotherConnectionIsReadAsItNowStands) {
    ASSERT_TRUE(store.FindByIndex(user));  // cached
    ordered_json record = store.FindByIndex(user)->record;
    record["gold"] = 777;
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Other(), "UPDATE accounts SET record = ?1 WHERE user_index = ?2", -1,
                                 &update, nullptr),
              SQLITE_OK);
    const std::string text = record.dump();
    sqlite3_bind_text(update, 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, user);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);

    // Inside a request for the account the device look-up reads the row; outside one the file's change is
    // seen before the cache is used.
    ASSERT_TRUE(store.BeginRequest({user}));
    EXPECT_EQ(Gold(store.FindByDevice("device-1")), 777);
    EXPECT_EQ(Gold(store.FindByIndex(user)), 777);
    ASSERT_TRUE(store.CommitRequest());
    EXPECT_EQ(Gold(store.FindByIndex(user)), 777);
}

}  // namespace
