// The PvP season page's requests: the player's season record (points, rank, results), a ranked player's
// roster, and the draw of an opponent, the other account nearest in points. Rosters are the records' own
// hero arrays, numbered as the backend numbers them (heroes from 1, skins and colour variants 0 for none).
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::MsgReply;
using fields::Number;

using nlohmann::json;
using nlohmann::ordered_json;

int64_t StoredOr(const ordered_json& record, const char* key, int64_t fallback) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// The record's roster: its four hero arrays cut to the shortest, and only whole numbers.
void PutRoster(const ordered_json& record, ordered_json& body) {
    static const char* const kKeys[] = {"hero_index", "hero_skin", "hero_chroma", "hero_combat"};
    size_t n = SIZE_MAX;
    for (const char* key : kKeys) {
        const auto it = record.find(key);
        n = std::min(n, it != record.end() && it->is_array() ? it->size() : size_t{0});
    }
    for (const char* key : kKeys) {
        ordered_json column = ordered_json::array();
        for (size_t i = 0; i < n; ++i) {
            const ordered_json& v = record[key][i];
            column.push_back(v.is_number_integer() ? v.get<int64_t>() : 0);
        }
        body[key] = std::move(column);
    }
}

}  // namespace

Reply LocalBackend::PvpLoad(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account || account->banned) return MsgReply("ERROR");
    const ordered_json& record = account->record;
    const int64_t point = StoredOr(record, "pvp_point", BackendStore::kPvpStartPoints);
    const std::optional<int64_t> rank = store_.PvpRank(account->userIndex, point);
    if (!rank) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["season"] = 1;
    body["ranking"] = *rank;
    body["point"] = point;
    body["win"] = StoredOr(record, "pvp_win", 0);
    body["lose"] = StoredOr(record, "pvp_lose", 0);
    body["draw"] = StoredOr(record, "pvp_draw", 0);
    return Reply{200, body.dump()};
}

Reply LocalBackend::PvpRankingDetail(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    PutRoster(account->record, body);
    return Reply{200, body.dump()};
}

Reply LocalBackend::PvpStart(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account || account->banned) return MsgReply("ERROR");
    // The previous battle, drawn but never reported, is lost first.
    if (SettleAbandonedPvp(account->record) && !store_.SetRecord(account->userIndex, account->record))
        return MsgReply("ERROR");
    const int64_t point = StoredOr(account->record, "pvp_point", BackendStore::kPvpStartPoints);
    const std::optional<Account> opponent = store_.PvpOpponent(account->userIndex, point);
    if (!opponent) return MsgReply("NO");
    // The drawn opponent is the one battle whose result this account may report next; the draw's time on
    // the server's clock bounds how long that battle can have lasted.
    account->record["pvp_vs_index"] = opponent->userIndex;
    account->record["pvp_vs_time"] = ResultClock();
    if (!store_.SetRecord(account->userIndex, account->record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["user_index"] = opponent->userIndex;
    body["user_nickname"] = opponent->nickname;
    body["pvp_point"] = StoredOr(opponent->record, "pvp_point", BackendStore::kPvpStartPoints);
    PutRoster(opponent->record, body);
    return Reply{200, body.dump()};
}

}  // namespace local_backend
