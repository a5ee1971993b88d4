#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

// A mail waiting in an account's mailbox.
struct Mail {
    int64_t mailIndex = 0;
    std::string title;
    std::string text;
    int32_t rewardType1 = 0;
    int32_t reward1 = 0;
    int32_t rewardType2 = 0;
    int32_t reward2 = 0;
    std::string endDate;  // "yyyy-MM-dd HH:mm:ss" in the server zone; the mail is gone after it
};

// A mail as the store keeps it, with its claim state.
struct StoredMail {
    Mail mail;
    bool received = false;
};

// When an account last took each advertisement box of the shop (server zone).
struct AdsTimes {
    std::string gold = "2000-01-01 00:00:00";
    std::string ruby = "2000-01-01 00:00:00";
    std::string hero = "2000-01-01 00:00:00";
};

// An account's season pass in one season. The claimed rows are bit lists (bit k: level index k);
// dailyFlags holds, from bit 0, the daily special and premium rubies and the adventure, tower and raid
// uses of today.
struct SeasonPassState {
    int32_t level = 1;
    int32_t exp = 0;
    int64_t normal = 0;
    int64_t special = 0;
    int64_t premium = 0;
    int32_t dailyFlags = 0;
};

// An account's special event in one season.
struct SpecialEventState {
    int32_t token = 0;
    int32_t tokenToday = 0;
    int32_t loginCount = 0;
    int32_t loginClear = 0;
    int64_t shopFlags = 0;
};

enum class AddUserResult : int32_t { Ok = 0, NicknameTaken = 1, DeviceTaken = 2 };
enum class CouponResult : int32_t { Ok = 0, Unknown = 1, AlreadyUsed = 2, NoAccount = 3 };

// Accounts, their records and coupons in one SQLite file (or ":memory:"). Every statement binds its
// values as parameters; nothing from a request is ever spliced into SQL text.
//
// Requests run side by side on the server's threads, each inside its own request (BeginRequest to
// CommitRequest on one thread). The server holds, for every request, the accounts it acts for (or every
// account), so that no two requests in flight touch one account; the store then lets them overlap:
// - a request reads through a read-only connection of its own (a snapshot of what was committed) until
//   it first changes something; from its first change to its commit it is the one writer of the file and
//   reads and writes through the main connection, so its changes still commit together or not at all;
// - it reads the records of the accounts it holds from the shared cache without waiting for the writer,
//   since nobody else may change them meanwhile.
// Calls outside a request (tests seeding state while no request runs) use the main connection directly,
// each change committed on its own.
class BackendStore {
public:
    // A request in flight (BeginRequest to CommitRequest) on the thread that handles it.
    struct Request;
    BackendStore();
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // Opens or creates the file and its tables; false with `error` set on failure.
    bool Open(const std::string& path, std::string* error);

    // One request's changes as one transaction: everything changed between BeginRequest and
    // CommitRequest is committed together, in one write of the log, or not at all (RollbackRequest, or a
    // failed commit, which rolls back). The store's own steps of several changes nest inside as savepoints.
    // Outside a request each change commits on its own.
    // BeginRequest() is a request for every account: it takes the writer's place at once.
    // BeginRequest(accounts) is a request that the server lets act for those accounts only (their records
    // are read from the cache; others are read from the file's last commit).
    bool BeginRequest();
    bool BeginRequest(std::vector<int64_t> accounts);
    bool CommitRequest();
    void RollbackRequest();

    AddUserResult AddUser(const std::string& nickname, const std::string& devicenumber,
                          const std::string& accessdevicenumber, const std::string& country,
                          const std::string& ostype, int64_t* userIndex = nullptr);
    std::optional<Account> FindByDevice(const std::string& devicenumber);
    // The account a device key names, read from the file's last commit on a connection of its own (the
    // server looks it up before it holds the account); nullopt when there is none or the database is in
    // memory (then it cannot be read beside a request).
    std::optional<int64_t> CommittedAccountOfDevice(const std::string& devicenumber);
    std::optional<Account> FindByIndex(int64_t userIndex);
    // The account as the store holds it, shared rather than copied, for a caller that only reads it; null
    // for an unknown account. Read it before the request changes that account: a change of its record
    // puts a new one in its place, a change of its other members is made in place.
    std::shared_ptr<const Account> ViewByIndex(int64_t userIndex);
    bool NicknameExists(const std::string& nickname);
    bool SetNickname(int64_t userIndex, const std::string& nickname);
    // A record that serialises as the stored one is left as it is (nothing is written); the moving form
    // keeps the given record as the cached one instead of copying it.
    bool SetRecord(int64_t userIndex, const nlohmann::ordered_json& record);
    bool SetRecord(int64_t userIndex, nlohmann::ordered_json&& record);
    bool SetLastLogin(int64_t userIndex, const std::string& when);
    bool SetBanned(int64_t userIndex, bool banned);
    bool DeleteAccount(int64_t userIndex);
    // Moves the account key of `userIndex` to `devicenumber`.
    bool SetDevice(int64_t userIndex, const std::string& devicenumber);
    // The device's unique identifier the account was signed up from; nullopt for an unknown account.
    std::optional<std::string> AccessDevice(int64_t userIndex);

