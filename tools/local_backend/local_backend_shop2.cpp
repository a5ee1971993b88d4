// The diamond shop, the free daily package and the mystic cube of the local backend: cube openings,
// the running season's pity count and its limited-skin claim, the season's name tag, cubes bought with
// diamonds and the cube mission board. Prices and prizes come from the tables below, never from the
// request; every draw is rolled here and stored with the account before the reply goes out. A limited
// skin drawn or claimed is announced as a system message of the server. The cube board's progress is
// counted here from the actions the server confirms (a new day's login, chapter, adventure, tower, raid
// and PvP results), one board per cube season.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::AppendItem;
using fields::JsonReply;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Number;
using fields::Rng;
using fields::Roll;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

// Each handler here reads its numbers from string fields, loads a copy of the account, edits that
// copy's JSON record and hands it back in one SetRecord call, so a refusal before that point costs
// the player nothing. CubeSeasonOpen gates the season handlers, and SeasonSkins gives them the
// skin keys that index the bits of "myskin". Opening cubes raises the season's pity count, which
// the claim checks and clears, while the mission board feeds new cubes back into "mystic_cube".
// Skin announcements go into a list shared under mutex_, and only after the record is stored.
constexpr int64_t kCubeDiamonds = 10;
constexpr int64_t kPityTarget = 200;
// Sent in place of a count for a season that keeps no pity.
constexpr int64_t kNoPity = 255;
constexpr int32_t kSkinPrize = 99;
constexpr int32_t kLimitedTokensPrize = 12;
constexpr int32_t kCubeMissions = 6;
// Six missions of five steps make 30 reward bits, 0 to 29, which fit the 63 bits that Bit and
// SetBit accept.
constexpr int32_t kCubeMissionSteps = 5;
// The season is added to this base, so seasons 1 to 6 use bits 13 to 18 of "mynametag".
constexpr int32_t kNametagBase = 12;
constexpr int64_t kFreePackRuby = 100;
constexpr int64_t kFreePackHeroScrolls = 30;
// The daily package renews at 06:00 in the server zone.
constexpr int64_t kFreePackResetSeconds = 6 * 3600;

// The record's scroll counts by scroll kind 0 to 12.
constexpr const char* kScrollKeys[] = {
    "scroll_hero",      "scroll_sword",       "scroll_bow",     "scroll_magic",    "scroll_armor",
    "scroll_ring",      "scroll_bracelet",    "scroll_earring", "scroll_necklace", "scroll_skill_sword",
    "scroll_skill_bow", "scroll_skill_magic", "scroll_option"};

// Accepts a value only as JSON text: an absent key or a bare JSON number gives no value, and the
// handlers answer that with an error.
std::optional<int64_t> IntField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(it->get_ref<const std::string&>());
}

// The sum is formed in 64 bits and then held between 0 and the 32-bit maximum, so a full balance
// stays full instead of wrapping: 2147483640 plus 10 is stored as 2147483647.
void Add(ordered_json& record, const char* key, int64_t amount) {
    const int64_t sum = Stored(record, key) + amount;
    record[key] = std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max());
}

// Positions outside 0 to 62 read as not set; bit 63 is left out because it is the sign bit of the
// stored number.
bool Bit(const ordered_json& record, const char* key, int32_t bit) {
    return bit >= 0 && bit < 63 && ((static_cast<uint64_t>(Stored(record, key)) >> bit) & 1u) != 0;
}

// An out-of-range position is ignored without a sign to the caller. The positions used here stay
// well below the limit: skin keys reach 25, name tags 18 and mission rewards 29.
void SetBit(ordered_json& record, const char* key, int32_t bit) {
    if (bit < 0 || bit >= 63) return;
    record[key] = static_cast<int64_t>(static_cast<uint64_t>(Stored(record, key)) | (uint64_t{1} << bit));
}

// Seconds since the epoch moved ahead by nine hours, so that dividing by 86400 changes the day at
// midnight of the server zone and not at midnight UTC.
int64_t ZoneSeconds() {
    const auto now = std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() + 9 * 3600;
}

