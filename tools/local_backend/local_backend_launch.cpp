// The launches of the modes other than the chapter run: the adventure (event) stages, the tower, the raid
// and the two side stories. Each start takes what the mode costs on the server (energy, today's entry or
// the season pass's extra entry, the rubies of a paid entry) and records the launch for the mode's result;
// the start check of the same modes answers as the start would, without taking anything.
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::MsgReply;
using fields::Number;

using nlohmann::json;
using nlohmann::ordered_json;

int64_t StoredNumber(const ordered_json& record, const std::string& key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

int64_t Clamp32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return value;
}

// The season pass's daily extra entries, as bits of its daily flags.
constexpr int32_t kPassAdventureBit = 2;
constexpr int32_t kPassTowerBit = 3;
constexpr int32_t kPassRaidBit = 4;

// How an entry is paid for: today's first entry, the season pass's extra entry, a paid entry, or none
// left.
enum class EntryKind { Free, Pass, Paid, None };

// The entry rule of the adventure stages and the raid: the first entry of the day, then the pass's
// extra entry while it is not taken, then two paid entries; the tower has no paid entries.
EntryKind ChooseEntry(int64_t count, bool passTaken, bool paidAllowed) {
    if (count == 0) return EntryKind::Free;
    if (!passTaken) return EntryKind::Pass;
    if (paidAllowed && (count == 1 || count == 2)) return EntryKind::Paid;
    return EntryKind::None;
}

}  // namespace

std::optional<std::string> LocalBackend::LastLaunch(int64_t userIndex) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = launches_.find(userIndex);
    if (it == launches_.end()) return std::nullopt;
    return it->second;
}

void LocalBackend::SetLaunch(int64_t userIndex, std::string mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    launches_[userIndex] = std::move(mode);
}

void LocalBackend::EndLaunch(int64_t userIndex, const std::string& mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = launches_.find(userIndex);
    if (it != launches_.end() && it->second == mode) launches_.erase(it);
}

bool LocalBackend::IsOtherModeCheck(const json& request) {
    const std::optional<int64_t> type = Number(request, "byte_index");
    return type &&
           ((*type >= 11 && *type <= 13) || (*type >= 21 && *type <= 23) || *type == 31 || *type == 32);
}

Reply LocalBackend::GameStartCheck(const json& request) {
    return IsOtherModeCheck(request) ? OtherModeCheck(request) : GameStart(request, false);
}

namespace {

// What one launch would do to an account: the answer code, and when it goes ahead the record and pass
// changes to store.
struct LaunchPlan {
    const char* code = "ERROR";
    bool goesAhead = false;
    bool usesPass = false;
    int32_t passBit = 0;
    std::string countKey;
    int64_t energyCost = 0;
    int64_t rubyCost = 0;
    const char* mode = "";
};

}  // namespace

// Start checks of the event stages (11 to 13), the tower categories (21 to 23) and the raid kinds (31, 32):
// "OK" for a free or pass entry, "OK2" for a paid one, "NEED" (energy), "RUBY", "END" (no entry left);
// the energy the account holds rides along. Nothing is taken.
Reply LocalBackend::OtherModeCheck(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "byte_index");
    if (!user || !type) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const ordered_json& record = account->record;
    const int64_t energy = StoredNumber(record, "energy");
    const std::optional<SeasonPassState> pass = configuration_.seasonPassNow >= 1
                                                    ? store_.SeasonPassOf(*user, configuration_.seasonPassNow)
                                                    : std::nullopt;
    const auto passTaken = [&pass](int32_t bit) { return !pass || ((pass->dailyFlags >> bit) & 1) != 0; };

    const char* code = "OK";
    if (*type >= 11 && *type <= 13) {
        const EntryKind kind = ChooseEntry(StoredNumber(record, "event_" + std::to_string(*type - 10)),
                                           passTaken(kPassAdventureBit), true);
        if (energy < configuration_.eventEnergyCost) {
            code = "NEED";
        } else if (kind == EntryKind::None) {
            code = "END";
        } else if (kind == EntryKind::Paid) {
            code = StoredNumber(record, "ruby") < configuration_.paidEntryRuby ? "RUBY" : "OK2";
        }
    } else if (*type >= 21 && *type <= 23) {
        const EntryKind kind = ChooseEntry(StoredNumber(record, "top_" + std::to_string(*type - 20)),
                                           passTaken(kPassTowerBit), false);
        if (kind == EntryKind::None) code = "END";
    } else {
        const char* key = *type == 31 ? "raid_cnt" : "raid_cnt_2";
        const EntryKind kind = ChooseEntry(StoredNumber(record, key), passTaken(kPassRaidBit), true);
        if (kind == EntryKind::None) {
            code = "END";
        } else if (kind == EntryKind::Paid) {
            code = StoredNumber(record, "ruby") < configuration_.paidEntryRuby ? "RUBY" : "OK2";
        }
    }
    ordered_json body = ordered_json::object();
    body["msg"] = code;
    body["energy"] = Clamp32(energy);
    return Reply{200, body.dump()};
}