    bool AddCoupon(const std::string& couponId, int32_t couponType);
    CouponResult UseCoupon(int64_t userIndex, const std::string& couponId, int32_t* couponType);

    // Mails: added for an account; the ones not yet received whose end lies after `now`, oldest first.
    bool AddMail(int64_t userIndex, const Mail& mail, int64_t* mailIndex = nullptr);
    std::vector<Mail> OpenMails(int64_t userIndex, const std::string& now);

    // The advertisement times (long past for an account that never took one).
    AdsTimes AdsTimesOf(int64_t userIndex);
    bool SetAdsTimes(int64_t userIndex, const AdsTimes& times);

    // The season pass of a season, created at level 1 on first ask; nullopt when the store fails.
    std::optional<SeasonPassState> SeasonPassOf(int64_t userIndex, int32_t season);
    bool SetSeasonPass(int64_t userIndex, int32_t season, const SeasonPassState& state);

    // The special event of a season as of `today` ("yyyy-MM-dd"): the first visit of a day counts one
    // more login day (at most 7) and starts today's tokens at 0. Nullopt when the store fails.
    std::optional<SpecialEventState> SpecialEventVisit(int64_t userIndex, int32_t season,
                                                       const std::string& today);
    // Stores the special event of a season (tokens, claimed days, shop flags) as the event's requests
    // left it.
    bool SetSpecialEvent(int64_t userIndex, int32_t season, const SpecialEventState& state);

    // Runs: a start is recorded when its energy is taken; a result finishes the oldest open start of the
    // account in one transaction with the record it credits and the reply it got, keyed by the run's seed,
    // so that a result sent again (its reply was lost, or the client resends it after a restart) gets the
    // first reply and credits nothing more.
    bool AddRunStart(int64_t userIndex, int32_t gameType, const std::string& when);
    std::optional<int64_t> OpenRunStart(int64_t userIndex, int32_t gameType);
    std::optional<std::string> RunResultReply(int64_t userIndex, const std::string& randomSeed);
    bool FinishRun(int64_t userIndex, int64_t startIndex, const std::string& randomSeed,
                   const std::string& reply, nlohmann::ordered_json record);

    // Sessions: the digest of the credential a sign-in gave an installation, mapped to its account. A new
    // session of an account replaces its older ones (the installation that signed in last acts for it),
    // in one transaction. The account a credential digest signs in, absent for an unknown one.
    bool OpenSession(int64_t userIndex, const std::string& tokenDigest, const std::string& when);
    std::optional<int64_t> SessionAccount(const std::string& tokenDigest);
    // Signs the account out of every installation.
    bool CloseSessions(int64_t userIndex);

    // The record a new account starts with.
    static nlohmann::ordered_json NewRecord();

    // ---- PvP season ----
    // The PvP points of an account without any: every account starts the season with them.
    static constexpr int64_t kPvpStartPoints = 1000;
    // 1 + the number of other accounts with more PvP points than `point`; nullopt when the store fails.
    std::optional<int64_t> PvpRank(int64_t userIndex, int64_t point);
    // The other account, not banned, nearest in PvP points to `point` (the lower index on a tie); nullopt
    // when there is none.
    std::optional<Account> PvpOpponent(int64_t userIndex, int64_t point);
    // 1 + the number of other accounts whose best run of tower `type` (1 to 3) is better: a higher
    // floor, or the same floor in less time. Accounts that never finished that tower do not count.
    std::optional<int64_t> TowerRank(int64_t userIndex, int32_t type, int64_t floor, int64_t seconds);

    // ---- mail claims ----
    // One mail of an account, claimed or not; nullopt when the account has no such mail.
    std::optional<StoredMail> FindMail(int64_t userIndex, int64_t mailIndex);
    // Marks a mail of the account claimed; false when it was not an unclaimed mail of the account.
    bool SetMailReceived(int64_t userIndex, int64_t mailIndex);

private:
    struct Statement;
    bool Exec(const char* sql, std::string* error);
    bool ExecOnMain(const char* sql, std::string* error);
    // A step of several changes that stands or falls whole, inside a request's transaction or on its own.
    bool BeginSteps();
    bool EndSteps(bool ok);
    // Runs `sql`, an UPDATE of one column of one account (?1 the value, ?2 the account): true when that
    // account was changed.
    template <typename Value>
    bool UpdateAccount(const char* sql, const Value& value, int64_t userIndex);
    std::optional<Account> FindWhere(const char* sql, const std::function<void(Statement&)>& bind);
    // The account a query of `sql` finds, from the cache when the calling thread holds a cached one (its
    // record is then not parsed again), else parsed from its row and remembered.
    struct Cached;
    std::shared_ptr<const Cached> FindShared(const char* sql, const std::function<void(Statement&)>& bind);
    std::shared_ptr<const Cached> CachedAccount(int64_t userIndex);
    // Stores `record` as the account's record; `movable` (the same record, or null) is moved into the
    // cache rather than copied.
    bool StoreRecord(int64_t userIndex, const nlohmann::ordered_json& record,
                     nlohmann::ordered_json* movable);

