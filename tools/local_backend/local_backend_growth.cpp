// The hero growth requests of the local backend: hero level-ups (one or several), item multi level-ups,
// star-ups, the token unlock of a hero, talents (one or several, the talent rolled here) and masteries.
// The server owns the balances: every price comes from its own tables and the account's stored record,
// ownership is checked, and the record is stored only when the answer is "OK".
#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_backend/combat_rules.h"
#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::At;
using fields::MsgReply;
using fields::Number;
using fields::PositionOf;

using nlohmann::json;
using nlohmann::ordered_json;

// Inclusive limit: a jump that lands exactly on 65 is accepted, one that would reach 66 answers
// "MAX".
constexpr int64_t kHeroMaxLevel = 65;
constexpr int64_t kMaxStar = 5;
// Serves twice in UpgradeAbility: as the ceiling of the talent total and as the largest number of
// levels one request may ask for.
constexpr int64_t kTalentCap = 150;
constexpr int64_t kMasteryShownCap = 10;
// Indexed by stored grade minus 1, so a grade 3 item reads entry 2 and stops at level 30. The
// grade must be checked against 1 to 7 before indexing.
constexpr std::array<int64_t, 7> kItemLevelCaps = {20, 25, 30, 40, 50, 65, 80};
// Indexed by item type minus 1, for types 1 to 8. Reordering the entries would charge upgrades to
// the wrong scroll balance.
constexpr const char* kItemScrollKeys[] = {"scroll_sword",   "scroll_bow",     "scroll_magic",
                                           "scroll_armor",   "scroll_ring",    "scroll_bracelet",
                                           "scroll_earring", "scroll_necklace"};
// Indexed by mastery type minus 1, for types 1 to 3.
constexpr const char* kMasteryScrollKeys[] = {"scroll_skill_sword", "scroll_skill_bow", "scroll_skill_magic"};
// The arrays that hold one entry per owned hero, and what a newly unlocked hero starts with.
constexpr std::pair<const char*, int64_t> kHeroArrays[] = {
    {"hero_level", 1},    {"hero_upgrade", 0}, {"hero_skin", 0},     {"hero_chroma", 0},
    {"hero_special", 0},  {"hero_weapon", 0},  {"hero_armor", 0},    {"hero_ring", 0},
    {"hero_bracelet", 0}, {"hero_earring", 0}, {"hero_necklace", 0}, {"hero_combat", 0}};

// Numbers are expected as JSON strings: a missing key or a bare JSON number gives nullopt, which
// the handlers turn into an error answer.
std::optional<int64_t> Field(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(it->get_ref<const std::string&>());
}

// Checks the form of the flag, not its value: the exact strings "True" and "False" pass, while a
// JSON boolean or "true" does not.
bool FlagField(const json& request, const char* key) {
    const auto it = request.find(key);
    return it != request.end() && it->is_string() && (*it == "True" || *it == "False");
}

// A missing or non-integer balance reads as 0, so an account without the key simply cannot pay a
// price above 0.
int64_t Stored(const ordered_json& object, const std::string& key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

using design_table::Key;
using design_table::NonNegative;
using design_table::ReadColumns;
using design_table::SplitLine;

// Clamps instead of wrapping, so a huge number from a request cannot turn into a valid table key:
// 4294967297 becomes 2147483647, where a plain cast would give 1.
int32_t To32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The combat power a hero gains per level and per star, by grade (3 to 6; other grades gain nothing).
int64_t LevelCombatStep(int32_t grade) {
    switch (grade) {
        case 3:
            return 10;
        case 4:
            return 13;
        case 5:
            return 18;
        case 6:
            return 25;
        default:
            return 0;
    }
}

// The step is the same for each star: a grade 4 hero gains 100 per star, 500 over all five.
// Callers pass grade 0 for a hero missing from the grade table, which adds nothing.
int64_t StarCombatStep(int32_t grade) {
    switch (grade) {
        case 3:
            return 50;
        case 4:
            return 100;
        case 5:
            return 200;
        case 6:
            return 400;
        default:
            return 0;
    }
}

// The talents of the record ("talents" object with "ability_1" ... and "mastery_1" ...).
ordered_json& Talents(ordered_json& record) {
    // Replaces a missing or non-object value, so callers can write through the returned reference
    // and have the change land in the record itself.
    if (!record.contains("talents") || !record["talents"].is_object())
        record["talents"] = ordered_json::object();
    return record["talents"];
}

// Missing entries and negative values count as 0, so stored values 4, -2 and none add up to 4.
// Keys numbered above the count are ignored.
int64_t TalentTotal(const ordered_json& talents, int32_t count) {
    int64_t total = 0;
    for (int32_t n = 1; n <= count; ++n)
        total += std::max<int64_t>(0, Stored(talents, "ability_" + std::to_string(n)));
    return total;
}

// Each thread owns a generator that is seeded once, on that thread's first roll, so rolling needs
// no lock.
std::mt19937& TalentRoll() {
    static thread_local std::mt19937 roll{std::random_device{}()};
    return roll;
}

}  // namespace

