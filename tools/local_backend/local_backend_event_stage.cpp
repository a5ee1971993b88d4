// The event stages (melee, ranged and boss events): the start takes what the launch costs and records the
// run; a result is taken only for a run that was started, is bounded by what the run could have earned at
// its level (the client's sums are never taken on trust), and is credited once: the same result sent
// again (its reply was lost) gets the first reply and credits nothing more.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::Add32;
using fields::AppendItem;
using fields::Clamp32;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

constexpr size_t kMaxSeedLength = 64;
// A boss-event run finds at most three items (the drops stop once the list reads longer than four
// characters), each of the item numbers 1 to 32.
constexpr size_t kMaxFoundItems = 3;
constexpr int64_t kLastFoundItem = 32;
// The run's percentage bonuses (the hero's gold and experience increases and the pass) at most triple
// what the kills dropped.
constexpr int64_t kBonusFactor = 3;

std::optional<int64_t> Count(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return value;
}

std::optional<std::string> Text(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// "3,12,7" (empty: none); nullopt when an element is not an item number or there are too many.
std::optional<std::vector<int64_t>> FoundItems(const std::string& text) {
    std::vector<int64_t> items;
    if (text.empty()) return items;
    size_t start = 0;
    while (start <= text.size()) {
        if (items.size() >= kMaxFoundItems) return std::nullopt;
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part(text.data() + start, comma - start);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 1 ||
            value > kLastFoundItem)
            return std::nullopt;
        items.push_back(value);
        start = comma + 1;
    }
    return items;
}

constexpr const char* kScrollKeys[] = {"scroll_hero",     "scroll_sword",   "scroll_bow",
                                       "scroll_magic",    "scroll_armor",   "scroll_ring",
                                       "scroll_bracelet", "scroll_earring", "scroll_necklace"};
constexpr const char* kScrollFields[] = {
    "result_scroll_sword", "result_scroll_bow",      "result_scroll_magic",   "result_scroll_armor",
    "result_scroll_ring",  "result_scroll_bracelet", "result_scroll_earring", "result_scroll_necklace"};
constexpr const char* kItemArrays[] = {"user_item_index", "item_index",    "item_grade",    "item_level",
                                       "item_option_1",   "item_option_2", "item_option_3", "item_bookmark"};

}  // namespace

bool LocalBackend::LoadEventStageTable(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> rows;
    using design_table::NonNegative;
    if (!design_table::ReadColumns(
            folder + "/EventStage_Enemy_Info.csv",
            {NonNegative("Stage_Enemy_Gold"), NonNegative("Stage_Enemy_Exp"), NonNegative("Stage_Boss_Gold"),
             NonNegative("Stage_Boss_Exp"), NonNegative("Stage_Drop_Min"), NonNegative("Stage_Drop_Max")},
            &rows, error))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_.eventStages.clear();
    for (const auto& row : rows) {
        Configuration::EventStageRow r;
        r.enemyGold = Clamp32(row[0]);
        r.enemyExp = Clamp32(row[1]);
        r.bossGold = Clamp32(row[2]);
        r.bossExp = Clamp32(row[3]);
        r.dropMin = Clamp32(row[4]);
        r.dropMax = Clamp32(row[5]);
        configuration_.eventStages.push_back(r);
    }
    return true;
}

Reply LocalBackend::EventStageStart(const json& request) {
    const Reply reply = EventStart(request);
    const json body = json::parse(reply.body, nullptr, false);
    if (!body.is_object() || body.value("msg", std::string()) != "OK") return reply;
    const std::optional<int64_t> user = Count(request, "user_index");
    const std::optional<int64_t> type = Count(request, "byte_index");
    if (!user || !type || !store_.AddRunStart(*user, static_cast<int32_t>(*type), ServerZoneNow()))
        return MsgReply("ERROR");
    return reply;
}