namespace {

// Applies a launch plan to the account: the pass's extra entry marked, the entry counted, the energy and
// rubies taken (the energy count restarts when the energy falls below full). False when a write failed;
// nothing is then left half-stored.
bool ApplyLaunch(BackendStore& store, const LocalBackend::Configuration& configuration, Account& account,
                 const LaunchPlan& plan, const std::string& now) {
    ordered_json& record = account.record;
    std::optional<SeasonPassState> before;
    if (plan.usesPass) {
        before = store.SeasonPassOf(account.userIndex, configuration.seasonPassNow);
        if (!before) return false;
        SeasonPassState after = *before;
        after.dailyFlags |= 1 << plan.passBit;
        if (!store.SetSeasonPass(account.userIndex, configuration.seasonPassNow, after)) return false;
    } else {
        record[plan.countKey] = Clamp32(StoredNumber(record, plan.countKey) + 1);
    }
    const int64_t energy = StoredNumber(record, "energy");
    if (plan.energyCost > 0) {
        const int64_t left = energy - plan.energyCost;
        record["energy"] = Clamp32(left);
        if (energy >= configuration.fullEnergy && left < configuration.fullEnergy)
            record["energy_date"] = now;
    }
    if (plan.rubyCost > 0) record["ruby"] = StoredNumber(record, "ruby") - plan.rubyCost;
    if (store.SetRecord(account.userIndex, record)) return true;
    if (before) store.SetSeasonPass(account.userIndex, configuration.seasonPassNow, *before);
    return false;
}

}  // namespace

// The event stage start (types 11 to 13): 10 energy and an entry; JSON with the energy left.
Reply LocalBackend::EventStart(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "byte_index");
    if (!user || !type || *type < 11 || *type > 13) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const int64_t energy = StoredNumber(account->record, "energy");
    LaunchPlan plan;
    plan.countKey = "event_" + std::to_string(*type - 10);
    plan.passBit = kPassAdventureBit;
    plan.energyCost = configuration_.eventEnergyCost;
    static const char* const kModes[] = {"event_1", "event_2", "event_3"};
    plan.mode = kModes[*type - 11];
    const std::optional<SeasonPassState> pass = configuration_.seasonPassNow >= 1
                                                    ? store_.SeasonPassOf(*user, configuration_.seasonPassNow)
                                                    : std::nullopt;
    const bool passTaken = !pass || ((pass->dailyFlags >> kPassAdventureBit) & 1) != 0;
    const EntryKind kind = ChooseEntry(StoredNumber(account->record, plan.countKey), passTaken, true);
    ordered_json body = ordered_json::object();
    if (energy < configuration_.eventEnergyCost) {
        body["msg"] = "NEED";
        body["energy"] = Clamp32(energy);
        return Reply{200, body.dump()};
    }
    if (kind == EntryKind::None) return MsgReply("END");
    plan.usesPass = kind == EntryKind::Pass;
    if (kind == EntryKind::Paid) {
        if (StoredNumber(account->record, "ruby") < configuration_.paidEntryRuby) return MsgReply("RUBY");
        plan.rubyCost = configuration_.paidEntryRuby;
    }
    if (!ApplyLaunch(store_, configuration_, *account, plan, ServerZoneNow())) return MsgReply("ERROR");
    SetLaunch(*user, plan.mode);
    body["msg"] = "OK";
    body["energy"] = Clamp32(StoredNumber(account->record, "energy"));
    return Reply{200, body.dump()};
}

