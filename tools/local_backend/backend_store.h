#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace local_backend {

// One account as the store keeps it. `record` holds the account's members as the login reply carries
// them (currencies, progress, items, heroes), without the ones the server fills in at each login.
struct Account {
    int64_t userIndex = 0;
    std::string devicenumber;
    std::string nickname;
    bool banned = false;
    std::string lastLogin;  // "yyyy-MM-dd HH:mm:ss" in the server zone, empty before the first login
    nlohmann::ordered_json record;
};

enum class AddUserResult : int32_t { Ok = 0, NicknameTaken = 1, DeviceTaken = 2 };
enum class CouponResult : int32_t { Ok = 0, Unknown = 1, AlreadyUsed = 2, NoAccount = 3 };

// Accounts, their records and coupons in one SQLite file (or ":memory:"). Every statement binds its
// values as parameters; nothing from a request is ever spliced into SQL text. Not thread-safe: the
// server serialises calls.
class BackendStore {
public:
    BackendStore();
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // Opens or creates the file and its tables; false with `error` set on failure.
    bool Open(const std::string& path, std::string* error);

    AddUserResult AddUser(const std::string& nickname, const std::string& devicenumber,
                          const std::string& accessdevicenumber, const std::string& country,
                          const std::string& ostype, int64_t* userIndex = nullptr);
    std::optional<Account> FindByDevice(const std::string& devicenumber);
    std::optional<Account> FindByIndex(int64_t userIndex);
    bool NicknameExists(const std::string& nickname);
    bool SetNickname(int64_t userIndex, const std::string& nickname);
    bool SetRecord(int64_t userIndex, const nlohmann::ordered_json& record);
    bool SetLastLogin(int64_t userIndex, const std::string& when);
    bool SetBanned(int64_t userIndex, bool banned);
    bool DeleteAccount(int64_t userIndex);
    // Moves the account key of `userIndex` to `devicenumber`.
    bool SetDevice(int64_t userIndex, const std::string& devicenumber);

    bool AddCoupon(const std::string& couponId, int32_t couponType);
    CouponResult UseCoupon(int64_t userIndex, const std::string& couponId, int32_t* couponType);

    // The record a new account starts with.
    static nlohmann::ordered_json NewRecord();

private:
    struct Statement;
    bool Exec(const char* sql, std::string* error);
    std::optional<Account> FindWhere(const char* sql, const std::function<void(Statement&)>& bind);

    sqlite3* db_ = nullptr;
};

}  // namespace local_backend
