// The item requests of the local backend: equip and take off, one level-up, the bookmark toggle. The
// server owns the inventory: it checks that the item belongs to the player, that a weapon fits the
// hero and that the price is paid from its own balances, and never takes a sum from the client. The
// wearing hero's stored combat power follows each change from the server's own rules.
#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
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
using fields::Number;
using fields::PositionOf;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

// Accepts numbers sent as JSON strings; a missing key or another JSON type gives nullopt.
std::optional<int64_t> IntField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(it->get_ref<const std::string&>());
}

// Level caps of the grades as the server counts them (1 to 7).
constexpr std::array<int64_t, 7> kLevelCaps = {20, 25, 30, 40, 50, 65, 80};
// Equal to the cap of grade 7, so changing that cap alone would not let items go beyond 80.
constexpr int64_t kMaxItemLevel = 80;

// The order must match SlotOfType, and the weapon has to stay first: AttackTypeOf and the weapon
// check in EquipItem rely on index 0.
constexpr const char* kSlotKeys[] = {"hero_weapon",   "hero_armor",   "hero_ring",
                                     "hero_bracelet", "hero_earring", "hero_necklace"};
// Indexed by item type minus 1: the three weapon types come first, then types 4 to 8.
constexpr const char* kItemScrollKeys[] = {"scroll_sword",   "scroll_bow",     "scroll_magic",
                                           "scroll_armor",   "scroll_ring",    "scroll_bracelet",
                                           "scroll_earring", "scroll_necklace"};

// The three weapon types share slot 0, while types 4 to 8 map to slots 1 to 5. Type 0 and anything
// else outside 1 to 8 has no slot.
std::optional<size_t> SlotOfType(int64_t type) {
    if (type >= 1 && type <= 3) return 0;
    if (type >= 4 && type <= 8) return static_cast<size_t>(type - 3);
    return std::nullopt;
}

// One line of a comma-separated table: fields split on commas outside double quotes.
using design_table::Key;
using design_table::NonNegative;
using design_table::ReadColumns;
using design_table::SplitLine;

// Limits a value to the 32-bit range instead of letting it wrap to an unrelated number, both for
// table keys and for stored combat power.
int32_t To32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Loads the item, hero weapon and item price tables itself, then runs the other loaders on the
// same folder. The three tables are parsed completely before the old values are cleared, so a read
// failure among them changes nothing.
bool LocalBackend::LoadDesignTables(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> items, heroes, levels;
    if (!ReadColumns(folder + "/Item_Info.csv", {Key("Item_Index", 0), NonNegative("Item_Type")}, &items,
                     error) ||
        !ReadColumns(folder + "/Character_Info.csv",
                     {Key("Character_Index", 0), NonNegative("Character_Weapon")}, &heroes, error) ||
        !ReadColumns(folder + "/Upgrade_Item_Info.csv",
                     {Key("Now_Level", 0), NonNegative("Need_Gold"), NonNegative("Need_Scroll")}, &levels,
                     error)) {
        return false;
    }
    // A unique_lock is used because the mutex has to be released before the end of the function.
    std::unique_lock<std::mutex> lock(mutex_);
    configuration_.itemTypes.clear();
    configuration_.heroWeapons.clear();
    configuration_.itemLevelPrices.clear();
    for (const auto& row : items) configuration_.itemTypes[To32(row[0])] = To32(row[1]);
    for (const auto& row : heroes) configuration_.heroWeapons[To32(row[0])] = To32(row[1]);
    for (const auto& row : levels)
        configuration_.itemLevelPrices[To32(row[0])] = {To32(row[1]), To32(row[2])};
    // LoadGrowthTables locks the same std::mutex, which is not recursive, so calling it with the
    // lock still held would deadlock.
    lock.unlock();
    // The chain stops at the first loader that fails, and the ones after it do not run.
    return LoadGrowthTables(folder, error) && LoadMissionTables(folder, error) &&
           LoadSmithyTables(folder, error) && LoadSkinTable(folder, error) &&
           LoadEventStageTable(folder, error) && LoadLobby2Tables(folder, error) &&
           LoadMailTables(folder, error) && LoadRaidTables(folder, error);
}

