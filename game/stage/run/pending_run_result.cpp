/*
 * Keeps run results on the device until the backend has answered for them. They live as one JSON
 * array under a single PlayerPrefs key, oldest first, and random_seed identifies an entry. Store
 * and Clear read the whole list through LoadAll, change it and write it back with WriteAll. Send
 * leaves the stored entry alone: the caller judges the reply and calls Clear itself.
 */
#include "game/stage/run/pending_run_result.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/player_prefs.h"
#include "game/backend_api/server_function_game_runs.h"

namespace {

using nlohmann::json;

// Reads at 64 bits and checks the range before narrowing, so 3000000000 is refused instead of
// wrapping. A missing key, a fraction or a quoted number fails too.
bool ReadInt(const json& j, const char* key, int32_t& out, int64_t low = 0,
             int64_t high = std::numeric_limits<int32_t>::max()) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    if (v < low || v > high) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// The limit counts bytes, not characters. On a text that is too long, out has already been
// written, so the result must be checked before using it.
bool ReadText(const json& j, const char* key, std::string& out, size_t maxLength) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return out.size() <= maxLength;
}

bool ReadBool(const json& j, const char* key, bool& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

}  // namespace

namespace {

// The keys and value types must match those FromJson asks for, or a stored result is dropped at
// the next load.
json ToJson(const PendingRunResult& r) {
    json j = json::object();
    j["tutorial"] = r.tutorial;
    j["user_index"] = r.user_index;
    j["game_type"] = r.game_type;
    j["chapter"] = r.chapter;
    j["stage"] = r.stage;
    j["clear_stage"] = r.clear_stage;
    j["monster_kill"] = r.monster_kill;
    j["result_gold"] = r.result_gold;
    j["result_exp"] = r.result_exp;
    j["result_scroll_hero"] = r.result_scroll_hero;
    j["result_scroll_1"] = r.result_scroll_1;
    j["result_scroll_2"] = r.result_scroll_2;
    j["result_item"] = r.result_item;
    j["weapon_type"] = r.weapon_type;
    j["random_seed"] = r.random_seed;
    return j;
}

// All or nothing: the first missing or out-of-range field rejects the entry. A new required field
// therefore also rejects results stored before it existed. Chapter and stage count from 1 here, as
// PrepareResult writes them.
std::optional<PendingRunResult> FromJson(const json& j) {
    PendingRunResult r;
    const bool ok =
        j.is_object() && ReadBool(j, "tutorial", r.tutorial) && ReadInt(j, "user_index", r.user_index, 1) &&
        ReadBool(j, "game_type", r.game_type) && ReadInt(j, "chapter", r.chapter, 1, 8) &&
        ReadInt(j, "stage", r.stage, 1, 5) && ReadInt(j, "clear_stage", r.clear_stage) &&
        ReadInt(j, "monster_kill", r.monster_kill) && ReadInt(j, "result_gold", r.result_gold) &&
        ReadInt(j, "result_exp", r.result_exp) && ReadInt(j, "result_scroll_hero", r.result_scroll_hero) &&
        ReadInt(j, "result_scroll_1", r.result_scroll_1) &&
        ReadInt(j, "result_scroll_2", r.result_scroll_2) && ReadText(j, "result_item", r.result_item, 4096) &&
        ReadInt(j, "weapon_type", r.weapon_type, std::numeric_limits<int32_t>::min()) &&
        ReadText(j, "random_seed", r.random_seed, 64) && !r.random_seed.empty();
    if (!ok) return std::nullopt;
    return r;
}

// An empty list removes the key instead of storing an empty array, so LoadAll can return early.
void WriteAll(const std::vector<PendingRunResult>& results) {
    if (results.empty()) {
        engine::PlayerPrefs::DeleteKey(PendingRunResult::kKey);
    } else {
        json list = json::array();
        for (const PendingRunResult& r : results) list.push_back(ToJson(r));
        engine::PlayerPrefs::SetString(PendingRunResult::kKey, list.dump());
    }
    engine::PlayerPrefs::Save();
}

}  // namespace

std::vector<PendingRunResult> PendingRunResult::LoadAll() {
    std::vector<PendingRunResult> results;
    if (!engine::PlayerPrefs::HasKey(kKey)) return results;
    // With exceptions turned off, unreadable text gives a discarded value. That is no array, so it
    // counts as damaged and the key is removed below.
    const json stored = json::parse(engine::PlayerPrefs::GetString(kKey), nullptr, false);
    bool damaged = !stored.is_array();
    if (stored.is_array()) {
        for (const json& entry : stored) {
            // Entries beyond the limit are dropped from the end, whereas Store drops them from the
            // front.
            if (results.size() >= kMaxKept) {
                damaged = true;
                break;
            }
            if (std::optional<PendingRunResult> r = FromJson(entry)) {
                results.push_back(std::move(*r));
            } else {
                damaged = true;
            }
        }
    }
    // Writes back what could be read, so the same damage is not met again on the next load.
    if (damaged) WriteAll(results);
    return results;
}

// The front is the oldest result because Store appends new ones at the end.
std::optional<PendingRunResult> PendingRunResult::Load() {
    std::vector<PendingRunResult> results = LoadAll();
    if (results.empty()) return std::nullopt;
    return results.front();
}

std::optional<PendingRunResult> PendingRunResult::Find(const std::string& seed) {
    for (PendingRunResult& r : LoadAll()) {
        if (r.random_seed == seed) return r;
    }
    return std::nullopt;
}

// A result with a known seed is replaced in place and keeps its turn in the order; a new one goes
// last. Past kMaxKept the oldest is given up.
void PendingRunResult::Store() const {
    std::vector<PendingRunResult> results = LoadAll();
    bool replaced = false;
    for (PendingRunResult& r : results) {
        if (r.random_seed == random_seed) {
            r = *this;
            replaced = true;
        }
    }
    if (!replaced) results.push_back(*this);
    while (results.size() > kMaxKept) results.erase(results.begin());
    WriteAll(results);
}

// An unknown seed leaves the storage unwritten, so clearing twice does no harm.
void PendingRunResult::Clear(const std::string& seed) {
    std::vector<PendingRunResult> results = LoadAll();
    const size_t before = results.size();
    std::erase_if(results, [&seed](const PendingRunResult& r) { return r.random_seed == seed; });
    if (results.size() != before) WriteAll(results);
}

// A tutorial run is confirmed by "OK" alone; "LV" and "CLEAR" count for other runs only.
// GameManager::ApplyResult applies the same rule and must change along with this one.
bool PendingRunResult::Accepted(const std::string& code) const {
    if (tutorial) return code == "OK";
    return code == "OK" || code == "LV" || code == "CLEAR";
}

void PendingRunResult::Send(ServerFunctionGameRuns::RunResultCallback callback) const {
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    if (!server) {
        // Without a running service the callback gets a default reply before Send returns, so
        // callers must have their state ready beforehand.
        if (callback) callback(RunResultReply{});
        return;
    }
    if (tutorial) {
        server->Game_Result_Renewal_Tutorial(user_index, clear_stage, monster_kill, result_gold, weapon_type,
                                             [callback = std::move(callback)](const std::string& code) {
                                                 RunResultReply reply;
                                                 reply.msg = code;
                                                 if (callback) callback(reply);
                                             });
        return;
    }
    server->Game_Result_Renewal(*this, std::move(callback));
}