    sqlite3* db_ = nullptr;
    struct StatementCache;
    std::unique_ptr<StatementCache> statements_;
    std::string path_;
    // Whether requests may read through connections of their own: not for a database in memory, which
    // a second connection would not see.
    bool separateReaders_ = false;

    struct Reader;
    Request* CurrentRequest() const;
    // The connection (and its statements) a statement of `sql` runs on for the calling thread; null when
    // the request could not become the writer.
    sqlite3* ConnectionFor(const char* sql, StatementCache** statements);
    // Makes the thread's request the writer: waits for the writer's place, begins its transaction.
    bool BecomeWriter(Request& request);
    Reader* TakeReader();
    void GiveBackReader(Request& request);
    void EndRequest(Request& request);
    // Whether the calling thread may read and keep `userIndex`'s cached record.
    bool MayCache(int64_t userIndex) const;
    std::mutex writer_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Reader>> idleReaders_;
    std::mutex cacheMutex_;
    void ForgetAccounts();

    // The accounts read or written lately, as the file holds them: through this connection an account
    // changes only by the calls below, which keep this in step; a rollback forgets them all, and so does a
    // commit by another connection to the file (a second server on it), which the file's data version tells.
    // Reading an account parsed its whole record, twice in most requests. Each entry keeps the record's
    // stored text beside it, so that a write of a record that did not change is skipped. An entry is
    // shared: a reader copies (or views) it outside the cache's lock, and a new record replaces the entry
    // rather than being copied into it.
    std::unordered_map<int64_t, std::shared_ptr<Cached>> accounts_;
    int64_t dataVersion_ = -1;
    std::shared_ptr<const Cached> Remember(Account account, std::string recordText);
    void ForgetIfChangedElsewhere();

public:
    // ---- rankings, raid and friends (local_backend_social.cpp) ----
    // The accounts of one page of a board, best first: the tower of `type` (1 to 3) by best floor, then
    // the shorter time; the raid of `type` (1 or 2) by best raid points; the PvP season by points (the
    // start points for an account without any). Ties go to the lower account index. Only accounts with a
    // stored result of that board are on the tower and raid boards; every account is on the PvP board.
    std::vector<Account> TowerPage(int32_t type, int64_t offset, int64_t count);
    std::vector<Account> RaidPage(int32_t type, int64_t offset, int64_t count);
    std::vector<Account> PvpPage(int64_t offset, int64_t count);
    // The place of an account on raid board `type` with `point`: 1 + the other accounts ranked above it
    // (more points, or as many and a lower index). Nullopt when the store fails.
    std::optional<int64_t> RaidRank(int64_t userIndex, int32_t type, int64_t point);
    std::optional<Account> FindByNickname(const std::string& nickname);

    // How two accounts stand: friends, a request sent from the first to the second, one received from it.
    enum class FriendState : int32_t { None = 0, Friends = 1, Sent = 2, Received = 3 };
    std::optional<FriendState> FriendStateOf(int64_t userIndex, int64_t otherIndex);
    // The accounts of a friend list of `userIndex` (1 friends, 2 requests received, 3 requests sent),
    // oldest link first, and how many there are.
    std::vector<Account> FriendAccounts(int64_t userIndex, int32_t list);
    std::optional<int64_t> FriendCount(int64_t userIndex, int32_t list);
    bool AddFriendRequest(int64_t fromIndex, int64_t toIndex);
    // Removes the request from `fromIndex` to `toIndex`; false when there was none.
    bool RemoveFriendRequest(int64_t fromIndex, int64_t toIndex);
    // Turns the request from `fromIndex` to `toIndex` into a friendship both ways, in one transaction;
    // false (and nothing changed) when there was no such request.
    bool AcceptFriendRequest(int64_t fromIndex, int64_t toIndex);
    // Ends a friendship both ways; false when the two were not friends.
    bool RemoveFriends(int64_t userIndex, int64_t otherIndex);

private:
    bool FriendTable();
    std::vector<Account> FindAllWhere(const char* sql, const std::function<void(Statement&)>& bind);
};

}  // namespace local_backend
