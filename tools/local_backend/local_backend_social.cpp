// The rankings, the raid's result and shop, the PvP result, the profiles, the friends and the name tag.
// Boards are read from every account's stored results in the store, so they survive a restart; the raid
// shop's prices and rewards are the server's own table; a raid result is taken once for the raid run the
// server started, a PvP result once for the opponent it drew, and the points they store are the server's
// own sums. Friendships change only between two real accounts, never with oneself.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::Clamp32;
using fields::MsgReply;
using fields::Number;

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int64_t kPageRows = 10;
constexpr int64_t kPages = 10;
// The name tags a profile can show (keys 0 to 19 of the owned bit list).
constexpr int64_t kNametags = 20;
// The mail families the two fixed-key claims pay; every other claim refuses them.
constexpr int32_t kFixedRankingMail = 100;
constexpr int32_t kRaidRankingMail = 200;

int64_t StoredOr(const ordered_json& record, const std::string& key, int64_t fallback = 0) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

std::string StoredText(const ordered_json& record, const std::string& key, const std::string& fallback) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void AddClamped(ordered_json& record, const char* key, int64_t amount) {
    record[key] = Clamp32(StoredOr(record, key) + amount);
}

// Element i of a stored array as a whole number, 0 when missing.
int64_t At(const ordered_json& record, const char* key, size_t i) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array() || i >= it->size() || !(*it)[i].is_number_integer()) return 0;
    return (*it)[i].get<int64_t>();
}

size_t ArraySize(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_array() ? it->size() : 0;
}

// The position of hero number `hero` in the record's heroes; nullopt when the account does not own it.
std::optional<size_t> HeroSlot(const ordered_json& record, int64_t hero) {
    for (size_t i = 0; i < ArraySize(record, "hero_index"); ++i) {
        if (At(record, "hero_index", i) == hero) return i;
    }
    return std::nullopt;
}

// The captain shown for an account: its chosen hero while it owns it, else its first hero (hero 1 for a
// record without heroes), with the skin that hero wears.
std::pair<int64_t, int64_t> Captain(const ordered_json& record) {
    int64_t hero = StoredOr(record, "captain_hero");
    std::optional<size_t> slot = hero >= 1 ? HeroSlot(record, hero) : std::nullopt;
    if (!slot && ArraySize(record, "hero_index") > 0) {
        slot = 0;
        hero = At(record, "hero_index", 0);
    }
    if (!slot) return {1, 0};
    return {hero, std::max<int64_t>(At(record, "hero_skin", *slot), 0)};
}

// "hh:mm:ss" of a time in seconds, for a best run stored without its text.
std::string RecordText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// The page number of a board request (1 to 10); nullopt outside.
std::optional<int64_t> Page(const json& request) {
    const std::optional<int64_t> page = Number(request, "page");
    if (!page || *page < 1 || *page > kPages) return std::nullopt;
    return page;
}

// The raid row's numbers after the points, in the client's order, and their keys in a stored best run.
constexpr const char* kRaidHeroKeys[] = {"hero_index_1", "hero_index_2", "hero_index_3", "hero_skin_1",
                                         "hero_skin_2",  "hero_skin_3",  "hero_point_1", "hero_point_2",
                                         "hero_point_3", "hero_atk_1",   "hero_atk_2",   "hero_atk_3",
                                         "hero_hp_1",    "hero_hp_2",    "hero_hp_3"};

std::string RaidBestKey(int64_t type) {
    return "raid_best_" + std::to_string(type);
}
std::string RaidPointKey(int64_t type) {
    return "raid_best_point_" + std::to_string(type);
}

// The stored hero numbers of an account's best raid run (zeros without one).
int64_t RaidHeroValue(const ordered_json& record, int64_t type, const char* key) {
    const auto best = record.find(RaidBestKey(type));
    if (best == record.end() || !best->is_object()) return 0;
    return StoredOr(*best, key);
}

// The raid's reward by total damage, the same tier table the client shows: raid tokens and rubies.
struct RaidReward {
    int64_t tokens = 0;
    int64_t rubies = 0;
};
RaidReward RaidRewardFor(int64_t t) {
    if (t < 100000) return {5, 50};
    if (t < 1000000) return {(t + 199999) / 200000 + 5, t / 100000 + 50};
    if (t < 10000000) return {t / 1000000 + 10, (t - 1000000) / 1000000 + 60};
    if (t < 20000000) return {t / 2000000 + 15, (t - 10000000) / 2000000 * 5 + 75};
    return {25, 100};
}
// An account without a ranked raid run of the kind gets this many rubies more with its first result.
constexpr int64_t kRaidUnrankedBonusRubies = 1000;