// The skin keys of a cube season's three limited skins (middle key - 1 to middle key + 1).
std::optional<std::array<int32_t, 3>> SeasonSkins(int64_t season) {
    // Season 1 gives skins 6, 7 and 8, season 6 gives 23, 24 and 25. The bound in the next line
    // must grow together with this list, or a new entry stays unreachable.
    static constexpr int32_t kMiddle[] = {7, 10, 14, 17, 20, 24};
    if (season < 1 || season > 6) return std::nullopt;
    const int32_t middle = kMiddle[season - 1];
    return std::array<int32_t, 3>{middle - 1, middle, middle + 1};
}

// One prize of a cube, in the reply's vocabulary.
struct CubePrize {
    // The prize code: 1 gold, 2 ruby, 3 scrolls, 4 option scrolls, 5 hero tokens, 6 to 8 an item,
    // 9 and 10 the keys, 11 a summon card, and the two constants above for limited prizes.
    int32_t type = 0;
    // Usually a quantity, but the new item's inventory key for types 6 to 8 and the skin key plus
    // one for a skin.
    int32_t amount = 0;
    // Depends on the type: the hero for tokens, the scroll kind plus one for type 3, the item
    // number for an item, otherwise 0.
    int32_t detail = 0;
    int32_t option1 = 0;
    int32_t option2 = 0;
};

}  // namespace

// ---- diamonds and the free daily package ----