// Reads all seven tables into local vectors before touching the configuration, so a table that
// fails to load returns false and leaves the previous growth values in place. The caller must not
// hold mutex_, because it is locked here.
bool LocalBackend::LoadGrowthTables(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> heroes, heroLevels, stars, talents, talentPrices, masteries,
        masteryPrices;
    if (!ReadColumns(folder + "/Character_Info.csv",
                     {Key("Character_Index", 0), NonNegative("Character_Grade")}, &heroes, error) ||
        !ReadColumns(folder + "/Upgrade_Hero_Info.csv",
                     {Key("Now_Level", 0), NonNegative("Need_Gold"), NonNegative("Need_Scroll")}, &heroLevels,
                     error) ||
        !ReadColumns(folder + "/Upgrade_Hero_Star_Info.csv",
                     {Key("Now_Star", 0), NonNegative("Need_Gold"), NonNegative("Need_Token")}, &stars,
                     error) ||
        !ReadColumns(folder + "/Ability_Info.csv", {Key("Ability_Index", 1)}, &talents, error) ||
        !ReadColumns(folder + "/Upgrade_Ability_Info.csv", {Key("Now_Level", 0), NonNegative("Need_Gold")},
                     &talentPrices, error) ||
        !ReadColumns(folder + "/Mastery_Info.csv",
                     {Key("Mastery_Skill_Index", 0), NonNegative("Mastery_Type"), NonNegative("Mastery_Max")},
                     &masteries, error) ||
        !ReadColumns(folder + "/Upgrade_Mastery_Info.csv",
                     {Key("Now_Level", 0), NonNegative("Need_Gold"), NonNegative("Need_Scroll")},
                     &masteryPrices, error)) {
        return false;
    }
    // Locked after the file reading, so the mutex is held just for the in-memory replacement.
    std::lock_guard<std::mutex> lock(mutex_);
    Configuration& c = configuration_;
    // Emptied first, so that rows dropped from a table do not survive a reload.
    c.heroGrades.clear();
    c.heroLevelPrices.clear();
    c.heroStarPrices.clear();
    c.talentPrices.clear();
    c.masteries.clear();
    c.masteryPrices.clear();
    // Row values follow the order of the columns requested above: row[0] is the key, the others
    // are its values.
    for (const auto& row : heroes) c.heroGrades[To32(row[0])] = To32(row[1]);
    for (const auto& row : heroLevels) c.heroLevelPrices[To32(row[0])] = {To32(row[1]), To32(row[2])};
    for (const auto& row : stars) c.heroStarPrices[To32(row[0])] = {To32(row[1]), To32(row[2])};
    // This is the number of rows, not the highest index. Talents are rolled and summed as 1 to
    // this count, so the table has to number them without gaps from 1.
    c.talentCount = static_cast<int32_t>(talents.size());
    for (const auto& row : talentPrices) c.talentPrices[To32(row[0])] = To32(row[1]);
    for (const auto& row : masteries) c.masteries[To32(row[0])] = {To32(row[1]), To32(row[2])};
    for (const auto& row : masteryPrices) c.masteryPrices[To32(row[0])] = {To32(row[1]), To32(row[2])};
    return true;
}

// A missing or malformed item_type is nullopt, which is not equal to 0. Such a request therefore
// goes to UpgradeItem, which answers "ERROR".
bool LocalBackend::IsHeroUpgrade(const json& request) {
    return Field(request, "item_type") == 0;
}

Reply LocalBackend::UpgradeItemOrHero(const json& request) {
    return IsHeroUpgrade(request) ? UpgradeLevels(request, false) : UpgradeItem(request);
}

