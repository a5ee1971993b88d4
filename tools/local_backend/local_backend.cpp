#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/account_locks.h"
#include "tools/local_backend/chapter_result_bounds.h"
#include "tools/local_backend/growing_task_queue.h"
#include "tools/local_backend/platform_proof.h"
#include "tools/local_backend/record_fields.h"
#include "tools/local_backend/session_rules.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace local_backend {

namespace {

using fields::AppendItem;
using fields::IsPlatformAccount;
using fields::kMovedFromKey;
using fields::kPlatformAccountKey;
using fields::kProofEraKey;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

// The answer of every endpoint this stand-in does not serve, and of requests it cannot read.
Reply GenericFailure() {
    return MsgReply("ERROR");
}

// A request member: every value of the client's envelope is a text.
std::optional<std::string> Field(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int64_t> IntField(const json& request, const char* key) {
    const std::optional<std::string> text = Field(request, key);
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// A count a run reports: a number from 0 to the 32-bit maximum.
std::optional<int64_t> CountField(const json& request, const char* key) {
    const std::optional<int64_t> value = IntField(request, key);
    if (!value || *value < 0 || *value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return value;
}

// Threads that answer requests. A keep-alive connection holds its thread while it waits for the next
// request (an idle one gives it back after a second), so a new client finds no thread free while others
// sit idle: the queue starts another thread for it then, up to a bound far above any test's clients, and
// lets the threads beyond the kept ones end after a few idle seconds.
constexpr size_t kKeptRequestThreads = 16;
constexpr size_t kMaxRequestThreads = 512;
constexpr std::chrono::milliseconds kSpareThreadIdleExit{3000};
constexpr time_t kKeepAliveSeconds = 1;

int64_t ClampTo32(int64_t value) {
    return std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

// Adds to a 32-bit member of the record, clamped.
void Add32(ordered_json& record, const char* key, int64_t amount) {
    record[key] = ClampTo32(Stored(record, key) + amount);
}

// The most items one list sent as text may name.
constexpr size_t kMaxListedItems = 100;

// The item indexes of "1,3,5" (empty: none); nullopt when an element is not a positive number or the list
// names more than kMaxListedItems.
std::optional<std::vector<int64_t>> ItemList(const std::string& text) {
    std::vector<int64_t> items;
    if (text.empty()) return items;
    size_t start = 0;
    while (start <= text.size()) {
        if (items.size() >= kMaxListedItems) return std::nullopt;
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part(text.data() + start, comma - start);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value <= 0 ||
            value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        items.push_back(value);
        start = comma + 1;
    }
    return items;
}

// The record's item arrays, each made an array when missing or damaged.
constexpr const char* kItemArrays[] = {"user_item_index", "item_index",    "item_grade",    "item_level",
                                       "item_option_1",   "item_option_2", "item_option_3", "item_bookmark"};

// The scroll members in the order of the client's scroll list.
constexpr const char* kScrollKeys[] = {
    "scroll_hero",      "scroll_sword",       "scroll_bow",     "scroll_magic",    "scroll_armor",
    "scroll_ring",      "scroll_bracelet",    "scroll_earring", "scroll_necklace", "scroll_skill_sword",
    "scroll_skill_bow", "scroll_skill_magic", "scroll_option"};
static_assert(std::size(kScrollKeys) >= chapter_result_bounds::kRunScrollKinds);

// The chapters of a chapter run and the stages of each.
constexpr int64_t kChapters = 8;
constexpr int64_t kStagesPerChapter = 5;

}  // namespace

LocalBackend::LocalBackend() = default;

LocalBackend::~LocalBackend() {
    Stop();
}

std::string LocalBackend::ServerZoneNow(int64_t offsetSeconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = static_cast<std::time_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() + 9 * 3600 +
        offsetSeconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

namespace {

// Seconds since the epoch of a server zone text ("yyyy-MM-dd HH:mm:ss"), read as if it were UTC (both sides
// of a comparison are in the one zone); nothing when it is not such a text.
std::optional<int64_t> ZoneSeconds(const std::string& text) {
    std::tm parts{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &tail) != 6) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    return static_cast<int64_t>(timegm(&parts));
}

std::string ZoneText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

bool LocalBackend::RegenerateEnergy(ordered_json& record, const std::string& now, int32_t fullEnergy,
                                    int32_t energyRegenSeconds) {
    const int64_t energy = Stored(record, "energy");
    if (energy >= fullEnergy || energyRegenSeconds <= 0) return false;
    const std::optional<int64_t> at = ZoneSeconds(now);
    if (!at) return false;
    const auto date = record.find("energy_date");
    const std::optional<int64_t> from =
        date != record.end() && date->is_string() ? ZoneSeconds(date->get<std::string>()) : std::nullopt;
    if (!from) {
        record["energy_date"] = now;
        return true;
    }
    if (*from >= *at) return false;
    const int64_t steps = (*at - *from) / energyRegenSeconds;
    if (steps <= 0) return false;
    const int64_t gained = std::min<int64_t>(steps, fullEnergy - energy);
    record["energy"] = ClampTo32(energy + gained);
    record["energy_date"] = ZoneText(*from + gained * energyRegenSeconds);
    return true;
}

bool LocalBackend::RollEntryDay(ordered_json& record, const std::string& today) {
    const auto day = record.find("entry_day");
    if (day != record.end() && day->is_string() && day->get<std::string>() == today) return false;
    if (day != record.end()) {
        static const char* const kEntryKeys[] = {"event_1", "event_2", "event_3",  "top_1",
                                                 "top_2",   "top_3",   "raid_cnt", "raid_cnt_2"};
        for (const char* key : kEntryKeys) {
            if (record.contains(key)) record[key] = 0;
        }
    }
    record["entry_day"] = today;
    return true;
}

void LocalBackend::BringAccountUpToDate(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return;
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return;
    const std::string now = ServerZoneNow();
    const bool energy =
        RegenerateEnergy(account->record, now, configuration_.fullEnergy, configuration_.energyRegenSeconds);
    // A record without its day yet takes it at the next login.
    const bool entries =
        account->record.contains("entry_day") && RollEntryDay(account->record, now.substr(0, 10));
    if (energy || entries) store_.SetRecord(*user, std::move(account->record));
}

bool LocalBackend::Start(int32_t port, const std::string& databasePath, std::string* error) {
    if (server_) {
        if (error) *error = "already started";
        return false;
    }
    if (!store_.Open(databasePath, error)) return false;
    server_ = std::make_unique<httplib::Server>();
    // Without it a keep-alive client waits for the delayed acknowledgement (about 40 ms) on every reply.
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    // The server library listens with an accept queue of 5, compiled into it: a burst of clients connecting
    // at once overflows it, and each dropped handshake costs its client a second or more. The listening
    // socket is kept here so that its queue can be widened once it is bound (listen again on Linux resizes
    // the queue of a listening socket).
    socket_t listening = INVALID_SOCKET;
    server_->set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    // The server owns the queue it is given and deletes it when it stops.
    server_->new_task_queue = [] {
        return new GrowingTaskQueue(kKeptRequestThreads, kMaxRequestThreads, kSpareThreadIdleExit);
    };
    server_->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        std::string issued;
        const Reply reply = HandleFromClient(request.path, request.body,
                                             request.get_header_value(SessionRules::kHeader), &issued);
        response.status = reply.status;
        if (!issued.empty()) response.set_header(SessionRules::kHeader, issued);
        response.set_content(reply.body, "application/json; charset=utf-8");
    });
    int bound = -1;
    if (port == 0) {
        bound = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound <= 0) {
        if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(port);
        server_.reset();
        return false;
    }
    server_->set_socket_options(httplib::default_socket_options);
    if (listening != INVALID_SOCKET) ::listen(listening, SOMAXCONN);
    port_ = bound;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server whose loop has begun, so return once it has.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void LocalBackend::Stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

std::string LocalBackend::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

namespace {
// The store's changes of one request, committed together once its reply is ready; rolled back when the
// request's handling ends without the commit (a handler that threw).
class RequestTransaction {
public:
    RequestTransaction(BackendStore& store, const AccountLocks::Hold& hold)
        : store_(store), open_(hold.every() ? store.BeginRequest() : store.BeginRequest(hold.accounts())) {}
    ~RequestTransaction() {
        if (open_) store_.RollbackRequest();
    }
    RequestTransaction(const RequestTransaction&) = delete;
    RequestTransaction& operator=(const RequestTransaction&) = delete;
    bool open() const { return open_; }
    bool Commit() {
        open_ = false;
        return store_.CommitRequest();
    }

private:
    BackendStore& store_;
    bool open_;
};

}  // namespace

AccountLocks::Hold LocalBackend::HoldAccountsOf(const std::string& path, const json& request) {
    const Route* route = FindRoute(path);
    const Locks locks = route ? route->locks : Locks::Own;
    // A sign-in by device key acts only for the account the key names (Login): that account is held. Keys
    // move only under requests that hold every account, so the key found again once the account is held
    // names it for the whole request; when it names another by then (moved meanwhile), or none, or the
    // key cannot be looked up beside the requests, the sign-in holds every account.
    if (locks == Locks::Device) {
        const std::optional<std::string> device = Field(request, "devicenumber");
        const std::optional<int64_t> found = device ? store_.CommittedAccountOfDevice(*device) : std::nullopt;
        if (found) {
            AccountLocks::Hold hold = accountLocks_.Accounts({*found});
            if (store_.CommittedAccountOfDevice(*device) == found) return hold;
        }
        return accountLocks_.Every();
    }
    const std::optional<int64_t> user = IntField(request, "user_index");
    if (!user || locks == Locks::Every) return accountLocks_.Every();
    std::vector<int64_t> accounts{*user};
    // Both accounts of a friendship are held, in the order of their indexes (AccountLocks sorts them),
    // so that two such requests between the same two never cross.
    if (locks == Locks::Pair) {
        if (const std::optional<int64_t> other = IntField(request, "int_index")) accounts.push_back(*other);
    }
    return accountLocks_.Accounts(std::move(accounts));
}

Reply LocalBackend::Handle(const std::string& path, const std::string& body) {
    const json request = json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return GenericFailure();
    const AccountLocks::Hold hold = HoldAccountsOf(path, request);
    RequestTransaction transaction(store_, hold);
    if (!transaction.open()) return GenericFailure();
    Reply reply = Dispatch(path, request);
    // A reply tells of changes only once they are committed.
    if (!transaction.Commit()) return GenericFailure();
    return reply;
}

Reply LocalBackend::HandleFromClient(const std::string& path, const std::string& body,
                                     const std::string& credential, std::string* issued) {
    const json request = json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return GenericFailure();
    const AccountLocks::Hold hold = HoldAccountsOf(path, request);
    RequestTransaction transaction(store_, hold);
    if (!transaction.open()) return GenericFailure();
    std::string token;
    Reply reply = AnswerClient(path, request, credential, &token);
    if (!transaction.Commit()) return GenericFailure();
    if (issued) *issued = std::move(token);
    return reply;
}

LocalBackend::RunState& LocalBackend::RunOf(int64_t userIndex) {
    // The map is shared by every account's requests; an entry only by its own account's, which the
    // account's hold keeps one at a time.
    std::lock_guard<std::mutex> lock(mutex_);
    return runs_[userIndex];
}

Reply LocalBackend::AnswerClient(const std::string& path, const json& request, const std::string& credential,
                                 std::string* issued) {
    const SessionRules::Need need = SessionRules::NeedOf(path, request);
    if (need != SessionRules::Need::None) {
        // The account the credential signed in; an empty, oversized or unknown credential signs in none.
        std::optional<int64_t> signedIn;
        if (!credential.empty() && credential.size() <= SessionRules::kMaxTokenLength)
            signedIn = store_.SessionAccount(SessionRules::Digest(credential));
        if (!signedIn) return SessionRules::Refusal(path);
        if (need == SessionRules::Need::OwnAccount && SessionRules::ActingAccount(path, request) != signedIn)
            return SessionRules::Refusal(path);
    }
    Reply reply = Dispatch(path, request);
    if (SessionRules::SignsIn(path)) {
        if (const std::optional<int64_t> user = SessionRules::SignedInAccount(reply)) {
            // A login the client cannot act on afterwards is no login: without a session it fails.
            std::optional<std::string> token = OpenSession(*user);
            if (!token) return GenericFailure();
            if (issued) *issued = std::move(*token);
        }
    }
    return reply;
}

std::optional<std::string> LocalBackend::OpenSessionForTests(int64_t userIndex) {
    const AccountLocks::Hold hold = accountLocks_.Every();
    if (!store_.ViewByIndex(userIndex)) return std::nullopt;
    return OpenSession(userIndex);
}

std::optional<std::string> LocalBackend::OpenSession(int64_t userIndex) {
    std::optional<std::string> token = SessionRules::NewToken();
    if (!token) return std::nullopt;
    const std::string digest = SessionRules::Digest(*token);
    if (digest.empty() || !store_.OpenSession(userIndex, digest, ServerZoneNow())) return std::nullopt;
    return token;
}

Reply LocalBackend::Dispatch(const std::string& path, const json& request) {
    BringAccountUpToDate(request);
    const Route* route = FindRoute(path);
    if (!route) return GenericFailure();
    return route->handler(*this, path, request);
}

Reply LocalBackend::RevokePlatformLogin(const json& request) {
    return IntField(request, "user_index") ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::VersionCheck() {
    // Every season open, ending a year from now.
    const std::string end = ServerZoneNow(365LL * 24 * 3600);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["serverVersion"] = configuration_.serverVersion;
    body["serverTrigger"] = configuration_.serverTrigger;
    body["serverFlags"] = configuration_.serverFlags;
    body["serverFlags_2"] = configuration_.serverFlags_2;
    body["adventure_attack"] = 100;
    body["adventure_hp"] = 100;
    body["weekly_hero_index"] = 1;
    body["weekly_mastery_index"] = 1;
    body["weekly_end_date"] = ServerZoneNow();
    body["top_end_date"] = end;
    body["season_pass_now"] = configuration_.seasonPassNow;
    body["pass_end_date"] = end;
    body["season_pass_ruby_day"] = 30;
    body["event_special_index"] = configuration_.specialSeason;
    body["event_special_end_date"] = end;
    body["event_draw_index"] = 1;
    body["event_draw_end_date"] = end;
    body["mystic_cube_index"] = configuration_.mysticCubeSeason;
    body["mystic_cube_end_date"] = configuration_.mysticCubeRunning ? end : ServerZoneNow(-24 * 3600);
    body["pvp_season"] = 1;
    body["pvp_end_date"] = end;
    body["golden_carriage_season"] = 1;
    body["golden_carriage_end_date"] = end;
    return Reply{200, body.dump()};
}

namespace {

// The keys of accounts moved off a platform id: "moved:" and a random credential-sized text, and the
// counted "unproved:<index>" of an older build. No sign-up may choose one, so a moved account can never be
// taken over by its key; nothing signs one in but the proof of the id it was moved off (AccessOf).
bool IsMovedAsideKey(const std::string& device) {
    return device.rfind("moved:", 0) == 0 || device.rfind("unproved:", 0) == 0;
}

}  // namespace

// A platform id is no secret, so anyone can sign up a plain account under one. Who owns such an account
// depends on when it was made:
// - made by this server (marked kProofEraKey): the platform's own sign-up would have carried the proof, so
//   it is someone else's. The owner's proved sign-up or link moves it aside (MoveAside), and the owner's
//   proof never signs it in under the id.
// - made before the proofs were asked, from a device other than its key (a platform sign-in of an older
//   build, which signed up under the id without a proof): most likely the owner's own progress. Nothing
//   signs it in without the proof any more, and the owner's proof reclaims it whole, by the login or the
//   sign-up (ReclaimAccount). Anyone who signed it in before the owner came is signed out then.
LocalBackend::KeyAccess LocalBackend::AccessOf(const Account& account, const json& request) {
    const auto moved = account.record.find(kMovedFromKey);
    if (IsMovedAsideKey(account.devicenumber) || moved != account.record.end()) {
        const bool owner = moved != account.record.end() && moved->is_string() &&
                           PlatformProved(moved->get<std::string>(), request);
        return owner ? KeyAccess::Owner : KeyAccess::Refused;
    }
    const bool proofGiven = request.contains("id_token");
    const bool proved = proofGiven && PlatformProved(account.devicenumber, request);
    if (IsPlatformAccount(account.record)) return proved ? KeyAccess::Owner : KeyAccess::Refused;
    if (MadeUnderPlatformIdUnproved(account)) return proved ? KeyAccess::Reclaim : KeyAccess::Refused;
    return proofGiven ? KeyAccess::Refused : KeyAccess::Owner;
}

bool LocalBackend::MadeUnderPlatformIdUnproved(const Account& account) {
    if (IsPlatformAccount(account.record) || account.record.contains(kProofEraKey)) return false;
    const std::optional<std::string> access = store_.AccessDevice(account.userIndex);
    return access && *access != account.devicenumber;
}

bool LocalBackend::ReclaimAccount(Account& account) {
    account.record[kPlatformAccountKey] = true;
    return store_.SetRecord(account.userIndex, account.record) && store_.CloseSessions(account.userIndex);
}

bool LocalBackend::MoveAside(const Account& account, const std::string& platformId) {
    const std::optional<std::string> random = SessionRules::NewToken();
    if (!random) return false;
    ordered_json record = account.record;
    record[kMovedFromKey] = platformId;
    return store_.SetDevice(account.userIndex, "moved:" + *random) &&
           store_.SetRecord(account.userIndex, record) && store_.CloseSessions(account.userIndex);
}

Reply LocalBackend::AddUser(const json& request) {
    const auto nickname = Field(request, "nickname");
    const auto device = Field(request, "devicenumber");
    const auto access = Field(request, "accessdevicenumber");
    const auto country = Field(request, "country");
    const auto ostype = Field(request, "ostype");
    if (!nickname || !device || !access || !country || !ostype || nickname->empty() || device->empty() ||
        IsMovedAsideKey(*device)) {
        return Raw("ERROR");
    }
    // A sign-up with the platform's proof of its key makes a platform account; a proof that does not
    // prove the key makes none.
    const bool platform = request.contains("id_token");
    if (platform && !PlatformProved(*device, request)) return Raw("ERROR");
    if (std::optional<Account> held = platform ? store_.FindByDevice(*device) : std::nullopt;
        held && !IsPlatformAccount(held->record)) {
        // The owner's own account from before the proofs: taken back whole, progress and name.
        if (MadeUnderPlatformIdUnproved(*held)) return ReclaimAccount(*held) ? Raw("OK") : Raw("ERROR");
        // Someone else's plain account under the owner's id is moved off it (AccessOf). The name is
        // checked first, so that a refused sign-up moves nothing.
        if (store_.NicknameExists(*nickname)) return Raw("NO");
        if (!MoveAside(*held, *device)) return Raw("ERROR");
    }
    int64_t userIndex = 0;
    switch (store_.AddUser(*nickname, *device, *access, *country, *ostype, &userIndex)) {
        case AddUserResult::Ok:
            if (platform) {
                std::optional<Account> created = store_.FindByIndex(userIndex);
                if (!created) return Raw("ERROR");
                created->record[kPlatformAccountKey] = true;
                if (!store_.SetRecord(userIndex, created->record)) return Raw("ERROR");
            }
            if (configuration_.welcomeMailGold > 0) {
                Mail welcome;
                welcome.title = "Welcome";
                welcome.text = "A gift for your first steps.";
                welcome.rewardType1 = 1;
                welcome.reward1 = configuration_.welcomeMailGold;
                welcome.endDate = ServerZoneNow(7LL * 24 * 3600);
                store_.AddMail(userIndex, welcome);
            }
            return Raw("OK");
        case AddUserResult::NicknameTaken:
            return Raw("NO");
        case AddUserResult::DeviceTaken:
            return Raw("NO2");
    }
    return Raw("ERROR");
}

// Whether an account is there for the key, for this request: "NO" whenever the request could not sign
// one in (none under the key, a platform account asked without its proof, a plain account asked with the
// proof of the key as a platform id, a moved account), so that the answer tells nobody which ids hold
// accounts. The client opens the sign-up on "NO": the owner of a platform id always asks with the proof,
// and a plain account under the owner's id is moved aside by that sign-up. A proof that proves nothing is
// "ERROR", whatever the key holds (the client then stays where it is).
Reply LocalBackend::LoginCheck(const json& request) {
    const auto device = Field(request, "devicenumber");
    if (!device) return Raw("ERROR");
    if (request.contains("id_token") && !IsMovedAsideKey(*device) && !PlatformProved(*device, request))
        return Raw("ERROR");
    const std::optional<Account> account = store_.FindByDevice(*device);
    if (!account || AccessOf(*account, request) == KeyAccess::Refused) return Raw("NO");
    return account->banned ? Raw("BAN") : Raw("OK");
}

bool LocalBackend::PlatformProved(const std::string& id, const json& request) const {
    const auto token = Field(request, "id_token");
    return token && platform_proof::Proves(configuration_.platformKey, id, *token, ResultClock());
}

Reply LocalBackend::Login(const json& request, bool platformId) {
    const auto device = Field(request, "devicenumber");
    if (!device) return GenericFailure();
    // A platform account id is no secret: only the platform's proof signs its account in. A proved
    // platform login lands only in a platform account (or the owner's account from before the proofs,
    // which it reclaims), never in a plain one signed up under the id (AccessOf).
    const bool proofGiven = request.contains("id_token");
    if (platformId && !proofGiven) return MsgReply("NO");
    if (proofGiven && !IsMovedAsideKey(*device) && !PlatformProved(*device, request)) return MsgReply("NO");
    std::optional<Account> account = store_.FindByDevice(*device);
    if (!account) return MsgReply("NO");
    const KeyAccess access = AccessOf(*account, request);
    if (access == KeyAccess::Refused) return MsgReply("NO");
    if (account->banned) return MsgReply("BAN");
    if (access == KeyAccess::Reclaim && !ReclaimAccount(*account)) return MsgReply("ERROR");
    const std::string now = ServerZoneNow();
    // A new day or week starts the mission counters and the daily entries afresh, and the energy that
    // came back is counted, before the record is sent.
    bool changed = false;
    if (RollMissionDay(account->record)) {
        RollPassDay(account->userIndex, account->record);
        changed = true;
    }
    changed = RollEntryDay(account->record, now.substr(0, 10)) || changed;
    // The login boards count a new server day.
    changed = RollLoginDay(account->record, now) || changed;
    changed = SettleAbandonedPvp(account->record) || changed;
    changed = RegenerateEnergy(account->record, now, configuration_.fullEnergy,
                               configuration_.energyRegenSeconds) ||
              changed;
    if (changed) store_.SetRecord(account->userIndex, account->record);
    // The free daily package renews with the shop's daily reset.
    if (RollFreePackDay(account->record)) store_.SetRecord(account->userIndex, account->record);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["user_index"] = account->userIndex;
    body["nickname"] = account->nickname;
    if (std::string ticket = IssueChatTicket(account->userIndex, account->nickname); !ticket.empty())
        body["chat_ticket"] = std::move(ticket);
    for (const auto& [key, value] : account->record.items()) body[key] = value;
    PadHeroTokens(body, HeroCount());
    // The day's energy gift as this server day sees it (the stored flag of a new record never changes).
    body["is_got_energy"] = EnergyGiftTaken(account->record);
    body["last_date"] = account->lastLogin.empty() ? now : account->lastLogin;
    body["now_date"] = now;
    store_.SetLastLogin(account->userIndex, now);
    return Reply{200, body.dump()};
}

Reply LocalBackend::LoginLink(const json& request) {
    const auto social = Field(request, "social_id");
    const auto guest = IntField(request, "guest_index");
    const auto overwrite = Field(request, "isOverwrite");
    if (!social || social->empty() || !guest || !overwrite || IsMovedAsideKey(*social)) return Raw("ERROR");
    // Only the platform's proof of the platform account links it, or lets an overwrite delete the
    // account that holds it.
    if (!PlatformProved(*social, request)) return Raw("ERROR");
    std::optional<Account> guestAccount = store_.FindByIndex(*guest);
    if (!guestAccount) return Raw("ERROR");
    if (const std::optional<Account> existing = store_.FindByDevice(*social)) {
        if (existing->userIndex == guestAccount->userIndex) return Raw("OK");
        if (*overwrite == "True") {
            // The player chose to replace whatever the id holds with the guest account.
            if (!store_.DeleteAccount(existing->userIndex)) return Raw("ERROR");
        } else if (!IsPlatformAccount(existing->record) && !MadeUnderPlatformIdUnproved(*existing)) {
            // Someone else's plain account under the id (the proved check answered "NO" for it, so the
            // player was offered the plain link): moved off it, as for the owner's sign-up.
            if (!MoveAside(*existing, *social)) return Raw("ERROR");
        } else {
            // The id's own account keeps its data and the guest account stays as it is: the link did not
            // happen, and the player is told so.
            return Raw("ERROR");
        }
    }
    if (!store_.SetDevice(guestAccount->userIndex, *social)) return Raw("ERROR");
    // From now on its key is a platform account id, which signs in only with the platform's proof.
    guestAccount->record[kPlatformAccountKey] = true;
    return store_.SetRecord(guestAccount->userIndex, guestAccount->record) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::CouponUse(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto coupon = Field(request, "coupon_id");
    if (!user || !coupon) return MsgReply("ERROR");
    int32_t type = 0;
    switch (store_.UseCoupon(*user, *coupon, &type)) {
        case CouponResult::Ok: {
            ordered_json body = ordered_json::object();
            body["msg"] = "OK";
            body["coupon_type"] = type;
            return Reply{200, body.dump()};
        }
        case CouponResult::Unknown:
            return MsgReply("NO");
        case CouponResult::AlreadyUsed:
            return MsgReply("GOT");
        case CouponResult::NoAccount:
            return MsgReply("INDEX");
    }
    return MsgReply("ERROR");
}

Reply LocalBackend::ChangeNickname(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto nickname = Field(request, "nickname");
    if (!user || !nickname || nickname->empty()) return Raw("ERROR");
    if (store_.NicknameExists(*nickname)) return Raw("EXIST");
    return store_.SetNickname(*user, *nickname) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::DeleteAccount(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    return store_.DeleteAccount(*user) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::RefreshToken(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto code = Field(request, "auth_code");
    if (!user || !code || code->empty()) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["refresh_token"] = "local-refresh-" + std::to_string(*user);
    return Reply{200, body.dump()};
}

Reply LocalBackend::TutorialReset(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json fresh = BackendStore::NewRecord();
    for (const char* key : {"user_item_index", "item_index", "item_grade", "item_level", "item_option_1",
                            "item_option_2", "item_option_3", "item_bookmark", "tutorial_index"}) {
        account->record[key] = fresh[key];
    }
    account->record["hero_weapon"] = ordered_json::array();
    for (size_t i = 0; i < account->record["hero_index"].size(); ++i)
        account->record["hero_weapon"].push_back(0);
    return store_.SetRecord(*user, account->record) ? Raw("OK") : Raw("ERROR");
}

// A start (or, without `takesEnergy`, the pre-start check): "OK" with the energy left when the account
// holds the run's cost, else "NEED" with the energy it holds. A start that takes the energy down from
// full starts the regeneration timer now and opens a new run.
Reply LocalBackend::GameStart(const json& request, bool takesEnergy) {
    const auto user = IntField(request, "user_index");
    if (!user || !IntField(request, "byte_index")) return GenericFailure();
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return GenericFailure();
    ordered_json& record = account->record;
    const int64_t energy = Stored(record, "energy");
    ordered_json body = ordered_json::object();
    if (energy < configuration_.runEnergyCost) {
        body["msg"] = "NEED";
        body["energy"] = ClampTo32(energy);
        return Reply{200, body.dump()};
    }
    int64_t left = energy;
    if (takesEnergy) {
        left = energy - configuration_.runEnergyCost;
        record["energy"] = ClampTo32(left);
        if (energy >= configuration_.fullEnergy && left < configuration_.fullEnergy) {
            record["energy_date"] = ServerZoneNow();
        }
        if (!store_.SetRecord(*user, std::move(record))) return GenericFailure();
        // The start a result must match (one result finishes one start). It is a chapter run whatever
        // the request's game type says (the client always sends 0): the other modes' runs are opened by
        // their own starts, which check and charge their own entries, so a chapter start must not open
        // one that a result of that mode would then finish and be paid for.
        if (!store_.AddRunStart(*user, 0, ServerZoneNow())) return GenericFailure();
        RunState& run = RunOf(*user);
        run.revives = 0;
        run.reviveSeed.clear();
    }
    body["msg"] = "OK";
    body["energy"] = ClampTo32(left);
    return Reply{200, body.dump()};
}

// The longest run seed a result may carry (the client draws eight characters).
constexpr size_t kMaxSeedLength = 64;

// A run's result: gold, experience, hero scrolls, the stage's two scroll kinds and the found items are
// added to the record and the chapter progress is raised; "LV" when the experience raised the level.
// The reply names the user item index of the first new item. A result must finish an open start of the
// account, name a stage of the eight chapters of five that the account could launch, and ask no more
// than a run of that stage could have earned (its gold and experience by its kills, its scrolls and items
// by its drops); it is refused whole ("NO", which the client reads as a failure) otherwise, and the start
// stays open, so the same result sent again is refused again. The same accepted result sent again (same
// seed), even after a restart of the backend, gets the first reply and credits nothing more.
Reply LocalBackend::GameResult(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto hard = Field(request, "game_type");
    const auto chapter = CountField(request, "chapter");
    const auto stage = CountField(request, "stage");
    const auto cleared = CountField(request, "clear_stage");
    const auto kills = CountField(request, "monster_kill");
    const auto gold = CountField(request, "result_gold");
    const auto exp = CountField(request, "result_exp");
    const auto scrollHero = CountField(request, "result_scroll_hero");
    const auto scroll1 = CountField(request, "result_scroll_1");
    const auto scroll2 = CountField(request, "result_scroll_2");
    const auto itemText = Field(request, "result_item");
    const auto seed = Field(request, "random_seed");
    if (!user || !hard || (*hard != "True" && *hard != "False") || !chapter || !stage || !cleared || !kills ||
        !gold || !exp || !scrollHero || !scroll1 || !scroll2 || !itemText ||
        !IntField(request, "weapon_type") || !seed || seed->empty() || seed->size() > kMaxSeedLength ||
        *chapter < 1 || *stage < 1) {
        return GenericFailure();
    }
    const std::optional<std::vector<int64_t>> items = ItemList(*itemText);
    if (!items) return GenericFailure();
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return GenericFailure();
    if (account->banned) return MsgReply("BAN");
    if (const std::optional<std::string> first = store_.RunResultReply(*user, *seed))
        return Reply{200, *first};
    const std::optional<int64_t> start = store_.OpenRunStart(*user, 0);
    if (!start) return MsgReply("NO");

    // What the run could have earned: a chapter run has 20 rooms, each of at most maxKillsPerRoom enemies,
    // and a boss every tenth room, on one of the eight chapters' five stages.
    if (*chapter > kChapters || *stage > kStagesPerChapter) return MsgReply("NO");
    // The chapter must be one the account could launch: reached in its difficulty (the launch lets any
    // stage of the furthest chapter start), and in hell only once its normal chapter is cleared.
    const bool hell = *hard == "True";
    const int64_t chapterIndex = *chapter - 1;
    if (chapterIndex > Stored(account->record, hell ? "hell_clear" : "chapter_clear") / 100)
        return MsgReply("NO");
    if (hell && chapterIndex >= Stored(account->record, "chapter_clear") / 100) return MsgReply("NO");
    if (*cleared > 20 || *kills > (*cleared + 1) * configuration_.maxKillsPerRoom) return MsgReply("NO");
    const int32_t stageKey = static_cast<int32_t>((*chapter - 1) * kStagesPerChapter + *stage - 1);
    const auto earnings = configuration_.stageEarnings.find(stageKey);
    const Configuration::StageEarnings& per =
        earnings != configuration_.stageEarnings.end() ? earnings->second : configuration_.anyStageEarnings;
    const int64_t bosses = std::min<int64_t>(*cleared / 10, *kills);
    const int64_t factor = 5 * 3 * (hell ? 2 : 1);
    const int64_t goldCap = factor * ((per.monsterGold + 1LL) * *kills + (per.bossGold + 1LL) * bosses);
    const int64_t expCap = factor * ((per.monsterExp + 1LL) * *kills + (per.bossExp + 1LL) * bosses);
    if (*gold > goldCap || *exp > expCap) return MsgReply("NO");
    // Its scrolls and items, by the stage's drops.
    chapter_result_bounds::StageDrops drops;
    if (const auto kinds = configuration_.stageScrollKinds.find(stageKey);
        kinds != configuration_.stageScrollKinds.end()) {
        drops.scrollKind1 = kinds->second.first;
        drops.scrollKind2 = kinds->second.second;
    }
    drops.scrollAmount = per.scrollAmount;
    drops.scrollDrop = per.scrollDrop;
    drops.itemDrop = per.itemDrop;
    chapter_result_bounds::Claim claim;
    claim.hell = hell;
    claim.kills = *kills;
    claim.scrollHero = *scrollHero;
    claim.scroll1 = *scroll1;
    claim.scroll2 = *scroll2;
    claim.items = *items;
    const auto scrolls = chapter_result_bounds::Credits(drops, claim, configuration_.itemTypes);
    if (!scrolls) return MsgReply("NO");

    ordered_json& record = account->record;
    record["gold"] = Stored(record, "gold") + *gold;  // 64-bit; both parts fit in 32 bits
    for (size_t kind = 0; kind < scrolls->size(); ++kind) {
        if ((*scrolls)[kind] > 0) Add32(record, kScrollKeys[kind], (*scrolls)[kind]);
    }

    // Experience, then the level-ups it pays for (each with its rubies).
    int64_t level = Stored(record, "player_level");
    int64_t score = ClampTo32(Stored(record, "score") + *exp);
    bool levelUp = false;
    while (level < configuration_.maxLevel) {
        const auto need = configuration_.levelExp.find(static_cast<int32_t>(ClampTo32(level)));
        if (need == configuration_.levelExp.end() || need->second <= 0 || score < need->second) break;
        score -= need->second;
        ++level;
        levelUp = true;
        record["ruby"] = Stored(record, "ruby") + configuration_.levelUpRuby;
    }
    record["score"] = score;
    const int64_t levelsGained = level - Stored(record, "player_level");
    record["player_level"] = level;
    CountChapterResult(record, *IntField(request, "weapon_type"), levelsGained);

    // Chapter progress as the client counts it: chapter index * 100 + stage index * 20 + rooms cleared.
    const int64_t progress = ClampTo32((*chapter - 1) * 100 + (*stage - 1) * 20 + *cleared);
    const char* progressKey = *hard == "True" ? "hell_clear" : "chapter_clear";
    record[progressKey] = std::max(Stored(record, progressKey), progress);

    // One new item per found item: grade 1 (as stored), level 1, no options, numbered after the highest.
    for (const char* key : kItemArrays) {
        if (!record.contains(key) || !record[key].is_array()) record[key] = ordered_json::array();
    }
    int64_t next = NextItemKey(record);
    if (next + static_cast<int64_t>(items->size()) > std::numeric_limits<int32_t>::max()) {
        return GenericFailure();
    }
    const int64_t first = next;
    for (const int64_t item : *items) AppendItem(record, next++, item, 1);

    ordered_json body = ordered_json::object();
    body["msg"] = levelUp ? "LV" : "OK";
    body["item_index_first"] = first;
    if (levelUp) body["energy"] = ClampTo32(Stored(record, "energy"));
    const std::string reply = body.dump();
    // Ten special-event tokens a result; a result sent again returned its first reply above.
    if (!CreditSpecialTokens(*user, 10)) return GenericFailure();
    if (!store_.FinishRun(*user, *start, *seed, reply, std::move(record))) return GenericFailure();
    return Reply{200, reply};
}

// A revive paid with rubies: "OVER" once the run's revives are used, "NEED" without the rubies. The
// same revive sent again (same seed) answers "OK" without charging again.
Reply LocalBackend::BuyResurrection(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto seed = Field(request, "random_seed");
    if (!user || !seed) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    RunState& run = RunOf(*user);
    if (run.revives > 0 && !seed->empty() && *seed == run.reviveSeed) return Raw("OK");
    if (run.revives >= configuration_.revivesPerRun) return Raw("OVER");
    const int64_t ruby = Stored(account->record, "ruby");
    if (ruby < configuration_.reviveRuby) return Raw("NEED");
    account->record["ruby"] = ruby - configuration_.reviveRuby;
    if (!store_.SetRecord(*user, account->record)) return Raw("ERROR");
    ++run.revives;
    run.reviveSeed = *seed;
    return Raw("OK");
}

// The level-up choice rerolled with a ticket: "NO" without one.
Reply LocalBackend::UseSkillReset(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    const int64_t tickets = Stored(account->record, "skill_reset_ticket");
    if (tickets <= 0) return Raw("NO");
    account->record["skill_reset_ticket"] = ClampTo32(tickets - 1);
    return store_.SetRecord(*user, account->record) ? Raw("OK") : Raw("ERROR");
}

std::vector<std::pair<int32_t, int32_t>> LocalBackend::SeasonPassTable(int32_t season) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    rows.reserve(90);
    const int32_t bonus = std::clamp(season, 1, 100) - 1;
    for (int32_t level = 0; level < 30; ++level) rows.emplace_back(1, 500 * (level + 1) + 100 * bonus);
    for (int32_t level = 0; level < 30; ++level) rows.emplace_back(2, 20 + 10 * (level / 5));
    for (int32_t level = 0; level < 30; ++level) {
        // Every tenth level of the premium row is an item, of grade 2, 3 and then 4 (kinds 12 to 14).
        if ((level + 1) % 10 == 0) {
            rows.emplace_back(11 + (level + 1) / 10, 1);
        } else {
            rows.emplace_back(6, 5);
        }
    }
    return rows;
}

// The mailbox: every mail not yet received and still open, in parallel arrays; "NO" for an account the
// backend does not know.
Reply LocalBackend::MailLoad(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return GenericFailure();
    if (!store_.ViewByIndex(*user)) return MsgReply("NO");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    const char* keys[] = {"user_mail_index", "mail_title",         "mail_text",     "mail_reward_type_1",
                          "mail_reward_1",   "mail_reward_type_2", "mail_reward_2", "mail_end_date"};
    for (const char* key : keys) body[key] = ordered_json::array();
    for (const Mail& mail : store_.OpenMails(*user, ServerZoneNow())) {
        body["user_mail_index"].push_back(mail.mailIndex);
        body["mail_title"].push_back(mail.title);
        body["mail_text"].push_back(mail.text);
        body["mail_reward_type_1"].push_back(mail.rewardType1);
        body["mail_reward_1"].push_back(mail.reward1);
        body["mail_reward_type_2"].push_back(mail.rewardType2);
        body["mail_reward_2"].push_back(mail.reward2);
        body["mail_end_date"].push_back(mail.endDate);
    }
    return Reply{200, body.dump()};
}

Reply LocalBackend::AdsTimeLoad(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user || !store_.ViewByIndex(*user)) return GenericFailure();
    const AdsTimes times = store_.AdsTimesOf(*user);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["ads_time_gold"] = times.gold;
    body["ads_time_ruby"] = times.ruby;
    body["ads_time_hero"] = times.hero;
    return Reply{200, body.dump()};
}

// The reward table of a season; "NO" for a season the backend holds none of.
Reply LocalBackend::SeasonPassInfo(const json& request) {
    const auto season = IntField(request, "season");
    if (!season) return GenericFailure();
    if (*season < 1 || *season > configuration_.seasonPassSeasons) return MsgReply("NO");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["pass_type"] = ordered_json::array();
    body["pass_amount"] = ordered_json::array();
    for (const auto& [type, amount] : SeasonPassTable(static_cast<int32_t>(*season))) {
        body["pass_type"].push_back(type);
        body["pass_amount"].push_back(amount);
    }
    return Reply{200, body.dump()};
}

// The account's pass in the running season; "NOT" without a running season or for an unknown account.
Reply LocalBackend::SeasonPassLoad(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return GenericFailure();
    if (configuration_.seasonPassNow < 1 || !store_.ViewByIndex(*user)) return MsgReply("NOT");
    const std::optional<SeasonPassState> state = store_.SeasonPassOf(*user, configuration_.seasonPassNow);
    if (!state) return GenericFailure();
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["pass_level"] = state->level;
    body["pass_exp"] = state->exp;
    body["pass_normal"] = state->normal;
    body["pass_special"] = state->special;
    body["pass_premium"] = state->premium;
    const char* daily[] = {"pass_daily_special", "pass_daily_premium", "pass_daily_adventure",
                           "pass_daily_top", "pass_daily_raid"};
    for (int32_t bit = 0; bit < 5; ++bit) body[daily[bit]] = ((state->dailyFlags >> bit) & 1) != 0;
    return Reply{200, body.dump()};
}

Reply LocalBackend::SpecialLoad(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user || !store_.ViewByIndex(*user)) return GenericFailure();
    const std::string today = ServerZoneNow().substr(0, 10);
    const std::optional<SpecialEventState> state =
        store_.SpecialEventVisit(*user, configuration_.specialSeason, today);
    if (!state) return GenericFailure();
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["token"] = state->token;
    body["token_today"] = state->tokenToday;
    body["login_cnt"] = state->loginCount;
    body["login_clear"] = state->loginClear;
    body["shop_flag"] = state->shopFlags;
    return Reply{200, body.dump()};
}

}  // namespace local_backend