Reply LocalBackend::DiamondShop(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto offer = IntField(request, "shop_index");
    if (!user || !offer || *offer < 1 || *offer > 8) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    // Indexed by offer minus one; the range check on the offer above keeps the index inside the
    // list.
    static constexpr int64_t kPrices[] = {50, 50, 50, 30, 30, 10, 30, 30};
    const int64_t price = kPrices[*offer - 1];
    const int64_t diamonds = Stored(record, "diamond");
    if (diamonds < price) return Raw("NO");
    // The price comes off the same copy that receives the goods, so one store call saves both or
    // neither.
    record["diamond"] = diamonds - price;
    switch (*offer) {
        case 1:
        case 2:
        case 3:
            // Offers 1, 2 and 3 map to scroll kinds 9, 10 and 11, the three skill scrolls.
            Add(record, kScrollKeys[8 + *offer], 10);
            break;
        case 4:
            Add(record, kScrollKeys[12], 10);
            break;
        case 5:
            Add(record, "clear_ticket", 10);
            break;
        case 6:
            Add(record, kScrollKeys[0], 100);
            break;
        default: {
            // Offer 7 fills kinds 1 to 4 (the weapons and armor), offer 8 kinds 5 to 8 (the
            // jewellery), 100 of each.
            const int32_t first = *offer == 7 ? 1 : 5;
            for (int32_t kind = first; kind < first + 4; ++kind) Add(record, kScrollKeys[kind], 100);
            break;
        }
    }
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::DailyFreePackage(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    // Must run before the flag is read, or yesterday's package would still block today's. Its
    // result can be ignored: if it cleared the flag, the "NO" below is not reached and a granted
    // package stores the record anyway.
    RollFreePackDay(record);
    // Taking six hours off first makes 05:59 count as the day before and 06:00 as the new day.
    const int64_t day = (ZoneSeconds() - kFreePackResetSeconds) / 86400;
    const auto taken = record.find("is_daily_free_pack");
    if (taken != record.end() && taken->is_boolean() && taken->get<bool>()) return MsgReply("NO");
    const int32_t heroes = HeroCount();
    if (heroes < 1) return MsgReply("ERROR");
    const int32_t hero = 1 + Roll(heroes);
    Add(record, "ruby", kFreePackRuby);
    Add(record, kScrollKeys[0], kFreePackHeroScrolls);
    // The token list is lengthened before it is indexed, as an older or empty record may have no
    // entry yet for the drawn hero.
    PadHeroTokens(record, heroes);
    ordered_json& tokens = record["hero_token"];
    const size_t at = static_cast<size_t>(hero - 1);
    tokens[at] = (tokens[at].is_number_integer() ? tokens[at].get<int64_t>() : 0) + 1;
    record["is_daily_free_pack"] = true;
    // This is the day RollFreePackDay compares with; without it the flag would be cleared on the
    // next call and the package given again.
    record["free_pack_day"] = day;
    CountMission(record, MissionAction::FreeDailyPack);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["byte_parameter"] = hero;
    return JsonReply(body);
}

// Clears the taken flag once the package day differs from the stored one and returns true only if
// it changed the record, which tells a caller that there is something to store. The stored day
// itself is left alone until the next package is taken.
bool LocalBackend::RollFreePackDay(ordered_json& record) {
    const int64_t day = (ZoneSeconds() - kFreePackResetSeconds) / 86400;
    const auto taken = record.find("is_daily_free_pack");
    const bool isTaken = taken != record.end() && taken->is_boolean() && taken->get<bool>();
    if (!isTaken || Stored(record, "free_pack_day") == day) return false;
    record["is_daily_free_pack"] = false;
    return true;
}

// ---- the mystic cube ----

bool LocalBackend::CubeSeasonOpen(int64_t season) const {
    // Earlier seasons stay open along with the configured one. Callers dereference SeasonSkins
    // without a check of their own, so they must pass this test first.
    return season >= 1 && season <= configuration_.mysticCubeSeason && SeasonSkins(season).has_value();
}

// Stricter than being open: only the configured season counts, and only while the cube is running.
// Cubes of an earlier season still pay prizes but add no pity.
bool LocalBackend::CubeSeasonCountsPity(int64_t season) const {
    return configuration_.mysticCubeRunning && season == configuration_.mysticCubeSeason;
}

// Called after the record is stored, so that no skin is announced which the account failed to
// receive. The lock covers the list shared with SystemMessages.
void LocalBackend::AnnounceLimitedSkin(const Account& account, int32_t skinKey) {
    std::lock_guard<std::mutex> lock(mutex_);
    systemMessages_.push_back(SystemMessage{account.userIndex, account.nickname, skinKey});
}

// Returns a copy made under the lock, so the caller can go through it while other requests append.
std::vector<LocalBackend::SystemMessage> LocalBackend::SystemMessages() {
    std::lock_guard<std::mutex> lock(mutex_);
    return systemMessages_;
}

namespace {

// Rolls one prize of a season and writes it into the record. A limited skin the account owns already
// becomes limited hero tokens of the skin's hero.
CubePrize RollCubePrize(ordered_json& record, int64_t season, const LocalBackend::Configuration& config,
                        int32_t heroCount, const std::vector<int32_t>& cubeItems, bool* skinDrawn) {
    // Relies on the caller having passed CubeSeasonOpen; the optional is empty for any other
    // season.
    const std::array<int32_t, 3> skins = *SeasonSkins(season);
    // One roll from 0 to 99 is compared with rising limits, so each band's width is its chance in
    // percent: 1 skin, 2 limited tokens, 20 gold, 15 ruby, 15 scrolls, 8 option scrolls, 10 hero
    // tokens, 15 items, 6 gold keys, 4 ruby keys and 4 summon cards. Changing one limit also
    // changes the band after it.
    const int32_t r = Roll(100);
    auto tokensOf = [&](int32_t hero, int32_t amount) {
        // A skin's hero comes from the skin table and may lie beyond the hero count, so the list
        // is padded to whichever is larger.
        LocalBackend::PadHeroTokens(record, std::max(heroCount, hero));
        ordered_json& tokens = record["hero_token"];
        const size_t at = static_cast<size_t>(hero - 1);
        tokens[at] = (tokens[at].is_number_integer() ? tokens[at].get<int64_t>() : 0) + amount;
    };
    auto skinHero = [&](int32_t key) {
        const auto found = config.skinHeroes.find(key);
        // A skin key missing from the table falls back to hero 1, which keeps the index in
        // tokensOf from going below zero.
        return found == config.skinHeroes.end() ? 1 : found->second;
    };
    if (r < 1) {
        const int32_t key = skins[static_cast<size_t>(Roll(3))];
        // The record changes with each roll, so a skin drawn twice within one multiple opening is
        // already owned the second time and turns into tokens.
        if (!Bit(record, "myskin", key)) {
            SetBit(record, "myskin", key);
            *skinDrawn = true;
            // Skins are numbered from 1 in the reply, while the bits count from 0.
            return CubePrize{kSkinPrize, key + 1, 0, 0, 0};
        }
        const int32_t hero = skinHero(key);
        tokensOf(hero, 10);
        return CubePrize{kLimitedTokensPrize, 10, hero, 0, 0};
    }
    if (r < 3) {
        const int32_t hero = skinHero(skins[static_cast<size_t>(Roll(3))]);
        tokensOf(hero, 10);
        return CubePrize{kLimitedTokensPrize, 10, hero, 0, 0};
    }
    if (r < 23) {
        const int32_t gold = 10000 * (1 + Roll(5));
        Add(record, "gold", gold);
        return CubePrize{1, gold, 0, 0, 0};
    }
    if (r < 38) {
        const int32_t ruby = 100 * (1 + Roll(5));
        Add(record, "ruby", ruby);
        return CubePrize{2, ruby, 0, 0, 0};
    }
    if (r < 53) {
        // Kinds 0 to 8 only: the skill scrolls are not in the cube, and option scrolls have their
        // own band.
        const int32_t kind = Roll(9);
        Add(record, kScrollKeys[kind], 30);
        return CubePrize{3, 30, kind + 1, 0, 0};
    }
    if (r < 61) {
        Add(record, kScrollKeys[12], 3);
        return CubePrize{4, 3, 0, 0, 0};
    }
    // With no heroes known, rolls 61 to 70 fall through to the item band and give its lowest
    // grade; if there are no items either, they end as a gold key.
    if (r < 71 && heroCount > 0) {
        const int32_t hero = 1 + Roll(heroCount);
        tokensOf(hero, 5);
        return CubePrize{5, 5, hero, 0, 0};
    }
    if (r < 86 && !cubeItems.empty()) {
        // Items of grade 2 (blue), 3 (purple) or 4 (pink), rarer the higher.
        const int32_t g = r < 79 ? 2 : r < 84 ? 3 : 4;
        // Every item number in the list is equally likely; the grade was settled by the first
        // roll.
        const int32_t item = cubeItems[static_cast<size_t>(Roll(static_cast<int32_t>(cubeItems.size())))];
        const int64_t next = NextItemKey(record);
        // The record stores grades one higher than g, so g of 2 is stored as 3 and reported as
        // prize type 6.
        AppendItem(record, next, item, g + 1);
        return CubePrize{4 + g,
                         static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max())),
                         item, 0, 0};
    }
    if (r < 92) {
        Add(record, "goldkey", 1);
        return CubePrize{9, 1, 0, 0, 0};
    }
    if (r < 96) {
        Add(record, "rubykey", 1);
        return CubePrize{10, 1, 0, 0, 0};
    }
    Add(record, "summon_card", 1);
    return CubePrize{11, 1, 0, 0, 0};
}

}  // namespace

