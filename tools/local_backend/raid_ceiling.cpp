/*
 * Works out the highest attack a hero's stored record can account for, and from it the most damage
 * possible in a given time. ReadTables must fill the design tables first; the calculations then
 * only read them and the account's record. Base attack, worn items and talents are added up in
 * turn, with every attack slot counted whatever the weapon's class, which makes the result an
 * upper bound. Sums and products stop at the largest 64-bit value instead of overflowing, so
 * extreme stored numbers cannot wrap round to a small ceiling.
 */
#include "tools/local_backend/raid_ceiling.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "tools/local_backend/design_table.h"

namespace local_backend::raid_ceiling {

namespace {

using nlohmann::ordered_json;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// Stat slots 0 to 3: attack, and the attack of each weapon class (added to it by class).
constexpr int64_t kLastAttackSlot = 3;
// The talents (by number) that raise the base attack and the items' main values.
constexpr int64_t kBaseAttackTalent = 9;
constexpr int64_t kItemTalent = 8;
// Talents 1 to 4 add flat amounts, the later ones percentages.
constexpr int64_t kLastFlatTalent = 4;
constexpr int64_t kLastTalent = 9;
// Each key names an array with one element per hero, holding the user item index of what that hero
// wears there.
constexpr const char* kSlotKeys[] = {"hero_weapon",   "hero_armor",   "hero_ring",
                                     "hero_bracelet", "hero_earring", "hero_necklace"};

// a + b for amounts not below 0 (a negative b adds nothing), saturating.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    if (b <= 0) return a;
    return a > kMax - b ? kMax : a + b;
}

// Anything not above 0 gives 0, which also keeps the division below from dividing by zero. The
// division tests for overflow without performing the multiplication.
int64_t SaturatingMul(int64_t a, int64_t b) {
    if (a <= 0 || b <= 0) return 0;
    return a > kMax / b ? kMax : a * b;
}

// value x percent / 100 for values not below 0, saturating.
int64_t Percent(int64_t value, int64_t percent) {
    const int64_t product = SaturatingMul(value, percent);
    // A saturated product stays at the maximum; dividing it would turn "too large to hold" into an
    // ordinary number. Otherwise the result rounds down: 45 at 115 percent is 5175 / 100 = 51.
    return product == kMax ? kMax : product / 100;
}

// Element `k` of the array under `key`, or nothing when the array is missing, too short or holds
// something other than a whole number there. Callers choose their own fallback.
std::optional<int64_t> At(const ordered_json& record, const char* key, size_t k) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array() || k >= it->size() || !(*it)[k].is_number_integer())
        return std::nullopt;
    return (*it)[k].get<int64_t>();
}

// The first match wins if a value occurs twice. The position found in one array is then used as
// the index into its parallel arrays.
std::optional<size_t> PositionOf(const ordered_json& record, const char* key, int64_t value) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return std::nullopt;
    for (size_t k = 0; k < it->size(); ++k) {
        if ((*it)[k].is_number_integer() && (*it)[k].get<int64_t>() == value) return k;
    }
    return std::nullopt;
}

// The level of talent `n` in the record, never below 0.
int64_t TalentLevel(const ordered_json& record, int64_t n) {
    const auto talents = record.find("talents");
    if (talents == record.end() || !talents->is_object()) return 0;
    const auto it = talents->find("ability_" + std::to_string(n));
    if (it == talents->end() || !it->is_number_integer()) return 0;
    return std::max<int64_t>(it->get<int64_t>(), 0);
}

// 100 plus what talent `n` adds at the record's level, as a percentage (never below 100).
int64_t TalentPercent(const Tables& tables, const ordered_json& record, int64_t n) {
    const auto talent = tables.talents.find(n);
    if (talent == tables.talents.end()) return 100;
    // With a rise of 3 at level 5 this is 100 + 15 = 115. A negative rise adds nothing.
    return SaturatingAdd(100, SaturatingMul(TalentLevel(record, n), talent->second.rise));
}

bool IsAttackSlot(int64_t slot) {
    return slot >= 0 && slot <= kLastAttackSlot;
}

// The main value of the inventory item `key` when it raises attack; 0 otherwise.
int64_t ItemAttack(const Tables& tables, const ordered_json& record, int64_t key) {
    const std::optional<size_t> at = PositionOf(record, "user_item_index", key);
    if (!at) return 0;
    const std::optional<int64_t> number = At(record, "item_index", *at);
    const std::optional<int64_t> grade = At(record, "item_grade", *at);
    const std::optional<int64_t> level = At(record, "item_level", *at);
    // Grades are stored from 1, and the table has seven columns for them, so this check also keeps
    // the index `g` within 0 to 6.
    if (!number || !grade || !level || *grade < 1 || *grade > 7) return 0;
    const auto row = tables.items.find(*number);
    if (row == tables.items.end() || !IsAttackSlot(row->second.statusType)) return 0;
    const size_t g = static_cast<size_t>(*grade - 1);
    // Level 1 has the plain table value and each further level adds one rise: value 100 and rise
    // 10 at level 5 give 100 + 4 x 10 = 140.
    const int64_t value =
        SaturatingAdd(std::max<int64_t>(row->second.values[g], 0),
                      SaturatingMul(row->second.rises[g], std::max<int64_t>(*level - 1, 0)));
    return Percent(value, TalentPercent(tables, record, kItemTalent));
}

}  // namespace