// An option without an entry in the grade table adds nothing.
int64_t LocalBackend::OptionBonusOf(int64_t option) const {
    const auto grade = configuration_.smithy.optionGrades.find(To32(option));
    return grade == configuration_.smithy.optionGrades.end() ? 0 : combat_rules::OptionBonus(grade->second);
}

// Works the power out afresh from the item's stored grade, level and options. An item that is not
// in the record, or has no grade or level, counts as 0, so WearItem can call it without checking
// first.
int64_t LocalBackend::ItemCombatOf(const ordered_json& record, int64_t userItemIndex) const {
    const std::optional<size_t> at = PositionOf(record, "user_item_index", userItemIndex);
    if (!at) return 0;
    const std::optional<int64_t> grade = At(record, "item_grade", *at);
    const std::optional<int64_t> level = At(record, "item_level", *at);
    if (!grade || !level) return 0;
    constexpr const char* kOptionKeys[] = {"item_option_1", "item_option_2", "item_option_3"};
    std::array<int32_t, 3> optionGrades{};
    // A missing option is looked up as option 0, and an option without a known grade is passed on
    // as grade 0.
    for (size_t k = 0; k < optionGrades.size(); ++k) {
        const auto found =
            configuration_.smithy.optionGrades.find(To32(At(record, kOptionKeys[k], *at).value_or(0)));
        optionGrades[k] = found == configuration_.smithy.optionGrades.end() ? 0 : found->second;
    }
    // Stored grades count from 1.
    return combat_rules::ItemCombat(To32(*grade - 1), *level, optionGrades);
}

// Returns the hero's position in the parallel hero arrays, not the hero number. An index of 0
// marks an empty slot, so without the first check a search for 0 would find a hero with nothing
// equipped.
std::optional<size_t> LocalBackend::WearerOf(const ordered_json& record, int64_t userItemIndex) {
    if (userItemIndex <= 0) return std::nullopt;
    std::optional<size_t> first;
    for (const char* key : kSlotKeys) {
        const std::optional<size_t> at = PositionOf(record, key, userItemIndex);
        // If several slot arrays hold the item, the lowest hero position wins, whatever the order
        // of the slots.
        if (at && (!first || *at < *first)) first = at;
    }
    return first;
}

// The amount may be negative, as when an item is taken off. A missing or short array is filled
// with zeros up to the hero, and a non-integer entry counts as 0.
void LocalBackend::AddHeroCombat(ordered_json& record, size_t heroAt, int64_t amount) {
    if (!record.contains("hero_combat") || !record["hero_combat"].is_array())
        record["hero_combat"] = ordered_json::array();
    ordered_json& combat = record["hero_combat"];
    while (combat.size() <= heroAt) combat.push_back(0);
    const int64_t held = combat[heroAt].is_number_integer() ? combat[heroAt].get<int64_t>() : 0;
    // The sum is limited to the 32-bit range, so it stops at 2147483647 instead of growing past
    // it.
    combat[heroAt] = To32(held + amount);
}

// Changes the slot and corrects the hero's power by the difference between the two items. It does
// not check ownership or type; EquipItem does that before calling.
void LocalBackend::WearItem(ordered_json& record, size_t heroAt, const char* slotKey,
                            int64_t userItemIndex) const {
    if (!record.contains(slotKey) || !record[slotKey].is_array()) record[slotKey] = ordered_json::array();
    ordered_json& slot = record[slotKey];
    while (slot.size() <= heroAt) slot.push_back(0);
    const int64_t before = slot[heroAt].is_number_integer() ? slot[heroAt].get<int64_t>() : 0;
    // Replacing an item worth 120 with one worth 150 gives +30, and emptying the slot gives -120.
    // Putting on the item already worn gives 0, so repeating a request does not raise the power.
    int64_t change = 0;
    if (before > 0) change -= ItemCombatOf(record, before);
    if (userItemIndex > 0) change += ItemCombatOf(record, userItemIndex);
    // Written before AddHeroCombat, which may add a key to the record and so move the array that
    // the slot reference points to.
    slot[heroAt] = userItemIndex;
    AddHeroCombat(record, heroAt, change);
}