// The raid shop: tokens of each row (1 to 10).
constexpr std::array<int64_t, 10> kRaidShopPrices = {300, 300, 300, 300, 200, 200, 100, 30, 200, 500};
constexpr int64_t kRaidShopHeroTokens = 5;

}  // namespace

bool LocalBackend::LoadRaidTables(const std::string& folder, std::string* error) {
    raid_ceiling::Tables tables;
    if (!raid_ceiling::ReadTables(folder, &tables, error)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_.raidTables = std::move(tables);
    return true;
}

// ---- the tower boards ----

Reply LocalBackend::TowerBoardPage(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "top_type");
    const std::optional<int64_t> page = Page(request);
    if (!user || !type || *type < 1 || *type > 3 || !page || !store_.ViewByIndex(*user))
        return MsgReply("ERROR");
    const std::string t = std::to_string(*type);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (const char* key :
         {"user_index", "user_nickname", "top_floor", "top_record", "top_character", "top_character_skin",
          "top_character_atk", "top_character_hp", "top_skill_list", "nametag"})
        body[key] = ordered_json::array();
    for (const Account& a :
         store_.TowerPage(static_cast<int32_t>(*type), (*page - 1) * kPageRows, kPageRows)) {
        const ordered_json& r = a.record;
        body["user_index"].push_back(a.userIndex);
        body["user_nickname"].push_back(a.nickname);
        body["top_floor"].push_back(StoredOr(r, "top_best_floor_" + t));
        body["top_record"].push_back(
            StoredText(r, "top_best_record_" + t, RecordText(StoredOr(r, "top_best_time_" + t))));
        body["top_character"].push_back(StoredOr(r, "top_best_character_" + t, Captain(r).first));
        body["top_character_skin"].push_back(StoredOr(r, "top_best_skin_" + t));
        body["top_character_atk"].push_back(StoredOr(r, "top_best_atk_" + t));
        body["top_character_hp"].push_back(StoredOr(r, "top_best_hp_" + t));
        body["top_skill_list"].push_back(StoredText(r, "top_best_skills_" + t, ""));
        body["nametag"].push_back(StoredOr(r, "nametag"));
    }
    return Reply{200, body.dump()};
}

// The account's own rows of the three towers; a tower it never finished has place -1 and floor 0.
Reply LocalBackend::TowerBoardMine(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    const ordered_json& r = account->record;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (const char* key : {"top_type", "top_ranking", "top_floor", "top_record", "top_character",
                            "top_character_skin", "top_character_atk", "top_character_hp", "top_skill_list"})
        body[key] = ordered_json::array();
    for (int32_t type = 1; type <= 3; ++type) {
        const std::string t = std::to_string(type);
        const int64_t floor = StoredOr(r, "top_best_floor_" + t, -1);
        int64_t rank = -1;
        if (floor >= 0) {
            const std::optional<int64_t> place =
                store_.TowerRank(account->userIndex, type, floor, StoredOr(r, "top_best_time_" + t));
            if (!place) return MsgReply("ERROR");
            rank = *place;
        }
        body["top_type"].push_back(type);
        body["top_ranking"].push_back(rank);
        body["top_floor"].push_back(std::max<int64_t>(floor, 0));
        body["top_record"].push_back(
            StoredText(r, "top_best_record_" + t, RecordText(StoredOr(r, "top_best_time_" + t))));
        body["top_character"].push_back(StoredOr(r, "top_best_character_" + t, Captain(r).first));
        body["top_character_skin"].push_back(StoredOr(r, "top_best_skin_" + t));
        body["top_character_atk"].push_back(StoredOr(r, "top_best_atk_" + t));
        body["top_character_hp"].push_back(StoredOr(r, "top_best_hp_" + t));
        body["top_skill_list"].push_back(StoredText(r, "top_best_skills_" + t, ""));
    }
    return Reply{200, body.dump()};
}

// ---- the raid boards, result and shop ----

