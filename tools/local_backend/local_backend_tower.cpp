// The tower's result: the server accepts a result only for a tower run it started (the start stored with
// the account's record, so a restart keeps it, used once), checks the floor and the record, refuses a
// floor the run could not have reached in the time since its start on the server's clock, keeps the best
// run of each account per tower type and ranks the accounts by floor, then by the shorter time. The raid
// tokens of a result are the server's own sum from the floor; the client's numbers are never added up here.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/local_backend/local_backend.h"

namespace local_backend {

namespace {

using nlohmann::json;

std::optional<int64_t> TowerNumber(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "hh:mm:ss" with two or more digits of hours and two of minutes and seconds below 60; the seconds.
std::optional<int64_t> RecordSeconds(const std::string& record) {
    const size_t first = record.find(':');
    const size_t second = first == std::string::npos ? std::string::npos : record.find(':', first + 1);
    if (second == std::string::npos || record.size() - second - 1 != 2 || second - first - 1 != 2 ||
        first < 2 || first > 6)
        return std::nullopt;
    int64_t parts[3] = {0, 0, 0};
    const std::string pieces[3] = {record.substr(0, first), record.substr(first + 1, 2),
                                   record.substr(second + 1)};
    for (int i = 0; i < 3; ++i) {
        const std::string& p = pieces[i];
        const auto [end, error] = std::from_chars(p.data(), p.data() + p.size(), parts[i]);
        if (error != std::errc() || end != p.data() + p.size() || parts[i] < 0) return std::nullopt;
    }
    if (parts[1] >= 60 || parts[2] >= 60) return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

Reply TowerMsg(const char* code) {
    json body;
    body["msg"] = code;
    return Reply{200, body.dump()};
}

// A stored number of the record, 0 (or `none`) when it is missing or not a whole number.
int64_t TowerStored(const nlohmann::ordered_json& record, const std::string& key, int64_t none = 0) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return none;
    return it->get<int64_t>();
}

// Whether run a (floor, seconds) ranks above run b.
bool Better(int64_t floorA, int64_t secondsA, int64_t floorB, int64_t secondsB) {
    return floorA > floorB || (floorA == floorB && secondsA < secondsB);
}

// The highest floor a run can have reached `elapsed` seconds after its start.
int64_t ReachableFloor(int64_t elapsed, int32_t secondsPerFloor) {
    if (secondsPerFloor <= 0) return INT64_MAX;
    return std::max<int64_t>(elapsed, 0) / secondsPerFloor;
}

}  // namespace

int64_t LocalBackend::ResultClock() const {
    if (configuration_.clock) return configuration_.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int32_t LocalBackend::TowerRaidTokens(int64_t f) {
    if (f < 50) return static_cast<int32_t>(std::max<int64_t>(f, 0) / 10 + 5);
    if (f < 80) return static_cast<int32_t>((f - 50) / 5 + 10);
    if (f < 100) return static_cast<int32_t>((f - 80) / 5 * 2 + 17);
    return 25;
}

Reply LocalBackend::TowerResult(const json& request) {
    const auto user = TowerNumber(request, "user_index");
    const auto type = TowerNumber(request, "top_type");
    const auto floor = TowerNumber(request, "floor");
    const auto character = TowerNumber(request, "character");
    const auto record = request.find("record");
    if (!user || !type || !floor || !character || record == request.end() || !record->is_string())
        return TowerMsg("ERROR");
    if (*type < 1 || *type > 3 || *floor < 0 || *floor > 100) return TowerMsg("ERROR");
    const std::optional<int64_t> seconds = RecordSeconds(record->get<std::string>());
    if (!seconds) return TowerMsg("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return TowerMsg("ERROR");
    if (account->banned) return TowerMsg("BAN");
    // Only a run this server started, once.
    const std::string t = std::to_string(*type);
    nlohmann::ordered_json& r = account->record;
    const std::string startKey = "top_start_" + t;
    const auto start = r.find(startKey);
    if (start == r.end() || !start->is_number_integer()) return TowerMsg("NO");
    const int64_t elapsed = ResultClock() - start->get<int64_t>();
    r.erase(startKey);
    EndLaunch(*user, "top_" + t);
    // A floor out of the run's reach in its time: the run is over and earns nothing.
    if (*floor > ReachableFloor(elapsed, configuration_.towerSecondsPerFloor)) {
        if (!store_.SetRecord(*user, r)) return TowerMsg("ERROR");
        return TowerMsg("NO");
    }
    const int64_t bestFloor = TowerStored(r, "top_best_floor_" + t, -1);
    const int64_t bestSeconds = TowerStored(r, "top_best_time_" + t);
    if (bestFloor < 0 || Better(*floor, *seconds, bestFloor, bestSeconds)) {
        r["top_best_floor_" + t] = *floor;
        r["top_best_time_" + t] = *seconds;
        r["top_best_record_" + t] = record->get<std::string>();
        // The hero of the best run, as the ranking boards show it.
        const auto skills = request.find("skill_list");
        r["top_best_character_" + t] = *character;
        r["top_best_skin_" + t] = TowerNumber(request, "character_skin").value_or(0);
        r["top_best_atk_" + t] = TowerNumber(request, "character_atk").value_or(0);
        r["top_best_hp_" + t] = TowerNumber(request, "character_hp").value_or(0);
        r["top_best_skills_" + t] =
            skills != request.end() && skills->is_string() ? skills->get<std::string>() : "";
    }
    r["raid_token"] = std::min<int64_t>(TowerStored(r, "raid_token") + TowerRaidTokens(*floor), INT32_MAX);
    CountCubeMission(r, CubeMission::Tower);
    // The request names the hero ("character", from 1), not its weapon: the attack type of the day's
    // missions is that of the weapon the server knows the hero wears.
    CountMission(r, MissionAction::TowerResult, AttackTypeOf(r, *character));
    if (!store_.SetRecord(*user, r)) return TowerMsg("ERROR");
    // Ranked against every account's stored best, so the board survives a restart of the server.
    const std::optional<int64_t> rank =
        store_.TowerRank(*user, static_cast<int32_t>(*type), TowerStored(r, "top_best_floor_" + t),
                         TowerStored(r, "top_best_time_" + t));
    if (!rank) return TowerMsg("ERROR");
    json body;
    body["msg"] = "OK";
    body["ranking"] = *rank;
    return Reply{200, body.dump()};
}

}  // namespace local_backend