// A hero missing from the grade table is rated as grade 0.
int64_t LocalBackend::StartingCombatOf(int64_t heroNumber) const {
    const auto grade = configuration_.heroGrades.find(To32(heroNumber));
    return combat_rules::StartingHeroCombat(grade == configuration_.heroGrades.end() ? 0 : grade->second);
}

// Follows the hero to its weapon slot, from there to the owned item, its table number and finally
// its type. A break at any step, such as an empty slot or an item no longer owned, gives 0.
int64_t LocalBackend::AttackTypeOf(const ordered_json& record, int64_t heroNumber) const {
    const std::optional<size_t> heroAt = PositionOf(record, "hero_index", heroNumber);
    const std::optional<int64_t> weapon = heroAt ? At(record, kSlotKeys[0], *heroAt) : std::nullopt;
    const std::optional<size_t> itemAt =
        weapon && *weapon > 0 ? PositionOf(record, "user_item_index", *weapon) : std::nullopt;
    const std::optional<int64_t> number = itemAt ? At(record, "item_index", *itemAt) : std::nullopt;
    if (!number) return 0;
    const auto type = configuration_.itemTypes.find(To32(*number));
    // Limits the answer to the weapon types 1 to 3, even if the weapon slot holds an item of
    // another type.
    return type != configuration_.itemTypes.end() && type->second >= 1 && type->second <= 3 ? type->second
                                                                                            : 0;
}