Reply LocalBackend::RaidBoardPage(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "raid_type");
    const std::optional<int64_t> page = Page(request);
    if (!user || !type || *type < 1 || *type > 2 || !page || !store_.ViewByIndex(*user))
        return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (const char* key : {"user_index", "user_nickname", "nametag", "raid_point"})
        body[key] = ordered_json::array();
    for (const char* key : kRaidHeroKeys) body[key] = ordered_json::array();
    for (const Account& a :
         store_.RaidPage(static_cast<int32_t>(*type), (*page - 1) * kPageRows, kPageRows)) {
        body["user_index"].push_back(a.userIndex);
        body["user_nickname"].push_back(a.nickname);
        body["nametag"].push_back(StoredOr(a.record, "nametag"));
        body["raid_point"].push_back(StoredOr(a.record, RaidPointKey(*type)));
        for (const char* key : kRaidHeroKeys) body[key].push_back(RaidHeroValue(a.record, *type, key));
    }
    return Reply{200, body.dump()};
}

// The account's own raid row: "OK" with its place and best run, "NO" with place -1 and zeros before its
// first result of that raid.
Reply LocalBackend::RaidBoardMine(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "raid_type");
    const std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account || !type || *type < 1 || *type > 2) return MsgReply("ERROR");
    const ordered_json& r = account->record;
    const bool ranked = r.contains(RaidPointKey(*type));
    // An account without a ranked run of the kind is told the client's unranked place, 99999, by which
    // its client credits the first result's unranked bonus as this server pays it.
    int64_t rank = 99999;
    if (ranked) {
        const std::optional<int64_t> place = store_.RaidRank(account->userIndex, static_cast<int32_t>(*type),
                                                             StoredOr(r, RaidPointKey(*type)));
        if (!place) return MsgReply("ERROR");
        rank = *place;
    }
    ordered_json body = ordered_json::object();
    body["msg"] = ranked ? "OK" : "NO";
    body["ranking"] = rank;
    body["nametag"] = StoredOr(r, "nametag");
    body["raid_point"] = StoredOr(r, RaidPointKey(*type));
    for (const char* key : kRaidHeroKeys) body[key] = RaidHeroValue(r, *type, key);
    return Reply{200, body.dump()};
}

