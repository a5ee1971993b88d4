// The local backend answers requests of different accounts side by side: each account's requests still
// see one another's changes whole (none lost, none doubled), requests between two accounts hold both,
// sign-ins that may touch any account wait for the others, and the file holds exactly what was answered.
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_database.h"
#include "tools/local_backend/account_locks.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class ParallelRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("parallel_requests_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        Remove();
        backend = std::make_unique<local_backend::LocalBackend>();
        ASSERT_TRUE(backend->Start(0, database.string()));
    }
    void TearDown() override {
        backend.reset();
        Remove();
    }
    void Remove() { test_support::RemoveDatabase(database); }

    // Signs up `count` accounts with rubies for every purchase; their indexes.
    std::vector<int64_t> SignUp(int count) {
        std::vector<int64_t> users;
        for (int i = 0; i < count; ++i) {
            const std::string device = "device-" + std::to_string(i);
            const std::string reply = backend
                                          ->Handle("/User/Add_User_Renewal",
                                                   ordered_json{{"nickname", "Player" + std::to_string(i)},
                                                                {"devicenumber", device},
                                                                {"accessdevicenumber", "uid"},
                                                                {"country", "English"},
                                                                {"ostype", "A"}}
                                                       .dump())
                                          .body;
            EXPECT_EQ(reply, "\"OK\"");
            backend->WithStore([&](local_backend::BackendStore& store) {
                auto account = store.FindByDevice(device);
                if (!account) return false;
                users.push_back(account->userIndex);
                account->record["ruby"] = 1'000'000;
                return store.SetRecord(account->userIndex, account->record);
            });
        }
        return users;
    }
    std::string Post(const char* path, ordered_json body) { return backend->Handle(path, body.dump()).body; }

    // A member of an account's record as the file holds it, read through a connection of its own.
    int64_t StoredElsewhere(int64_t user, const char* key) {
        sqlite3* db = nullptr;
        int64_t value = -1;
        if (sqlite3_open_v2(database.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT record FROM accounts WHERE user_index = ?1", -1, &stmt,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_int64(stmt, 1, user);
                if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
                    const auto record = nlohmann::json::parse(
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), nullptr, false);
                    if (record.is_object()) value = record.value(key, int64_t{-1});
                }
                sqlite3_finalize(stmt);
            }
        }
        sqlite3_close(db);
        return value;
    }

    std::filesystem::path database;
    std::unique_ptr<local_backend::LocalBackend> backend;
};

TEST_F(ParallelRequestsTest, PurchasesOfManyAccountsAtOnceAreEachCountedOnce) {
    struct Case {
        int accounts;
        int threadsPerAccount;
        int purchasesPerThread;
    };
    // One thread per account, and several threads of one account racing each other, with sign-ins of the
    // same accounts (which hold every account) among them.
    for (const Case c : {Case{8, 1, 12}, Case{3, 4, 6}}) {
        TearDown();
        SetUp();
        const std::vector<int64_t> users = SignUp(c.accounts);
        // What one purchase pays and costs, from a first purchase of each account.
        std::vector<int64_t> gold, ruby;
        for (const int64_t user : users) {
            const int64_t goldBefore = StoredElsewhere(user, "gold");
            const int64_t rubyBefore = StoredElsewhere(user, "ruby");
            ASSERT_EQ(Post("/User/Buy_Gold", {{"user_index", std::to_string(user)}, {"byte_index", "0"}}),
                      "\"OK\"");
            gold.push_back(StoredElsewhere(user, "gold"));
            ruby.push_back(StoredElsewhere(user, "ruby"));
            ASSERT_GT(gold.back(), goldBefore);
            ASSERT_LT(ruby.back(), rubyBefore);
            gold.back() += (gold.back() - goldBefore) * c.threadsPerAccount * c.purchasesPerThread;
            ruby.back() -= (rubyBefore - ruby.back()) * c.threadsPerAccount * c.purchasesPerThread;
        }
        std::vector<std::thread> threads;
        std::vector<int> failures(users.size() * static_cast<size_t>(c.threadsPerAccount), 0);
        for (size_t a = 0; a < users.size(); ++a) {
            for (int t = 0; t < c.threadsPerAccount; ++t) {
                int& failed = failures[a * static_cast<size_t>(c.threadsPerAccount) + static_cast<size_t>(t)];
                threads.emplace_back([&, a, t] {
                    const std::string user = std::to_string(users[a]);
                    for (int n = 0; n < c.purchasesPerThread; ++n) {
                        if (Post("/User/Buy_Gold", {{"user_index", user}, {"byte_index", "0"}}) != "\"OK\"")
                            ++failed;
                        if (t == 0 && n % 4 == 0) {
                            const auto login =
                                nlohmann::json::parse(Post("/User/Login_Renewal",
                                                           {{"devicenumber", "device-" + std::to_string(a)}}),
                                                      nullptr, false);
                            if (!login.is_object() || login.value("msg", "") != "OK") ++failed;
                        }
                    }
                });
            }
        }
        for (std::thread& thread : threads) thread.join();
        for (size_t a = 0; a < users.size(); ++a) {
            SCOPED_TRACE("account " + std::to_string(a));
            EXPECT_EQ(StoredElsewhere(users[a], "gold"), gold[a]);
            EXPECT_EQ(StoredElsewhere(users[a], "ruby"), ruby[a]);
        }
        for (const int failed : failures) EXPECT_EQ(failed, 0);
    }
}