// Levels `levels` (1 or more) for an owned item or hero, priced level by level from the server's tables:
// "MAX" past the cap, "GOLD" or "SCROLL" when the stored balances cannot pay the whole jump.
Reply LocalBackend::UpgradeLevels(const json& request, bool multi) {
    const auto user = Field(request, "user_index");
    const auto target = Field(request, "user_item_index");
    const auto type = Field(request, "item_type");
    // The single-level request does not need "upgrade_level"; whatever it sends there is not read.
    const auto levels = multi ? Field(request, "upgrade_level") : std::optional<int64_t>(1);
    // Type 0 is a hero and 1 to 8 are items, which keeps the scroll key lookup in range. The limit
    // of 100 levels also bounds the pricing loop.
    if (!user || !target || !type || !levels || !FlagField(request, "ishighest") || *type < 0 || *type > 8 ||
        *levels < 1 || *levels > 100) {
        return Raw("ERROR");
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    // Heroes and items share this path. The target is looked up in the index array of its kind,
    // and the position found there addresses the parallel arrays, such as the level.
    const char* levelKey = *type == 0 ? "hero_level" : "item_level";
    const std::optional<size_t> at =
        PositionOf(record, *type == 0 ? "hero_index" : "user_item_index", *target);
    if (!at) return Raw("ERROR");
    const std::optional<int64_t> level = At(record, levelKey, *at);
    if (!level || *level < 1) return Raw("ERROR");
    // The cap, price table and scroll key start with the hero's values; the block below replaces
    // them for an item.
    int64_t cap = kHeroMaxLevel;
    const std::map<int32_t, std::pair<int32_t, int32_t>>* prices = &configuration_.heroLevelPrices;
    const char* scrollKey = "scroll_hero";
    int64_t itemGrade = 0;  // as stored, from 1
    if (*type != 0) {
        const std::optional<int64_t> number = At(record, "item_index", *at);
        const std::optional<int64_t> grade = At(record, "item_grade", *at);
        if (!number || !grade || *grade < 1 || *grade > static_cast<int64_t>(kItemLevelCaps.size()))
            return Raw("ERROR");
        itemGrade = *grade;
        const auto design = configuration_.itemTypes.find(To32(*number));
        // The type sent must match the item's type in the table, because that type chooses which
        // scroll balance pays.
        if (design == configuration_.itemTypes.end() || design->second != *type) return Raw("ERROR");
        cap = kItemLevelCaps[static_cast<size_t>(*grade - 1)];
        prices = &configuration_.itemLevelPrices;
        scrollKey = kItemScrollKeys[*type - 1];
    }
    // With a cap of 30, level 28 plus 2 is accepted and level 28 plus 3 answers "MAX".
    if (*level + *levels > cap) return Raw("MAX");
    int64_t gold = 0, scrolls = 0;
    // Each step is priced by the level it starts from: going from 10 to 13 adds up rows 10, 11 and
    // 12.
    for (int64_t l = *level; l < *level + *levels; ++l) {
        const auto price = prices->find(To32(l));
        // A level without a price row is treated as the end of the table. The whole jump is
        // refused, with no partial upgrade.
        if (price == prices->end()) return Raw("MAX");
        gold += price->second.first;
        scrolls += price->second.second;
    }
    const int64_t heldGold = Stored(record, "gold");
    const int64_t heldScrolls = Stored(record, scrollKey);
    if (heldGold < gold) return Raw("GOLD");
    if (heldScrolls < scrolls) return Raw("SCROLL");
    // Nothing is written until both balances have passed, so a refusal for scrolls does not cost
    // gold.
    record["gold"] = heldGold - gold;
    record[scrollKey] = heldScrolls - scrolls;
    record[levelKey][*at] = *level + *levels;
    if (*type == 0) {
        // The hero's combat power follows its level: one grade step for every level gained.
        const auto grade = configuration_.heroGrades.find(To32(*target));
        // Grade 0 stands for a hero missing from the table and gives a step of 0. A grade 5 hero
        // gaining 3 levels gets 3 x 18 = 54.
        const int32_t g = grade == configuration_.heroGrades.end() ? 0 : grade->second;
        AddHeroCombat(record, *at, LevelCombatStep(g) * *levels);
    } else if (const std::optional<size_t> wearer = WearerOf(record, *target)) {
        // A worn item's levels add to its wearer: its grade's factor for every level gained.
        AddHeroCombat(record, *wearer, combat_rules::ItemLevelFactor(To32(itemGrade - 1)) * *levels);
    }
    // Receives the level reached, not the number gained. It has to run before SetRecord so that
    // any change it makes to the record is stored in the same write.
    CountMission(record, *type == 0 ? MissionAction::HeroLevelUp : MissionAction::ItemLevelUp,
                 *level + *levels);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// One star for an owned hero: "STAR" at five, "LEVEL" below 10 x (star + 1), then "GOLD" and "TOKEN".
Reply LocalBackend::UpgradeHeroStar(const json& request) {
    const auto user = Field(request, "user_index");
    const auto hero = Field(request, "user_hero_index");
    // Hero numbers start at 1 here because the token slot below is the number minus 1.
    if (!user || !hero || !FlagField(request, "ishighest") || *hero < 1) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> at = PositionOf(record, "hero_index", *hero);
    const std::optional<int64_t> star = at ? At(record, "hero_upgrade", *at) : std::nullopt;
    const std::optional<int64_t> level = at ? At(record, "hero_level", *at) : std::nullopt;
    if (!star || !level || *star < 0) return Raw("ERROR");
    if (*star >= kMaxStar) return Raw("STAR");
    // Prices are keyed by the current star, so the first star uses row 0. A missing row ends the
    // upgrades just like the star cap.
    const auto price = configuration_.heroStarPrices.find(To32(*star));
    if (price == configuration_.heroStarPrices.end()) return Raw("STAR");
    // Going from 0 to 1 star needs level 10, and going from 4 to 5 needs level 50.
    if (*level < 10 * (*star + 1)) return Raw("LEVEL");
    const int64_t gold = Stored(record, "gold");
    if (gold < price->second.first) return Raw("GOLD");
    if (!record.contains("hero_token") || !record["hero_token"].is_array())
        record["hero_token"] = ordered_json::array();
    ordered_json& tokens = record["hero_token"];
    // Tokens are stored by hero number, not by position in hero_index as the other hero arrays
    // are, so tokens can be held for a hero that is not owned yet.
    const size_t slot = static_cast<size_t>(*hero - 1);
    const int64_t held =
        slot < tokens.size() && tokens[slot].is_number_integer() ? tokens[slot].get<int64_t>() : 0;
    if (held < price->second.second) return Raw("TOKEN");
    while (tokens.size() <= slot) tokens.push_back(0);
    // The array was padded up to the slot because a price of 0 tokens passes the check above even
    // when the array is too short to hold this hero.
    tokens[slot] = held - price->second.second;
    record["gold"] = gold - price->second.first;
    record["hero_upgrade"][*at] = *star + 1;
    const auto grade = configuration_.heroGrades.find(To32(*hero));
    AddHeroCombat(record, *at, StarCombatStep(grade == configuration_.heroGrades.end() ? 0 : grade->second));
    CountMission(record, MissionAction::HeroStarUp, *star + 1);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Unlocks a hero the account does not own for its grade's tokens: "SAME" when owned, "NO" when short (the
// code in the "msg" of a JSON reply, as the client reads it).
Reply LocalBackend::CombineHero(const json& request) {
    const auto user = Field(request, "user_index");
    const auto hero = Field(request, "int_index");
    if (!user || !hero) return MsgReply("ERROR");
    // The grade table doubles as the list of existing heroes: a number without a grade cannot be
    // unlocked.
    const auto grade = configuration_.heroGrades.find(To32(*hero));
    if (grade == configuration_.heroGrades.end()) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    if (PositionOf(record, "hero_index", *hero)) return MsgReply("SAME");
    const int32_t g = grade->second;
    // Grade 3 costs 30 tokens, grade 4 costs 40, grade 5 and above 50, and a grade below 3 costs
    // 99.
    const int64_t needed = g == 3 ? 30 : g == 4 ? 40 : g >= 5 ? 50 : 99;
    const int64_t combat = combat_rules::StartingHeroCombat(g);
    if (!record.contains("hero_token") || !record["hero_token"].is_array())
        record["hero_token"] = ordered_json::array();
    ordered_json& tokens = record["hero_token"];
    const size_t slot = static_cast<size_t>(*hero - 1);
    const int64_t held =
        slot < tokens.size() && tokens[slot].is_number_integer() ? tokens[slot].get<int64_t>() : 0;
    if (held < needed) return MsgReply("NO");
    // No padding is needed: the price is at least 30, so reaching this line means the slot exists.
    // The tokens reference must not be used further down, since adding keys to an ordered_json
    // object can move its values.
    tokens[slot] = held - needed;
    if (!record.contains("hero_index") || !record["hero_index"].is_array())
        record["hero_index"] = ordered_json::array();
    // Taken before the push, so it is both the old number of heroes and the position of the new
    // one.
    const size_t owned = record["hero_index"].size();
    record["hero_index"].push_back(*hero);
    // Each array is padded to the old hero count before the new value is added, which keeps
    // positions aligned. With 4 heroes owned and a hero_skin of 2 entries, two zeros are added and
    // the new value lands at index 4.
    for (const auto& [key, start] : kHeroArrays) {
        if (!record.contains(key) || !record[key].is_array()) record[key] = ordered_json::array();
        while (record[key].size() < owned) record[key].push_back(0);
        // The 0 listed for hero_combat is replaced by the starting power of the hero's grade. The
        // string_view makes this a comparison of text, not of pointers.
        record[key].push_back(std::string_view(key) == "hero_combat" ? combat : start);
    }
    CountMission(record, MissionAction::HeroMade);
    return store_.SetRecord(*user, record) ? MsgReply("OK") : MsgReply("ERROR");
}

// Raises the talent total by `levels` for gold, each level given to a talent rolled here: "LEVEL" past the
// cap of the account level (3 x level, at most 150), "GOLD" when the stored gold cannot pay.
Reply LocalBackend::UpgradeAbility(const json& request, bool multi) {
    const auto user = Field(request, "user_index");
    const auto levels = multi ? Field(request, "upgrade_level") : std::optional<int64_t>(1);
    // A talent count below 1 has to be refused here, because the distribution below needs a range
    // of at least 1 to 1.
    if (!user || !levels || *levels < 1 || *levels > kTalentCap || configuration_.talentCount < 1)
        return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    ordered_json& talents = Talents(record);
    const int64_t total = TalentTotal(talents, configuration_.talentCount);
    // Player level 20 allows a total of 60, and from level 50 on the limit stays at 150. A missing
    // player level gives 0, so each request then answers "LEVEL".
    const int64_t cap = std::min<int64_t>(3 * Stored(record, "player_level"), kTalentCap);
    if (total + *levels > cap) return MsgReply("LEVEL");
    int64_t price = 0;
    // The price depends on the total over all talents, not on the talent that gets raised: 2
    // levels from a total of 10 cost rows 10 and 11.
    for (int64_t t = total; t < total + *levels; ++t) {
        const auto row = configuration_.talentPrices.find(To32(t));
        if (row == configuration_.talentPrices.end()) return MsgReply("LEVEL");
        price += row->second;
    }
    const int64_t gold = Stored(record, "gold");
    if (gold < price) return MsgReply("GOLD");
    std::uniform_int_distribution<int32_t> pick(1, configuration_.talentCount);
    ordered_json raised = ordered_json::array();
    for (int64_t i = 0; i < *levels; ++i) {
        // Each level is an independent roll, so the same talent can come up several times in one
        // request; the list keeps the rolls in order, repeats included.
        const int32_t talent = pick(TalentRoll());
        const std::string key = "ability_" + std::to_string(talent);
        talents[key] = Stored(talents, key) + 1;
        raised.push_back(talent);
    }
    // Written after the last use of the talents reference, because adding a missing key to the
    // record could move the object it refers to.
    record["gold"] = gold - price;
    CountMission(record, MissionAction::TalentLevelUp, total + *levels);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    // A multi request gets the list of rolled talents, even for one level; a single request gets
    // the bare number.
    body["ability_index"] = multi ? raised : raised[0];
    return Reply{200, body.dump()};
}

// One level of a mastery (its table number) for gold and the scrolls of its type: "MAX" at its cap.
Reply LocalBackend::UpgradeMastery(const json& request) {
    const auto user = Field(request, "user_index");
    const auto number = Field(request, "byte_index");
    if (!user || !number) return Raw("ERROR");
    const auto mastery = configuration_.masteries.find(To32(*number));
    // The type is checked here because it indexes the three scroll keys below.
    if (mastery == configuration_.masteries.end() || mastery->second.first < 1 || mastery->second.first > 3) {
        return Raw("ERROR");
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    // Masteries live in the same object as the talents, but under "mastery_" keys, which
    // TalentTotal does not count.
    ordered_json& talents = Talents(record);
    const std::string key = "mastery_" + std::to_string(*number);
    const int64_t level = Stored(talents, key);
    // The lower limit wins: a table maximum of 5 stops at 5, and one of 20 stops at 10.
    if (level >= mastery->second.second || level >= kMasteryShownCap) return Raw("MAX");
    const auto price = configuration_.masteryPrices.find(To32(level));
    if (price == configuration_.masteryPrices.end()) return Raw("MAX");
    const char* scrollKey = kMasteryScrollKeys[mastery->second.first - 1];
    const int64_t gold = Stored(record, "gold");
    const int64_t scrolls = Stored(record, scrollKey);
    if (gold < price->second.first) return Raw("GOLD");
    if (scrolls < price->second.second) return Raw("SCROLL");
    record["gold"] = gold - price->second.first;
    record[scrollKey] = scrolls - price->second.second;
    talents[key] = level + 1;
    CountMission(record, MissionAction::MasteryLevelUp);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