// A raid result, taken once for the raid run of that kind the server started: up to three distinct
// heroes the account owns (the first place filled, empty places all zero), each wearing no skin or the
// one the record gives it, with positive attack and health and a share of the points that is not
// negative. The run's points are the server's sum of the shares, and they must be what the client sent;
// the account keeps its best run of each raid kind. A share above what its hero could deal in one turn
// (its attack ceiling from the record, raid_ceiling.h) or within the run's time since its start, or a sum
// above what the strongest of them could deal in that time, is refused with "NO": the run is then over
// and credits nothing.
Reply LocalBackend::RaidResult(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> type = Number(request, "raid_type");
    const std::optional<int64_t> point = Number(request, "raid_point");
    std::array<int64_t, std::size(kRaidHeroKeys)> values{};
    for (size_t k = 0; k < values.size(); ++k) {
        const std::optional<int64_t> v = Number(request, kRaidHeroKeys[k]);
        if (!v) return Raw("ERROR");
        values[k] = *v;
    }
    if (!user || !type || !point || *type < 1 || *type > 2) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    if (account->banned) return Raw("BAN");
    ordered_json& r = account->record;
    const std::string startKey = "raid_start_" + std::to_string(*type);
    const auto start = r.find(startKey);
    if (start == r.end() || !start->is_number_integer()) return Raw("NO");
    const int64_t elapsed = std::max<int64_t>(ResultClock() - start->get<int64_t>(), 0);
    int64_t sum = 0;
    std::set<int64_t> heroes;
    // What the heroes could have dealt: each in its own turn, none longer than a turn or the run.
    const int64_t factor = configuration_.raidDamagePerAttackSecond;
    const int64_t turn = std::min(elapsed, configuration_.raidTurnSeconds);
    bool withinCeiling = true;
    int64_t strongest = 0;
    for (size_t slot = 0; slot < 3; ++slot) {
        const int64_t hero = values[slot], skin = values[3 + slot], share = values[6 + slot];
        const int64_t atk = values[9 + slot], hp = values[12 + slot];
        if (hero == 0) {
            if (slot == 0 || skin != 0 || share != 0 || atk != 0 || hp != 0) return Raw("ERROR");
            continue;
        }
        const std::optional<size_t> owned = HeroSlot(r, hero);
        if (!owned || !heroes.insert(hero).second) return Raw("ERROR");
        if (skin != 0 && skin != At(r, "hero_skin", *owned)) return Raw("ERROR");
        if (share < 0 || atk <= 0 || hp <= 0 || atk > std::numeric_limits<int32_t>::max() ||
            hp > std::numeric_limits<int32_t>::max())
            return Raw("ERROR");
        sum += share;
        if (sum > std::numeric_limits<int32_t>::max()) return Raw("ERROR");
        const std::optional<int64_t> attack =
            raid_ceiling::HeroAttackCeiling(configuration_.raidTables, r, hero);
        if (!attack || share > raid_ceiling::DamageCeiling(*attack, factor, turn)) withinCeiling = false;
        strongest = std::max(strongest, attack.value_or(0));
    }
    if (sum != *point) return Raw("ERROR");
    const int64_t turns = static_cast<int64_t>(heroes.size());
    if (sum > raid_ceiling::DamageCeiling(strongest, factor,
                                          std::min(elapsed, turns * configuration_.raidTurnSeconds)))
        withinCeiling = false;
    // The run is over whichever way its result goes.
    r.erase(startKey);
    EndLaunch(*user, "raid_" + std::to_string(*type));
    // More damage than the account's heroes could deal in the run's time: nothing is credited.
    if (!withinCeiling) {
        if (!store_.SetRecord(*user, r)) return Raw("ERROR");
        return Raw("NO");
    }
    // The run's reward by the tier table, credited here once: the run's start is gone now, so the same
    // result sent again is answered "NO" and credits nothing.
    const bool unranked = !r.contains(RaidPointKey(*type));
    const RaidReward reward = RaidRewardFor(sum);
    AddClamped(r, "raid_token", reward.tokens);
    AddClamped(r, "ruby", reward.rubies + (unranked ? kRaidUnrankedBonusRubies : 0));
    if (!r.contains(RaidPointKey(*type)) || sum > StoredOr(r, RaidPointKey(*type))) {
        r[RaidPointKey(*type)] = sum;
        ordered_json best = ordered_json::object();
        for (size_t k = 0; k < values.size(); ++k) best[kRaidHeroKeys[k]] = values[k];
        r[RaidBestKey(*type)] = std::move(best);
    }
    CountCubeMission(r, CubeMission::Raid);
    CountMission(r, MissionAction::RaidResult);
    if (!store_.SetRecord(*user, r)) return Raw("ERROR");
    return Raw("OK");
}

// A raid shop row bought with the server's raid tokens at the server's price; "NO" with too few. The
// hero-token row draws its hero here and names it (hero number) in "ranking".
Reply LocalBackend::RaidShop(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> row = Number(request, "byte_index");
    if (!user || !row || *row < 1 || *row > static_cast<int64_t>(kRaidShopPrices.size()))
        return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account || account->banned) return MsgReply("ERROR");
    ordered_json& r = account->record;
    const int64_t price = kRaidShopPrices[static_cast<size_t>(*row - 1)];
    const int64_t tokens = StoredOr(r, "raid_token");
    if (tokens < price) return MsgReply("NO");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    switch (*row) {
        case 1:
            AddClamped(r, "scroll_skill_sword", 1);
            break;
        case 2:
            AddClamped(r, "scroll_skill_bow", 1);
            break;
        case 3:
            AddClamped(r, "scroll_skill_magic", 1);
            break;
        case 4: {
            const std::optional<int32_t> hero = RollHero(0, 0);
            if (!hero || *hero < 1) return MsgReply("ERROR");
            PadHeroTokens(r, std::max(HeroCount(), *hero));
            ordered_json& held = r["hero_token"][static_cast<size_t>(*hero - 1)];
            held = Clamp32((held.is_number_integer() ? held.get<int64_t>() : 0) + kRaidShopHeroTokens);
            body["ranking"] = *hero;
            break;
        }
        case 5:
            AddClamped(r, "scroll_option", 1);
            break;
        case 6:
            AddClamped(r, "summon_card", 1);
            break;
        case 7:
            AddClamped(r, "rubykey", 1);
            break;
        case 8:
            AddClamped(r, "goldkey", 2);
            break;
        case 9:
            AddClamped(r, "gold", 100000);
            break;
        default:
            AddClamped(r, "gold", 300000);
            break;
    }
    r["raid_token"] = tokens - price;
    if (!store_.SetRecord(*user, r)) return MsgReply("ERROR");
    return Reply{200, body.dump()};
}