TEST_F(ParallelRequestsTest, FriendRequestsAtOnceKeepBothAccountsLimitsAndCrossRequestsMeetOnce) {
    const int64_t limit = local_backend::LocalBackend::kMaxFriends;
    const std::vector<int64_t> users = SignUp(static_cast<int>(limit) + 11);
    const int64_t target = users.front();
    const auto ask = [&](int64_t from, int64_t to) {
        return Post(
            "/User/Change_Friend_Status",
            {{"user_index", std::to_string(from)}, {"int_index", std::to_string(to)}, {"byte_index", "1"}});
    };
    // Everyone else asks the one account at once; and pairs of the askers ask each other at once.
    std::vector<std::string> toTarget(users.size());
    std::vector<std::string> crossed(users.size());
    std::vector<std::thread> threads;
    for (size_t i = 1; i < users.size(); ++i) {
        threads.emplace_back([&, i] {
            toTarget[i] = ask(users[i], target);
            const size_t partner = i % 2 == 1 ? i + 1 : i - 1;
            if (partner < users.size()) crossed[i] = ask(users[i], users[partner]);
        });
    }
    for (std::thread& thread : threads) thread.join();
    int64_t accepted = 0, full = 0;
    for (size_t i = 1; i < users.size(); ++i) {
        accepted += toTarget[i] == "\"OK\"";
        full += toTarget[i] == "\"FULL2\"";
    }
    EXPECT_EQ(accepted, limit);
    EXPECT_EQ(full, static_cast<int64_t>(users.size()) - 1 - limit);
    // Of two accounts asking each other at once, one request is made and the other finds it.
    for (size_t i = 1; i + 1 < users.size(); i += 2) {
        SCOPED_TRACE("pair " + std::to_string(i));
        const bool firstMade = crossed[i] == "\"OK\"" && crossed[i + 1] == "\"OTHER\"";
        const bool secondMade = crossed[i] == "\"OTHER\"" && crossed[i + 1] == "\"OK\"";
        EXPECT_TRUE(firstMade || secondMade) << crossed[i] << " / " << crossed[i + 1];
    }
}

TEST(AccountLocksTest, AnotherAccountGoesOnWhileOneIsHeldAndEveryAccountWaitsForBoth) {
    local_backend::AccountLocks locks;
    local_backend::AccountLocks::Hold first = locks.Accounts({1});
    // A request of another account gets its turn while the first is held (a wait here would hang).
    auto other = std::async(std::launch::async, [&] { return locks.Accounts({2, 3, 2}).accounts(); });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(other.get(), (std::vector<int64_t>{2, 3}));
    // A request for every account waits for the one still held, then has them all.
    std::atomic<bool> everyHeld{false};
    auto every = std::async(std::launch::async, [&] {
        local_backend::AccountLocks::Hold all = locks.Every();
        everyHeld = true;
        return all.every();
    });
    EXPECT_EQ(every.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_FALSE(everyHeld.load());
    first.Release();
    ASSERT_EQ(every.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(every.get());
}

}  // namespace