Reply LocalBackend::EventStageResult(const json& request, int32_t kind) {
    const std::optional<int64_t> user = Count(request, "user_index");
    const std::optional<int64_t> level = Count(request, "event_level");
    const std::optional<int64_t> cleared = Count(request, "clear_stage");
    const std::optional<int64_t> gold = Count(request, "result_gold");
    const std::optional<int64_t> exp = Count(request, "result_exp");
    const std::optional<int64_t> weapon = Count(request, "weapon_type");
    const std::optional<std::string> seed = Text(request, "random_seed");
    if (!user || !level || !cleared || !gold || !exp || !weapon || !seed || seed->empty() ||
        seed->size() > kMaxSeedLength)
        return MsgReply("ERROR");
    std::array<int64_t, 9> scrolls{};
    std::vector<int64_t> items;
    if (kind == 2) {
        for (size_t k = 0; k < 8; ++k) {
            const std::optional<int64_t> n = Count(request, kScrollFields[k]);
            if (!n) return MsgReply("ERROR");
            scrolls[k + 1] = *n;
        }
    } else if (kind == 3) {
        const std::optional<int64_t> hero = Count(request, "result_scroll_hero");
        const std::optional<std::string> itemText = Text(request, "result_item");
        if (!hero || !itemText) return MsgReply("ERROR");
        const std::optional<std::vector<int64_t>> found = FoundItems(*itemText);
        if (!found) return MsgReply("NO");
        scrolls[0] = *hero;
        items = *found;
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    if (account->banned) return MsgReply("BAN");
    if (const std::optional<std::string> first = store_.RunResultReply(*user, *seed))
        return Reply{200, *first};
    const std::optional<int64_t> start = store_.OpenRunStart(*user, 10 + kind);
    if (!start) return MsgReply("NO");

    // What the run could have earned at its level: its rooms, each of at most maxKillsPerRoom enemies at
    // the enemy values, and its bosses at the boss values; the melee event pays five times the gold and
    // twice the experience per kill, and adds up to five percent of the level's experience at the end.
    if (*level < 1 || *level > static_cast<int64_t>(configuration_.eventStages.size())) return MsgReply("NO");
    const Configuration::EventStageRow& row = configuration_.eventStages[static_cast<size_t>(*level - 1)];
    const int64_t rooms = kind == 3 ? 10 : 30;
    if (*cleared > rooms) return MsgReply("NO");
    const int64_t played = std::min(*cleared + 1, rooms);
    const int64_t kills = played * configuration_.maxKillsPerRoom;
    const int64_t bosses = kind == 3 ? played : std::min<int64_t>(3, played / 10);
    const int64_t goldPer = kind == 1 ? 5 : 1;
    const int64_t expPer = kind == 1 ? 2 : 1;
    const int64_t goldCap =
        kBonusFactor * goldPer * (kills * (row.enemyGold + 1LL) + bosses * (row.bossGold + 1LL));
    int64_t expCap = kBonusFactor * expPer * (kills * (row.enemyExp + 1LL) + bosses * (row.bossExp + 1LL));
    int64_t playerLevel = Stored(account->record, "player_level");
    if (kind == 1) {
        const auto need = configuration_.levelExp.find(static_cast<int32_t>(Clamp32(playerLevel)));
        if (need != configuration_.levelExp.end()) expCap += need->second / 20 + 1;
    }
    if (*gold > goldCap || *exp > expCap) return MsgReply("NO");
    const int64_t boxes = kills + bosses;
    const int64_t dropMax = std::max<int64_t>(0, row.dropMax);
    int64_t equipmentScrolls = 0;
    for (size_t k = 1; k <= 8; ++k) equipmentScrolls += scrolls[k];
    if (equipmentScrolls > boxes * dropMax || scrolls[0] > 2 * boxes * dropMax) return MsgReply("NO");

    ordered_json& record = account->record;
    record["gold"] = Stored(record, "gold") + *gold;  // 64-bit; the sum of two 32-bit values fits
    for (size_t k = 0; k < 9; ++k)
        if (scrolls[k] > 0) Add32(record, kScrollKeys[k], scrolls[k]);

    // Experience, then the level-ups it pays for (each with its rubies).
    int64_t score = Clamp32(Stored(record, "score") + *exp);
    bool levelUp = false;
    while (playerLevel < configuration_.maxLevel) {
        const auto need = configuration_.levelExp.find(static_cast<int32_t>(Clamp32(playerLevel)));
        if (need == configuration_.levelExp.end() || need->second <= 0 || score < need->second) break;
        score -= need->second;
        ++playerLevel;
        levelUp = true;
        record["ruby"] = Stored(record, "ruby") + configuration_.levelUpRuby;
    }
    record["score"] = score;
    record["player_level"] = playerLevel;

    // The found items, numbered after the highest the account holds: grade 1 as stored, level 1, no options.
    for (const char* key : kItemArrays) {
        if (!record.contains(key) || !record[key].is_array()) record[key] = ordered_json::array();
    }
    int64_t next = NextItemKey(record);
    if (next + static_cast<int64_t>(items.size()) > std::numeric_limits<int32_t>::max())
        return MsgReply("ERROR");
    const int64_t first = next;
    for (const int64_t item : items) AppendItem(record, next++, item, 1);
    CountCubeMission(record, CubeMission::Adventure);
    CountEventStageResult(record, kind, *level, *cleared >= rooms, *weapon);

    ordered_json body = ordered_json::object();
    body["msg"] = levelUp ? "LV" : "OK";
    if (kind == 3) body["item_index_first"] = first;
    if (levelUp) body["energy"] = Clamp32(Stored(record, "energy"));
    const std::string reply = body.dump();
    // Special-event tokens: two a room of the boss event, five every ten rooms of the others.
    const int64_t tokens = kind == 3 ? 2 * *cleared : 5 * (*cleared / 10);
    if (!CreditSpecialTokens(*user, tokens)) return MsgReply("ERROR");
    if (!store_.FinishRun(*user, *start, *seed, reply, record)) return MsgReply("ERROR");
    return Reply{200, reply};
}

}  // namespace local_backend