// ---- PvP ----

Reply LocalBackend::PvpBoardPage(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> season = Number(request, "season");
    const std::optional<int64_t> page = Page(request);
    if (!user || !season || !page || !store_.ViewByIndex(*user)) return MsgReply("ERROR");
    // Only the running season (the one the version check names) has a board.
    if (*season != 1) return MsgReply("NO");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (const char* key : {"user_index", "user_nickname", "pvp_point", "nametag"})
        body[key] = ordered_json::array();
    for (const Account& a : store_.PvpPage((*page - 1) * kPageRows, kPageRows)) {
        body["user_index"].push_back(a.userIndex);
        body["user_nickname"].push_back(a.nickname);
        body["pvp_point"].push_back(StoredOr(a.record, "pvp_point", BackendStore::kPvpStartPoints));
        body["nametag"].push_back(StoredOr(a.record, "nametag"));
    }
    return Reply{200, body.dump()};
}

int64_t LocalBackend::PvpPointAfter(int64_t point, int32_t resultType) {
    int64_t change = 0;
    if (resultType == 1) change = 10;
    if (resultType == 0 && point > 500) change = -10;
    return std::clamp<int64_t>(point + change, 0, std::numeric_limits<int32_t>::max());
}

bool LocalBackend::SettleAbandonedPvp(ordered_json& record) {
    if (!record.contains("pvp_vs_index")) return false;
    record.erase("pvp_vs_index");
    record.erase("pvp_vs_time");
    record["pvp_point"] = PvpPointAfter(StoredOr(record, "pvp_point", BackendStore::kPvpStartPoints), 0);
    AddClamped(record, "pvp_lose", 1);
    return true;
}

// Whether a battle reported as `resultType` (0 loss, 1 win, 2 draw) lasting `battleSeconds` of battle time
// fits the `elapsed` seconds the server counted since the draw: battle time runs at most at the fastest
// game speed, a win takes the least time a castle can fall in and a draw all thirty rounds.
bool LocalBackend::PvpLengthFits(const Configuration& c, int32_t resultType, int64_t battleSeconds,
                                 int64_t elapsed) {
    if (static_cast<double>(battleSeconds) > c.pvpSpeed * static_cast<double>(elapsed) + 1.0) return false;
    if (resultType == 1 && elapsed < c.pvpMinWinSeconds) return false;
    if (resultType == 2 && elapsed < c.pvpMinDrawSeconds) return false;
    return true;
}