// The tower start (category 1 to 3): today's entry, then the pass's extra entry; raw codes.
Reply LocalBackend::TowerStart(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "byte_index");
    if (!user || !type || *type < 1 || *type > 3) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    LaunchPlan plan;
    plan.countKey = "top_" + std::to_string(*type);
    plan.passBit = kPassTowerBit;
    static const char* const kModes[] = {"top_1", "top_2", "top_3"};
    plan.mode = kModes[*type - 1];
    const std::optional<SeasonPassState> pass = configuration_.seasonPassNow >= 1
                                                    ? store_.SeasonPassOf(*user, configuration_.seasonPassNow)
                                                    : std::nullopt;
    const bool passTaken = !pass || ((pass->dailyFlags >> kPassTowerBit) & 1) != 0;
    const int64_t count = StoredNumber(account->record, plan.countKey);
    const EntryKind kind = ChooseEntry(count, passTaken, false);
    if (kind == EntryKind::None) return Raw("END");
    // When the run began on the server's clock, stored with the entry so that a restart keeps it: the
    // result's floor is bounded by it. A later start of the same tower replaces it.
    account->record["top_start_" + std::to_string(*type)] = ResultClock();
    // The tower counts both of its entries (the client raises the count for the pass's entry too).
    plan.usesPass = false;
    if (kind == EntryKind::Pass) {
        SeasonPassState after = *pass;
        after.dailyFlags |= 1 << kPassTowerBit;
        if (!store_.SetSeasonPass(*user, configuration_.seasonPassNow, after)) return Raw("ERROR");
        if (!ApplyLaunch(store_, configuration_, *account, plan, ServerZoneNow())) {
            store_.SetSeasonPass(*user, configuration_.seasonPassNow, *pass);
            return Raw("ERROR");
        }
    } else if (!ApplyLaunch(store_, configuration_, *account, plan, ServerZoneNow())) {
        return Raw("ERROR");
    }
    SetLaunch(*user, plan.mode);
    return Raw("OK");
}

// The raid start (raid type 1 or 2, the kind + 1): today's entry, the pass's extra entry, then two paid
// entries; raw codes.
Reply LocalBackend::RaidStart(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "raid_type");
    if (!user || !type || *type < 1 || *type > 2) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    LaunchPlan plan;
    plan.countKey = *type == 1 ? "raid_cnt" : "raid_cnt_2";
    plan.passBit = kPassRaidBit;
    plan.mode = *type == 1 ? "raid_1" : "raid_2";
    const std::optional<SeasonPassState> pass = configuration_.seasonPassNow >= 1
                                                    ? store_.SeasonPassOf(*user, configuration_.seasonPassNow)
                                                    : std::nullopt;
    const bool passTaken = !pass || ((pass->dailyFlags >> kPassRaidBit) & 1) != 0;
    const EntryKind kind = ChooseEntry(StoredNumber(account->record, plan.countKey), passTaken, true);
    if (kind == EntryKind::None) return Raw("END");
    plan.usesPass = kind == EntryKind::Pass;
    if (kind == EntryKind::Paid) {
        if (StoredNumber(account->record, "ruby") < configuration_.paidEntryRuby) return Raw("RUBY");
        plan.rubyCost = configuration_.paidEntryRuby;
    }
    // When the run began on the server's clock, stored with the entry (a restart keeps it): the result's
    // damage is bounded by the time since. A later start of the same raid replaces it.
    account->record["raid_start_" + std::to_string(*type)] = ResultClock();
    if (!ApplyLaunch(store_, configuration_, *account, plan, ServerZoneNow())) return Raw("ERROR");
    SetLaunch(*user, plan.mode);
    return Raw("OK");
}

// The side-story starts: 5 energy; JSON with the energy held ("my_energy") for both answers.
Reply LocalBackend::SideStoryStart(const json& request, const char* mode) {
    const std::optional<int64_t> user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const int64_t energy = StoredNumber(account->record, "energy");
    ordered_json body = ordered_json::object();
    if (energy < configuration_.sideStoryEnergyCost) {
        body["msg"] = "NEED";
        body["my_energy"] = Clamp32(energy);
        return Reply{200, body.dump()};
    }
    const int64_t left = energy - configuration_.sideStoryEnergyCost;
    account->record["energy"] = Clamp32(left);
    // The result is bounded by the time since this start (local_backend_modes2.cpp).
    account->record[std::string("side_start_") + mode] = ResultClock();
    if (energy >= configuration_.fullEnergy && left < configuration_.fullEnergy) {
        account->record["energy_date"] = ServerZoneNow();
    }
    if (!store_.SetRecord(*user, account->record)) return MsgReply("ERROR");
    // The run is recorded for its result.
    const bool survival = std::string_view(mode) == "survival";
    if (!store_.AddRunStart(*user, survival ? kSurvivalRunType : kDungeonRunType, ServerZoneNow()))
        return MsgReply("ERROR");
    SetLaunch(*user, mode);
    body["msg"] = "OK";
    body["my_energy"] = Clamp32(left);
    return Reply{200, body.dump()};
}

}  // namespace local_backend