// Fills `tables` only after all four files have been read; on failure it returns false and leaves
// the caller's tables as they were.
bool ReadTables(const std::string& folder, Tables* tables, std::string* error) {
    using design_table::Key;
    using design_table::NonNegative;
    using design_table::ReadColumns;
    std::vector<std::vector<int64_t>> heroes, stars, items, talents;
    // The order of the columns fixes the positions used below: 0 is the key, 1 the status type, 2
    // to 8 the values by grade and 9 to 15 the rises by grade.
    std::vector<design_table::Column> itemColumns = {Key("Item_Index", 0), NonNegative("Item_Status_Type")};
    for (int g = 1; g <= 7; ++g) itemColumns.push_back("Item_Value_" + std::to_string(g));
    for (int g = 1; g <= 7; ++g) itemColumns.push_back("Item_Rise_" + std::to_string(g));
    if (!ReadColumns(folder + "/Character_Info.csv",
                     {Key("Character_Index", 0), "Character_Attack", "Character_Attack_Up"}, &heroes,
                     error) ||
        !ReadColumns(folder + "/HeroStar_Info.csv",
                     {Key("Hero_Idx", 0), Key("Hero_Star", 0), "Hero_Star_DamageUp"}, &stars, error) ||
        !ReadColumns(folder + "/Item_Info.csv", itemColumns, &items, error) ||
        !ReadColumns(folder + "/Ability_Info.csv",
                     {Key("Ability_Index", 1), NonNegative("Ability_Status"), "Ability_Rise"}, &talents,
                     error)) {
        return false;
    }
    Tables read;
    for (const auto& row : heroes) read.heroes[row[0]] = Tables::Hero{row[1], row[2]};
    for (const auto& row : stars) read.starAttack[{row[0], row[1]}] = row[2];
    for (const auto& row : items) {
        Tables::Item item;
        item.statusType = row[1];
        for (size_t g = 0; g < 7; ++g) {
            item.values[g] = row[2 + g];
            item.rises[g] = row[9 + g];
        }
        read.items[row[0]] = item;
    }
    for (const auto& row : talents) read.talents[row[0]] = Tables::Talent{row[1], row[2]};
    *tables = std::move(read);
    return true;
}

// Gives nothing when the record lacks the hero or the table has no row for it. A missing level
// counts as 1 and missing stars as 0.
std::optional<int64_t> HeroAttackCeiling(const Tables& tables, const ordered_json& record, int64_t hero) {
    const std::optional<size_t> slot = PositionOf(record, "hero_index", hero);
    const auto row = tables.heroes.find(hero);
    if (!slot || row == tables.heroes.end()) return std::nullopt;
    const int64_t level = std::max<int64_t>(At(record, "hero_level", *slot).value_or(1), 1);
    const int64_t stars = std::max<int64_t>(At(record, "hero_upgrade", *slot).value_or(0), 0);

    int64_t base = SaturatingAdd(std::max<int64_t>(row->second.attack, 0),
                                 SaturatingMul(row->second.attackUp, level - 1));
    // Star bonuses add up, one table row per star reached, and stars without a row add nothing.
    // The limit of 100 bounds the loop however large the stored number is.
    for (int64_t s = 1; s <= std::min<int64_t>(stars, 100); ++s) {
        const auto star = tables.starAttack.find({hero, s});
        if (star != tables.starAttack.end()) base = SaturatingAdd(base, std::max<int64_t>(star->second, 0));
    }
    // This talent multiplies only the hero's own attack, so it must be applied before the items
    // are added.
    int64_t attack = Percent(base, TalentPercent(tables, record, kBaseAttackTalent));

    for (const char* key : kSlotKeys) {
        const int64_t item = At(record, key, *slot).value_or(0);
        // A slot value of 0 or less means that nothing is worn there.
        if (item > 0) attack = SaturatingAdd(attack, ItemAttack(tables, record, item));
    }
    // Percentages are summed and applied once at the end, flat amounts included: two talents of 10
    // percent give 120, not 121.
    int64_t percent = 100;
    for (int64_t n = 1; n <= kLastTalent; ++n) {
        // These two have already been applied, to the base attack and inside ItemAttack; counting
        // them here would apply them twice.
        if (n == kBaseAttackTalent || n == kItemTalent) continue;
        const auto talent = tables.talents.find(n);
        if (talent == tables.talents.end() || !IsAttackSlot(talent->second.status)) continue;
        const int64_t amount = SaturatingMul(TalentLevel(record, n), talent->second.rise);
        if (n <= kLastFlatTalent) {
            attack = SaturatingAdd(attack, amount);
        } else {
            percent = SaturatingAdd(percent, amount);
        }
    }
    return Percent(attack, percent);
}

// If any factor is 0 or less the ceiling is 0.
int64_t DamageCeiling(int64_t attack, int64_t damagePerAttackSecond, int64_t seconds) {
    return SaturatingMul(SaturatingMul(attack, damagePerAttackSecond), seconds);
}

}  // namespace local_backend::raid_ceiling