// A PvP result, taken once for the opponent the last PvP start drew: the outcome (0 loss, 1 win, 2 draw)
// moves the account's points as the result screen counts them (PvpPointAfter); the
// battle's length and the sides' numbers must be in bounds, and none of them enters the sum. A battle
// shorter on the server's clock than its outcome or its reported length allows (PvpLengthFits) is refused
// with "NO": the drawn battle is then over and moves nothing.
Reply LocalBackend::PvpResult(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> vs = Number(request, "vs_user_index");
    const std::optional<int64_t> result = Number(request, "result_type");
    const std::optional<int64_t> seconds = Number(request, "battle_second");
    if (!user || !vs || !result || !seconds || *result < 0 || *result > 2 || *seconds < 0 ||
        *seconds > kMaxPvpSeconds)
        return MsgReply("ERROR");
    for (const char* key : {"user_combat", "vs_user_combat", "use_gold", "vs_use_gold"}) {
        const std::optional<int64_t> v = Number(request, key);
        if (!v || *v < 0 || *v > std::numeric_limits<int32_t>::max()) return MsgReply("ERROR");
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& r = account->record;
    if (account->banned || StoredOr(r, "pvp_vs_index", -1) != *vs || *vs == *user) return MsgReply("NO");
    const std::optional<Account> opponent = store_.FindByIndex(*vs);
    // The battle's length as the server measured it, from the draw (-1: no draw time was kept).
    const auto drawn = r.find("pvp_vs_time");
    int64_t elapsed = -1;
    if (drawn != r.end() && drawn->is_number_integer())
        elapsed = std::max<int64_t>(ResultClock() - drawn->get<int64_t>(), 0);
    r.erase("pvp_vs_index");
    r.erase("pvp_vs_time");
    if (!opponent || elapsed < 0 ||
        !PvpLengthFits(configuration_, static_cast<int32_t>(*result), *seconds, elapsed)) {
        store_.SetRecord(*user, r);
        return MsgReply("NO");
    }
    const int64_t point = StoredOr(r, "pvp_point", BackendStore::kPvpStartPoints);
    const int64_t after = PvpPointAfter(point, static_cast<int32_t>(*result));
    r["pvp_point"] = after;
    static const char* const kCounts[] = {"pvp_lose", "pvp_win", "pvp_draw"};
    AddClamped(r, kCounts[*result], 1);
    CountCubeMission(r, CubeMission::Pvp);
    if (!store_.SetRecord(*user, r)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["my_point"] = after;
    return Reply{200, body.dump()};
}

// ---- the two fixed-key ranking claims ----
// No screen sends them; they pay the two mail families no other claim pays, with the second reward the
// server stored in the mail: the fixed-key claim a gold, ruby, key or scroll reward, the raid claim a
// ruby or raid-token reward. A mail of another family or reward is refused with "NO".

namespace {

struct MailCheck {
    std::optional<Account> account;
    std::optional<StoredMail> mail;
    // Status 0 while the claim may go ahead.
    Reply refusal{0, {}};
};

MailCheck CheckRankingMail(BackendStore& store, const json& request, int32_t family, const std::string& now) {
    MailCheck check;
    const auto refuse = [&check](const char* code) {
        check.refusal = MsgReply(code);
        return check;
    };
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> index = Number(request, "int_index");
    if (!user || !index) return refuse("ERROR");
    check.account = store.FindByIndex(*user);
    if (!check.account) return refuse("ERROR");
    check.mail = store.FindMail(*user, *index);
    if (!check.mail || check.mail->received || check.mail->mail.rewardType1 != family) return refuse("NO");
    if (check.mail->mail.endDate <= now) return refuse("TIME");
    return check;
}

}  // namespace

Reply LocalBackend::MailGetRankingFixed(const json& request) {
    MailCheck check = CheckRankingMail(store_, request, kFixedRankingMail, ServerZoneNow());
    if (check.refusal.status != 0) return check.refusal;
    const Mail& m = check.mail->mail;
    // The reply's fourteen keys, with the record member and the mail reward type of each.
    struct Key {
        const char* reply;
        const char* member;
        int32_t type;
    };
    static constexpr Key kKeys[] = {{"reward_gold", "gold", 1},
                                    {"reward_ruby", "ruby", 2},
                                    {"reward_goldkey", "goldkey", 3},
                                    {"reward_rubykey", "rubykey", 4},
                                    {"reward_scroll_hero", "scroll_hero", 9},
                                    {"reward_scroll_sword", "scroll_sword", 6},
                                    {"reward_scroll_bow", "scroll_bow", 7},
                                    {"reward_scroll_magic", "scroll_magic", 8},
                                    {"reward_scroll_armor", "scroll_armor", 0},
                                    {"reward_scroll_ring", "scroll_ring", 0},
                                    {"reward_scroll_bracelet", "scroll_bracelet", 0},
                                    {"reward_scroll_earring", "scroll_earring", 0},
                                    {"reward_scroll_necklace", "scroll_necklace", 0},
                                    {"reward_scroll_option", "scroll_option", 10}};
    const bool known = m.reward2 >= 0 && std::any_of(std::begin(kKeys), std::end(kKeys), [&](const Key& k) {
                           return k.type != 0 && k.type == m.rewardType2;
                       });
    if (!known) return MsgReply("NO");
    ordered_json& r = check.account->record;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (const Key& k : kKeys) {
        const int64_t amount = k.type == m.rewardType2 ? m.reward2 : 0;
        AddClamped(r, k.member, amount);
        body[k.reply] = amount;
    }
    if (!store_.SetMailReceived(check.account->userIndex, m.mailIndex) ||
        !store_.SetRecord(check.account->userIndex, r))
        return MsgReply("ERROR");
    return Reply{200, body.dump()};
}

Reply LocalBackend::MailGetRankingRaid(const json& request) {
    MailCheck check = CheckRankingMail(store_, request, kRaidRankingMail, ServerZoneNow());
    if (check.refusal.status != 0) return check.refusal;
    const Mail& m = check.mail->mail;
    if (m.reward2 < 0 || (m.rewardType2 != 2 && m.rewardType2 != 14)) return MsgReply("NO");
    const int64_t ruby = m.rewardType2 == 2 ? m.reward2 : 0;
    const int64_t tokens = m.rewardType2 == 14 ? m.reward2 : 0;
    ordered_json& r = check.account->record;
    AddClamped(r, "ruby", ruby);
    AddClamped(r, "raid_token", tokens);
    if (!store_.SetMailReceived(check.account->userIndex, m.mailIndex) ||
        !store_.SetRecord(check.account->userIndex, r))
        return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["reward_ruby"] = ruby;
    body["reward_token"] = tokens;
    return Reply{200, body.dump()};
}

// ---- profiles ----

// A profile: the account's level, captain, name tag, progress, best tower floors, raid and PvP places,
// talent and mastery totals and heroes.
Reply LocalBackend::UserInfo(const Account& account) {
    const ordered_json& r = account.record;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["user_index"] = account.userIndex;
    body["nickname"] = account.nickname;
    body["player_level"] = StoredOr(r, "player_level", 1);
    const auto [captain, skin] = Captain(r);
    body["captain_hero"] = captain;
    body["captain_skin"] = skin;
    body["name_tag"] = StoredOr(r, "nametag");
    body["chapter_clear"] = StoredOr(r, "chapter_clear");
    body["hell_clear"] = StoredOr(r, "hell_clear");
    for (int32_t type = 1; type <= 3; ++type) {
        std::string floorKey("top_best_floor_");
        floorKey += std::to_string(type);
        body["top_" + std::to_string(type)] = std::max<int64_t>(StoredOr(r, floorKey), 0);
    }
    for (int32_t type = 1; type <= 2; ++type) {
        int64_t place = 0;
        if (r.contains(RaidPointKey(type))) {
            place = store_.RaidRank(account.userIndex, type, StoredOr(r, RaidPointKey(type))).value_or(0);
        }
        body[type == 1 ? "raid" : "raid_2"] = place;
    }
    const int64_t point = StoredOr(r, "pvp_point", BackendStore::kPvpStartPoints);
    body["pvp_point"] = point;
    // A player who never fought a PvP battle holds no points of its own and has no place (0), as a raid
    // without a result has none: the starting points are no ranking.
    body["pvp_ranking"] = r.contains("pvp_point") ? store_.PvpRank(account.userIndex, point).value_or(0) : 0;
    int64_t ability = 0, mastery = 0;
    const auto talents = r.find("talents");
    if (talents != r.end() && talents->is_object()) {
        for (const auto& [key, value] : talents->items()) {
            if (!value.is_number_integer()) continue;
            const int64_t level = std::max<int64_t>(value.get<int64_t>(), 0);
            if (key.rfind("ability_", 0) == 0) ability += level;
            if (key.rfind("mastery_", 0) == 0) mastery += level;
        }
    }
    body["ability"] = Clamp32(ability);
    body["mastery"] = Clamp32(mastery);
    static const char* const kHeroKeys[] = {"hero_index", "hero_level", "hero_upgrade", "hero_skin"};
    size_t n = SIZE_MAX;
    for (const char* key : kHeroKeys) n = std::min(n, ArraySize(r, key));
    for (const char* key : kHeroKeys) {
        ordered_json column = ordered_json::array();
        for (size_t i = 0; i < n; ++i) column.push_back(At(r, key, i));
        body[key] = std::move(column);
    }
    return Reply{200, body.dump()};
}

Reply LocalBackend::UserInfoByIndex(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    return UserInfo(*account);
}

Reply LocalBackend::UserInfoByNickname(const json& request) {
    const auto it = request.find("nickname");
    if (it == request.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByNickname(it->get<std::string>());
    if (!account) return MsgReply("NO");
    return UserInfo(*account);
}

// ---- friends ----

Reply LocalBackend::FriendList(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> list = Number(request, "byte_index");
    if (!user || !list || *list < 1 || *list > 3 || !store_.ViewByIndex(*user)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (const char* key : {"friend_user_index", "friend_nickname", "friend_level", "friend_captain_hero",
                            "friend_hero_skin", "friend_lastdate"})
        body[key] = ordered_json::array();
    for (const Account& a : store_.FriendAccounts(*user, static_cast<int32_t>(*list))) {
        const auto [captain, skin] = Captain(a.record);
        body["friend_user_index"].push_back(a.userIndex);
        body["friend_nickname"].push_back(a.nickname);
        body["friend_level"].push_back(StoredOr(a.record, "player_level", 1));
        body["friend_captain_hero"].push_back(captain);
        body["friend_hero_skin"].push_back(skin);
        body["friend_lastdate"].push_back(a.lastLogin.empty() ? std::string("2000-01-01 00:00:00")
                                                              : a.lastLogin);
    }
    return Reply{200, body.dump()};
}

Reply LocalBackend::FriendIndex(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    if (!user || !store_.ViewByIndex(*user)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["friend_user_index"] = ordered_json::array();
    for (const Account& a : store_.FriendAccounts(*user, 1)) body["friend_user_index"].push_back(a.userIndex);
    return Reply{200, body.dump()};
}

// A friendship change between the account and another real account (raw codes): 1 a request ("EXIST"
// already friends, "TWICE" already sent, "OTHER" the other already asked, "FULL" the account's friends
// or sent requests at the limit, "FULL2" the other's friends or received requests at the limit); 2
// accept ("FULL"/"FULL2" when either side's friends are at the limit); 3 reject; 4 cancel; 5 remove.
// "NO" for oneself, an unknown account, or a request or friendship that is not there.
Reply LocalBackend::ChangeFriendStatus(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> other = Number(request, "int_index");
    const std::optional<int64_t> action = Number(request, "byte_index");
    if (!user || !other || !action || *action < 1 || *action > 5) return Raw("ERROR");
    const std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    if (*other == *user || !store_.ViewByIndex(*other)) return Raw("NO");
    const std::optional<BackendStore::FriendState> state = store_.FriendStateOf(*user, *other);
    if (!state) return Raw("ERROR");
    const auto atLimit = [this](int64_t who, int32_t list) {
        return store_.FriendCount(who, list).value_or(kMaxFriends) >= kMaxFriends;
    };
    using State = BackendStore::FriendState;
    bool done = false;
    switch (*action) {
        case 1:
            if (*state == State::Friends) return Raw("EXIST");
            if (*state == State::Sent) return Raw("TWICE");
            if (*state == State::Received) return Raw("OTHER");
            if (atLimit(*user, 1) || atLimit(*user, 3)) return Raw("FULL");
            if (atLimit(*other, 1) || atLimit(*other, 2)) return Raw("FULL2");
            done = store_.AddFriendRequest(*user, *other);
            break;
        case 2:
            if (*state != State::Received) return Raw("NO");
            if (atLimit(*user, 1)) return Raw("FULL");
            if (atLimit(*other, 1)) return Raw("FULL2");
            done = store_.AcceptFriendRequest(*other, *user);
            break;
        case 3:
            if (*state != State::Received) return Raw("NO");
            done = store_.RemoveFriendRequest(*other, *user);
            break;
        case 4:
            if (*state != State::Sent) return Raw("NO");
            done = store_.RemoveFriendRequest(*user, *other);
            break;
        default:
            if (*state != State::Friends) return Raw("NO");
            done = store_.RemoveFriends(*user, *other);
            break;
    }
    return done ? Raw("OK") : Raw("ERROR");
}

// ---- the name tag ----

// Equips name tag key byte_index - 1 (0 to 19) when the account owns it; key 0, the tag every account
// starts with, is always allowed. Raw codes.
Reply LocalBackend::ChangeCaptainNametag(const json& request) {
    const std::optional<int64_t> user = Number(request, "user_index");
    const std::optional<int64_t> value = Number(request, "byte_index");
    if (!user || !value || *value < 1 || *value > kNametags) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    const int64_t tag = *value - 1;
    const uint64_t owned = static_cast<uint64_t>(StoredOr(account->record, "mynametag"));
    if (tag != 0 && ((owned >> tag) & 1U) == 0) return Raw("NO");
    account->record["nametag"] = tag;
    return store_.SetRecord(*user, account->record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