// Puts an owned item on an owned hero (user_item_index 0 empties the slot of item_type). The item must
// belong to the account, be of the type sent, fit the hero's weapon kind and not be worn by another hero.
Reply LocalBackend::EquipItem(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto hero = IntField(request, "hero_index");
    const auto item = IntField(request, "user_item_index");
    const auto type = IntField(request, "item_type");
    if (!user || !hero || !item || !type) return Raw("ERROR");
    // The slot comes from the type sent, so the type is needed even when the request just empties
    // a slot.
    const std::optional<size_t> slot = SlotOfType(*type);
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!slot || !account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> heroAt = PositionOf(record, "hero_index", *hero);
    const char* slotKey = kSlotKeys[*slot];
    // The hero must already have an entry in this slot's array. A short array is refused here,
    // although WearItem itself could pad it.
    if (!heroAt || !At(record, slotKey, *heroAt)) return Raw("ERROR");

    // Item 0 takes off whatever is worn, so there is no ownership, type or weapon check to make.
    if (*item != 0) {
        const std::optional<size_t> itemAt = PositionOf(record, "user_item_index", *item);
        const std::optional<int64_t> number = itemAt ? At(record, "item_index", *itemAt) : std::nullopt;
        if (!number) return Raw("ERROR");
        const auto design = configuration_.itemTypes.find(To32(*number));
        // Since the slot was derived from the type sent, this match is what keeps a ring, for
        // example, out of the armor slot.
        if (design == configuration_.itemTypes.end() || design->second != *type) return Raw("ERROR");
        if (*slot == 0) {
            const auto kind = configuration_.heroWeapons.find(To32(*hero));
            // A weapon kind of 0 lets the hero use any of the three weapon types; another value
            // must equal the item's type. A hero missing from the table cannot equip a weapon.
            if (kind == configuration_.heroWeapons.end() || (kind->second != 0 && kind->second != *type)) {
                return Raw("ERROR");
            }
        }
        // Searching this one array is enough, because an item's type allows it in a single slot.
        // The hero's own position is skipped, so equipping an item again on its wearer is
        // accepted.
        const ordered_json& worn = record[slotKey];
        for (size_t k = 0; k < worn.size(); ++k) {
            if (k != *heroAt && worn[k].is_number_integer() && worn[k].get<int64_t>() == *item)
                return Raw("ERROR");
        }
    }
    WearItem(record, *heroAt, slotKey, *item);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// One level for an owned item: "MAX" at its grade's cap, "GOLD" or "SCROLL" when the account's own
// balances cannot pay the price of its current level.
Reply LocalBackend::UpgradeItem(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto item = IntField(request, "user_item_index");
    const auto type = IntField(request, "item_type");
    const auto it = request.find("ishighest");
    const bool flagOk = it != request.end() && it->is_string() && (*it == "True" || *it == "False");
    // Heroes (item type 0) level up on another rule this stand-in does not serve.
    if (!user || !item || !type || !flagOk || *type < 1 || *type > 8) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> itemAt = PositionOf(record, "user_item_index", *item);
    if (!itemAt) return Raw("ERROR");
    const std::optional<int64_t> number = At(record, "item_index", *itemAt);
    const std::optional<int64_t> grade = At(record, "item_grade", *itemAt);
    const std::optional<int64_t> level = At(record, "item_level", *itemAt);
    // The grade is checked before it is used as an index into the level caps.
    if (!number || !grade || !level || *grade < 1 || *grade > static_cast<int64_t>(kLevelCaps.size())) {
        return Raw("ERROR");
    }
    const auto design = configuration_.itemTypes.find(To32(*number));
    if (design == configuration_.itemTypes.end() || design->second != *type) return Raw("ERROR");
    // A grade 4 item has a cap of 40: at level 39 it can still be raised, at 40 the answer is
    // "MAX".
    if (*level >= kMaxItemLevel || *level >= kLevelCaps[static_cast<size_t>(*grade - 1)]) return Raw("MAX");
    // The price row is that of the current level, so going from 5 to 6 costs row 5. A missing row
    // counts as the end of the upgrades.
    const auto price = configuration_.itemLevelPrices.find(To32(*level));
    if (price == configuration_.itemLevelPrices.end()) return Raw("MAX");
    const int64_t gold = Stored(record, "gold");
    const char* scrollKey = kItemScrollKeys[*type - 1];
    const int64_t scrolls = Stored(record, scrollKey);
    if (gold < price->second.first) return Raw("GOLD");
    if (scrolls < price->second.second) return Raw("SCROLL");
    // Both balances have been checked by now, so a refusal leaves gold and scrolls as they were.
    record["gold"] = gold - price->second.first;
    record[scrollKey] = scrolls - price->second.second;
    record["item_level"][*itemAt] = *level + 1;
    // If a hero wears the item, its power rises by the grade's factor for this one level. An item
    // nobody wears changes no hero, and its level counts once WearItem puts it on.
    if (const std::optional<size_t> wearer = WearerOf(record, *item))
        AddHeroCombat(record, *wearer, combat_rules::ItemLevelFactor(To32(*grade - 1)));
    // Given the new level, and called before SetRecord so that its changes to the record are
    // stored together with the upgrade.
    CountMission(record, MissionAction::ItemLevelUp, *level + 1);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Flips the bookmark of an owned item: "OK" when it is now set, "NO" when it is now cleared.
Reply LocalBackend::ItemBookmark(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto item = IntField(request, "int_index");
    if (!user || !item) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> itemAt = PositionOf(record, "user_item_index", *item);
    if (!itemAt) return Raw("ERROR");
    // Bookmarks are kept by item position, parallel to user_item_index. The array may be missing
    // or shorter than the inventory, so it is created and filled with false up to this item.
    if (!record.contains("item_bookmark") || !record["item_bookmark"].is_array()) {
        record["item_bookmark"] = ordered_json::array();
    }
    ordered_json& marks = record["item_bookmark"];
    while (marks.size() <= *itemAt) marks.push_back(false);
    // An entry that is not a boolean counts as not set, so the first toggle sets it.
    const bool now = !(marks[*itemAt].is_boolean() && marks[*itemAt].get<bool>());
    marks[*itemAt] = now;
    if (!store_.SetRecord(*user, record)) return Raw("ERROR");
    // Both answers mean that the change was stored; a failed write has already returned "ERROR".
    return now ? Raw("OK") : Raw("NO");
}

}  // namespace local_backend