// Reads only and stores nothing; a season without pity is still answered "OK", with the marker
// value.
Reply LocalBackend::CubeLoad(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto season = IntField(request, "byte_index");
    if (!user || !season || !CubeSeasonOpen(*season)) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["byte_parameter"] = CubeSeasonCountsPity(*season) ? CubePity(account->record, *season) : kNoPity;
    return JsonReply(body);
}

// Counts sit in an object keyed by the season number as text. A missing or malformed entry reads
// as 0, so old records need no conversion.
int64_t LocalBackend::CubePity(const ordered_json& record, int64_t season) {
    const auto pity = record.find("mystic_pity");
    if (pity == record.end() || !pity->is_object()) return 0;
    const auto count = pity->find(std::to_string(season));
    return count != pity->end() && count->is_number_integer() ? count->get<int64_t>() : 0;
}

// Only the given season's entry is replaced; other seasons keep their counts unless the whole
// value was not an object.
void LocalBackend::SetCubePity(ordered_json& record, int64_t season, int64_t count) {
    if (!record.contains("mystic_pity") || !record["mystic_pity"].is_object())
        record["mystic_pity"] = ordered_json::object();
    record["mystic_pity"][std::to_string(season)] = count;
}

Reply LocalBackend::CubeOpen(const json& request, int32_t cubes) {
    const auto user = IntField(request, "user_index");
    const auto season = IntField(request, "byte_index");
    if (!user || !season || !CubeSeasonOpen(*season)) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const int64_t held = Stored(record, "mystic_cube");
    if (held < cubes) return MsgReply("NO");
    // The cubes are paid before the rolls, on the copy, so a failed store loses neither cubes nor
    // prizes.
    record["mystic_cube"] = held - cubes;
    std::vector<int32_t> cubeItems;
    for (const auto& [item, type] : configuration_.itemTypes) {
        // The reply carries an item number in one byte.
        if (item >= 0 && item <= 255) cubeItems.push_back(item);
    }
    std::vector<CubePrize> prizes;
    std::vector<int32_t> announced;
    for (int32_t n = 0; n < cubes; ++n) {
        bool skin = false;
        prizes.push_back(RollCubePrize(record, *season, configuration_, HeroCount(), cubeItems, &skin));
        // Undoes the plus one of the prize to get the skin key back.
        if (skin) announced.push_back(prizes.back().amount - 1);
    }
    // Pity grows by the cubes opened, whatever they gave; drawing a skin does not reset it.
    if (CubeSeasonCountsPity(*season)) SetCubePity(record, *season, CubePity(record, *season) + cubes);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    for (const int32_t key : announced) AnnounceLimitedSkin(*account, key);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    // The order must match the fields array in the lambda below, since both are read with the same
    // index.
    const char* keys[] = {"reward_type", "reward_amount", "detail_type", "item_option_1", "item_option_2"};
    auto value = [](const CubePrize& p, size_t k) {
        const int32_t fields[] = {p.type, p.amount, p.detail, p.option1, p.option2};
        return fields[k];
    };
    for (size_t k = 0; k < 5; ++k) {
        // One cube is answered with plain values, several with five parallel arrays in which
        // position n describes the nth cube.
        if (cubes == 1) {
            body[keys[k]] = value(prizes.front(), k);
            continue;
        }
        body[keys[k]] = ordered_json::array();
        for (const CubePrize& p : prizes) body[keys[k]].push_back(value(p, k));
    }
    return JsonReply(body);
}

Reply LocalBackend::CubePityClaim(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto season = IntField(request, "byte_index");
    if (!user || !season || !CubeSeasonOpen(*season)) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    if (!CubeSeasonCountsPity(*season) || CubePity(record, *season) < kPityTarget) return MsgReply("NO");
    std::vector<int32_t> missing;
    const std::array<int32_t, 3> skins = *SeasonSkins(*season);
    for (const int32_t key : skins) {
        if (!Bit(record, "myskin", key)) missing.push_back(key);
    }
    // An account that owns all three skins is refused before anything changes, so its pity count
    // stays.
    if (missing.empty()) return MsgReply("NO");
    // Drawn only from the skins still missing, so a claim never yields a duplicate.
    const int32_t key = missing[static_cast<size_t>(Roll(static_cast<int32_t>(missing.size())))];
    SetBit(record, "myskin", key);
    // Set to 0 rather than lowered by the target: a count of 205 loses its extra 5. The reset and
    // the skin are stored together, so one count cannot pay twice.
    SetCubePity(record, *season, 0);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    AnnounceLimitedSkin(*account, key);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["byte_parameter"] = key + 1;
    return JsonReply(body);
}

Reply LocalBackend::CubeBuyWithDiamonds(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const int64_t diamonds = Stored(record, "diamond");
    if (diamonds < kCubeDiamonds) return Raw("NEED");
    record["diamond"] = diamonds - kCubeDiamonds;
    Add(record, "mystic_cube", 1);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Open to earlier seasons as well as the running one. It needs all three limited skins of the
// season, and a tag already held is refused with the same answer as a missing skin.
Reply LocalBackend::CubeNametag(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto season = IntField(request, "byte_index");
    if (!user || !season || !CubeSeasonOpen(*season)) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const int32_t tag = kNametagBase + static_cast<int32_t>(*season);
    const std::array<int32_t, 3> skins = *SeasonSkins(*season);
    for (const int32_t key : skins) {
        if (!Bit(record, "myskin", key)) return Raw("ERROR");
    }
    if (Bit(record, "mynametag", tag)) return Raw("ERROR");
    SetBit(record, "mynametag", tag);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Brings the board to the configured season and returns true if the record changed; storing it is
// left to the caller.
bool LocalBackend::RollCubeBoard(ordered_json& record) const {
    const int64_t season = configuration_.mysticCubeSeason;
    const auto held = record.find("mystic_mission_season");
    if (held != record.end() && held->is_number_integer() && held->get<int64_t>() == season) return false;
    // Only a record marked with another season is wiped. One with no mark keeps its progress and
    // is simply marked with the current season.
    if (held != record.end()) {
        record["mystic_mission"] = ordered_json::array({0, 0, 0, 0, 0, 0});
        record["mystic_reward_bit"] = 0;
    }
    record["mystic_mission_season"] = season;
    return true;
}

// Changes the record in memory only, so the caller must store it. While the cube is not running
// nothing is counted and the board is not renewed.
void LocalBackend::CountCubeMission(ordered_json& record, CubeMission mission) const {
    if (!configuration_.mysticCubeRunning) return;
    // Comes before the count, otherwise the action would be added to the old season's board and
    // wiped with it later.
    RollCubeBoard(record);
    ordered_json& missions = record["mystic_mission"];
    if (!missions.is_array()) missions = ordered_json::array();
    while (missions.size() < static_cast<size_t>(kCubeMissions)) missions.push_back(0);
    // The mission's enum value is the position in the list, so it must stay within 0 to 5 and its
    // order is part of the stored format.
    ordered_json& count = missions[static_cast<size_t>(mission)];
    const int64_t before = count.is_number_integer() ? count.get<int64_t>() : 0;
    count = std::clamp<int64_t>(before + 1, 0, std::numeric_limits<int32_t>::max());
}

Reply LocalBackend::CubeMissionLoad(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    // The record is written only when the board was renewed; an ordinary load leaves the store
    // alone.
    if (RollCubeBoard(account->record) && !store_.SetRecord(*user, account->record)) return MsgReply("ERROR");
    const ordered_json& record = account->record;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    const auto missions = record.find("mystic_mission");
    for (int32_t m = 0; m < kCubeMissions; ++m) {
        int64_t progress = 0;
        if (missions != record.end() && missions->is_array() && static_cast<size_t>(m) < missions->size() &&
            (*missions)[static_cast<size_t>(m)].is_number_integer())
            progress = (*missions)[static_cast<size_t>(m)].get<int64_t>();
        // Missions are numbered from 1 in the reply and from 0 in the record; a missing or
        // non-numeric entry is reported as 0.
        body["mission_" + std::to_string(m + 1)] = progress;
    }
    body["reward_bit"] = Stored(record, "mystic_reward_bit");
    return JsonReply(body);
}

Reply LocalBackend::CubeMissionReward(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto bit = IntField(request, "byte_index");
    if (!user || !bit || *bit < 0 || *bit >= kCubeMissions * kCubeMissionSteps) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    // A claim of an earlier season's board finds the board started again (stored with the claim below,
    // or on the next load).
    RollCubeBoard(record);
    const int32_t b = static_cast<int32_t>(*bit);
    if (Bit(record, "mystic_reward_bit", b)) return Raw("GOT");
    const int32_t mission = b / kCubeMissionSteps;
    // Targets run 1, 3, 5, 7, 9 over the five steps. Bit 13, for example, is mission 2 counted
    // from 0 and step 3, which needs a progress of 7.
    const int32_t target = 2 * (b % kCubeMissionSteps) + 1;
    const auto missions = record.find("mystic_mission");
    int64_t progress = 0;
    if (missions != record.end() && missions->is_array() && static_cast<size_t>(mission) < missions->size() &&
        (*missions)[static_cast<size_t>(mission)].is_number_integer())
        progress = (*missions)[static_cast<size_t>(mission)].get<int64_t>();
    if (progress < target) return Raw("ERROR");
    // Progress is not used up by a claim; this bit alone stops a second one, and steps already
    // reached can be claimed in any order.
    SetBit(record, "mystic_reward_bit", b);
    Add(record, "mystic_cube", 1);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

bool LocalBackend::LoadSkinTable(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> rows;
    // The table is read into a local list first, so a failed load leaves the skin heroes in use as
    // they were.
    if (!design_table::ReadColumns(folder + "/Skin_Info.csv", {design_table::AtLeast("Skin_Hero", 1)}, &rows,
                                   error)) {
        return false;
    }
    std::map<int32_t, int32_t> heroes;
    // Skin keys are row positions from 0; hero numbers count from 1.
    for (size_t k = 0; k < rows.size(); ++k)
        heroes[static_cast<int32_t>(k)] = static_cast<int32_t>(rows[k][0]);
    // Taken only for the swap, after the file has been read, so other users of the mutex do not
    // wait for the disk.
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_.skinHeroes = std::move(heroes);
    return true;
}

}  // namespace local_backend
