// The smithy and skin requests of the local backend: fusion, disassembly, the option rerolls for ruby and
// for an option scroll, and the purchase and equip of skins and colour variants. The server owns the
// inventory and the balances: it checks that every item, hero, skin and variant belongs to the account,
// takes every price and every reward from its own tables, rolls every new option itself and stores the
// record only when it answers "OK".
#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_backend/combat_rules.h"
#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"
#include "tools/local_backend/skin_records.h"

namespace local_backend {

namespace {

using fields::At;
using fields::MsgReply;
using fields::Number;
using fields::PositionOf;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

// Grades as the server stores them: 1 to 7.
constexpr int64_t kTopStoredGrade = 7;
// The highest stored grade that may still be disassembled (the client's grade 3).
constexpr int64_t kTopDisassembleGrade = 4;
constexpr size_t kMaxDisassembleItems = 100;
constexpr int64_t kRerollRuby = 100;
// Gold and scrolls one item gives at disassembly, by stored grade 1 to 4.
constexpr std::array<int64_t, 4> kDisassembleGold = {1000, 3000, 9000, 27000};
constexpr std::array<int64_t, 4> kDisassembleScrolls = {2, 6, 18, 54};
// The weekly mission counter that counts fusions.
constexpr const char* kFusionWeeklyKey = "weekly_7";
// Combat power of a worn skin: five times its price, 500 for one not for sale.
constexpr int64_t kSkinCombatPerDiamond = 5;
constexpr int64_t kLimitedSkinCombat = 500;

constexpr const char* kItemArrays[] = {"user_item_index", "item_index",    "item_grade",    "item_level",
                                       "item_option_1",   "item_option_2", "item_option_3", "item_bookmark"};
constexpr const char* kSlotKeys[] = {"hero_weapon",   "hero_armor",   "hero_ring",
                                     "hero_bracelet", "hero_earring", "hero_necklace"};
constexpr const char* kItemScrollKeys[] = {"scroll_sword",   "scroll_bow",     "scroll_magic",
                                           "scroll_armor",   "scroll_ring",    "scroll_bracelet",
                                           "scroll_earring", "scroll_necklace"};
constexpr const char* kOptionKeys[] = {"item_option_1", "item_option_2", "item_option_3"};

std::optional<int64_t> Field(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(it->get_ref<const std::string&>());
}

std::optional<std::string> TextField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

int32_t To32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

using design_table::AtLeast;
using design_table::Key;
using design_table::NonNegative;
using design_table::ReadColumns;
using design_table::SplitLine;

std::mt19937& SmithyRoll() {
    static thread_local std::mt19937 roll{std::random_device{}()};
    return roll;
}

// One owned item as the record holds it, with its position in the item arrays.
struct OwnedItem {
    size_t at = 0;
    int64_t number = 0;
    int64_t grade = 0;  // stored, 1 to 7
    int64_t level = 0;
    std::array<int64_t, 3> options{};
};

std::optional<OwnedItem> FindItem(const ordered_json& record, int64_t userItemIndex) {
    const std::optional<size_t> at = PositionOf(record, "user_item_index", userItemIndex);
    if (!at) return std::nullopt;
    OwnedItem item;
    item.at = *at;
    const auto number = At(record, "item_index", *at);
    const auto grade = At(record, "item_grade", *at);
    const auto level = At(record, "item_level", *at);
    if (!number || !grade || !level || *grade < 1 || *grade > kTopStoredGrade) return std::nullopt;
    item.number = *number;
    item.grade = *grade;
    item.level = *level;
    for (size_t k = 0; k < 3; ++k) item.options[k] = At(record, kOptionKeys[k], *at).value_or(0);
    return item;
}

// Whether any hero of the record wears the item.
bool IsWorn(const ordered_json& record, int64_t userItemIndex) {
    for (const char* key : kSlotKeys) {
        if (PositionOf(record, key, userItemIndex)) return true;
    }
    return false;
}

// Takes the item off every hero that wears it.
void TakeOffEverywhere(ordered_json& record, int64_t userItemIndex) {
    for (const char* key : kSlotKeys) {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_array()) continue;
        for (auto& worn : *it) {
            if (worn.is_number_integer() && worn.get<int64_t>() == userItemIndex) worn = 0;
        }
    }
}

// Removes the items at the given positions from every item array.
void RemoveItems(ordered_json& record, std::vector<size_t> positions) {
    std::sort(positions.rbegin(), positions.rend());
    for (const char* key : kItemArrays) {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_array()) continue;
        for (const size_t at : positions) {
            if (at < it->size()) it->erase(it->begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

void SetOption(ordered_json& record, size_t at, size_t order, int64_t option) {
    ordered_json& options = record[kOptionKeys[order]];
    if (!options.is_array()) options = ordered_json::array();
    while (options.size() <= at) options.push_back(0);
    options[at] = option;
}

}  // namespace

bool LocalBackend::LoadSmithyTables(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> items, options, levels, skins, chromas;
    if (!ReadColumns(folder + "/Item_Info.csv", {Key("Item_Index", 0), NonNegative("Item_Option_type")},
                     &items, error) ||
        !ReadColumns(
            folder + "/Item_Option_Info.csv",
            {Key("Item_Option_Index", 0), NonNegative("Item_Option_Type"), NonNegative("Item_Option_Grade")},
            &options, error) ||
        !ReadColumns(
            folder + "/Upgrade_Item_Info.csv",
            {Key("Now_Level", 0), NonNegative("Accumulated_Gold"), NonNegative("Accumulated_Scroll")},
            &levels, error) ||
        !ReadColumns(folder + "/Skin_Info.csv", {AtLeast("Skin_Hero", 1), NonNegative("Skin_Price")}, &skins,
                     error) ||
        !ReadColumns(folder + "/Chroma_Info.csv", {AtLeast("Hero_Index", 1), NonNegative("Chroma_Price")},
                     &chromas, error)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Configuration::SmithyTables& t = configuration_.smithy;
    t = Configuration::SmithyTables{};
    for (const auto& row : items) t.itemOptionTypes[To32(row[0])] = To32(row[1]);
    for (const auto& row : options) {
        t.optionKinds[To32(row[0])] = To32(row[1]);
        t.optionGrades[To32(row[0])] = To32(row[2]);
    }
    for (const auto& row : levels) t.accumulatedLevelCost[To32(row[0])] = {To32(row[1]), To32(row[2])};
    for (size_t k = 0; k < skins.size(); ++k)
        t.skins[static_cast<int32_t>(k)] = {To32(skins[k][0] - 1), To32(skins[k][1])};
    for (size_t k = 0; k < chromas.size(); ++k)
        t.chromas[static_cast<int32_t>(k)] = {To32(chromas[k][0] - 1), To32(chromas[k][1])};
    return true;
}

// A new random option for an item number: one of the options of the item's option kind, drawn here.
// Absent when the tables hold none.
static std::optional<int64_t> RollOption(const LocalBackend::Configuration::SmithyTables& tables,
                                         int64_t itemNumber) {
    const auto kind = tables.itemOptionTypes.find(To32(itemNumber));
    if (kind == tables.itemOptionTypes.end()) return std::nullopt;
    std::vector<int32_t> candidates;
    for (const auto& [option, optionKind] : tables.optionKinds) {
        if (optionKind == kind->second && option >= 1) candidates.push_back(option);
    }
    if (candidates.empty()) return std::nullopt;
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    return candidates[pick(SmithyRoll())];
}

// Fusion: the kept item and two materials, three distinct owned items of one item number and grade below
// the top. The kept item gains a grade (and a new random option on reaching grades 2, 3 and 7 as stored);
// the materials leave the inventory, taken off whoever wears them, and their accumulated level cost is
// refunded. "GRADE" when the three do not match or are already at the top grade.
Reply LocalBackend::CombineItem(const json& request) {
    const auto user = Field(request, "user_index");
    const auto kept = Field(request, "user_item_index");
    const auto type = Field(request, "item_type");
    const auto optionType = Field(request, "item_option_type");
    const auto second = Field(request, "user_item_index_2");
    const auto third = Field(request, "user_item_index_3");
    if (!user || !kept || !type || !optionType || !second || !third) return MsgReply("ERROR");
    if (*kept == *second || *kept == *third || *second == *third) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const std::optional<OwnedItem> main = FindItem(record, *kept);
    const std::optional<OwnedItem> material1 = FindItem(record, *second);
    const std::optional<OwnedItem> material2 = FindItem(record, *third);
    if (!main || !material1 || !material2) return MsgReply("ERROR");
    const auto design = configuration_.itemTypes.find(To32(main->number));
    if (design == configuration_.itemTypes.end() || design->second != *type) return MsgReply("ERROR");
    for (const OwnedItem* material : {&*material1, &*material2}) {
        if (material->number != main->number || material->grade != main->grade) return MsgReply("GRADE");
    }
    if (main->grade >= kTopStoredGrade) return MsgReply("GRADE");

    const int64_t newGrade = main->grade + 1;
    // The option slot a new grade opens (stored grades 2, 3 and 7: the client's 1, 2 and 6).
    std::optional<size_t> opens;
    if (newGrade == 2) opens = 0;
    if (newGrade == 3) opens = 1;
    if (newGrade == 7) opens = 2;
    std::optional<int64_t> newOption;
    if (opens) {
        newOption = RollOption(configuration_.smithy, main->number);
        if (!newOption) return MsgReply("ERROR");
    }

    int64_t refundGold = 0;
    int64_t refundScroll = 0;
    for (const OwnedItem* material : {&*material1, &*material2}) {
        const auto cost = configuration_.smithy.accumulatedLevelCost.find(To32(material->level));
        if (material->level >= 2 && cost != configuration_.smithy.accumulatedLevelCost.end()) {
            refundGold += cost->second.first;
            refundScroll += cost->second.second;
        }
    }

    // The materials leave their wearers with their combat power; the kept item's wearer gains what the
    // new grade adds.
    for (const int64_t material : {*second, *third}) {
        if (const std::optional<size_t> wearer = WearerOf(record, material))
            AddHeroCombat(record, *wearer, -ItemCombatOf(record, material));
    }
    record["item_grade"][main->at] = newGrade;
    if (opens) SetOption(record, main->at, *opens, *newOption);
    if (const std::optional<size_t> wearer = WearerOf(record, *kept)) {
        const auto optionGrade = configuration_.smithy.optionGrades.find(To32(newOption.value_or(0)));
        AddHeroCombat(record, *wearer,
                      combat_rules::FusionGain(
                          To32(newGrade - 1), main->level,
                          optionGrade == configuration_.smithy.optionGrades.end() ? 0 : optionGrade->second));
    }
    TakeOffEverywhere(record, *second);
    TakeOffEverywhere(record, *third);
    RemoveItems(record, {material1->at, material2->at});
    record["gold"] = Stored(record, "gold") + refundGold;
    if (*type >= 1 && *type <= 8) {
        const char* scrollKey = kItemScrollKeys[*type - 1];
        record[scrollKey] = To32(Stored(record, scrollKey) + refundScroll);
    }
    record[kFusionWeeklyKey] = To32(Stored(record, kFusionWeeklyKey) + 1);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");

    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["refund_gold"] = To32(refundGold);
    body["refund_scroll"] = To32(refundScroll);
    body["new_option"] = newOption.value_or(0);
    return Reply{200, body.dump()};
}

// Disassembly of up to 100 distinct owned items that no hero wears, of the client's grades 0 to 3: each
// gives its grade's gold and scrolls of its type plus its accumulated level cost. The list is refused whole
// when one element does not qualify.
Reply LocalBackend::DisassembleItems(const json& request) {
    const auto user = Field(request, "user_index");
    const auto text = TextField(request, "string_text");
    if (!user || !text || text->empty()) return MsgReply("ERROR");
    std::vector<int64_t> indexes;
    std::set<int64_t> seen;
    for (size_t start = 0; start <= text->size();) {
        const size_t comma = std::min(text->find(',', start), text->size());
        const std::optional<int64_t> value = Number(std::string_view(*text).substr(start, comma - start));
        if (!value || !seen.insert(*value).second || indexes.size() >= kMaxDisassembleItems)
            return MsgReply("ERROR");
        indexes.push_back(*value);
        start = comma + 1;
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;

    int64_t gold = 0;
    std::array<int64_t, 8> scrolls{};
    std::vector<size_t> positions;
    for (const int64_t index : indexes) {
        const std::optional<OwnedItem> item = FindItem(record, index);
        if (!item || item->grade > kTopDisassembleGrade || IsWorn(record, index)) return MsgReply("ERROR");
        const auto type = configuration_.itemTypes.find(To32(item->number));
        if (type == configuration_.itemTypes.end() || type->second < 1 || type->second > 8)
            return MsgReply("ERROR");
        const size_t grade = static_cast<size_t>(item->grade - 1);
        const size_t kind = static_cast<size_t>(type->second - 1);
        gold += kDisassembleGold[grade];
        scrolls[kind] += kDisassembleScrolls[grade];
        const auto cost = configuration_.smithy.accumulatedLevelCost.find(To32(item->level));
        if (item->level >= 2 && cost != configuration_.smithy.accumulatedLevelCost.end()) {
            gold += cost->second.first;
            scrolls[kind] += cost->second.second;
        }
        positions.push_back(item->at);
    }

    RemoveItems(record, positions);
    record["gold"] = Stored(record, "gold") + gold;
    for (size_t k = 0; k < scrolls.size(); ++k)
        record[kItemScrollKeys[k]] = To32(Stored(record, kItemScrollKeys[k]) + scrolls[k]);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");

    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["accumulated_gold"] = To32(gold);
    for (size_t k = 0; k < scrolls.size(); ++k)
        body["accumulated_scroll_" + std::to_string(k + 1)] = To32(scrolls[k]);
    return Reply{200, body.dump()};
}

// Rerolls every option an owned item of the client's grade 1 or above holds by its grade (the first from
// grade 1, the second from 2, the third at 6) for 100 rubies: "NEED" without them, "NO" for an item without
// options. The reply names all three option slots as stored afterwards.
Reply LocalBackend::OptionRerollRuby(const json& request) {
    const auto user = Field(request, "user_index");
    const auto index = Field(request, "user_item_index");
    if (!user || !index || !Field(request, "hero_index") || !Field(request, "item_option_type") ||
        !Field(request, "item_grade")) {
        return MsgReply("ERROR");
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const std::optional<OwnedItem> item = FindItem(record, *index);
    if (!item) return MsgReply("ERROR");
    if (item->grade < 2) return MsgReply("NO");
    const int64_t ruby = Stored(record, "ruby");
    if (ruby < kRerollRuby) return MsgReply("NEED");
    std::array<int64_t, 3> options = item->options;
    const size_t rolled = item->grade >= kTopStoredGrade ? 3 : (item->grade >= 3 ? 2 : 1);
    int64_t combatChange = 0;
    for (size_t k = 0; k < rolled; ++k) {
        const std::optional<int64_t> option = RollOption(configuration_.smithy, item->number);
        if (!option) return MsgReply("ERROR");
        combatChange += OptionBonusOf(*option) - OptionBonusOf(options[k]);
        options[k] = *option;
        SetOption(record, item->at, k, *option);
    }
    // A worn item's wearer moves from the old options' worth to the new ones'.
    if (const std::optional<size_t> wearer = WearerOf(record, *index))
        AddHeroCombat(record, *wearer, combatChange);
    record["ruby"] = ruby - kRerollRuby;
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    for (size_t k = 0; k < 3; ++k) body["item_option_index_" + std::to_string(k + 1)] = options[k];
    return Reply{200, body.dump()};
}

// Rerolls one option (order 1 to 3) that an owned item holds for one option scroll: "NEED" without one.
Reply LocalBackend::OptionRerollScroll(const json& request) {
    const auto user = Field(request, "user_index");
    const auto index = Field(request, "user_item_index");
    const auto order = Field(request, "item_option_order");
    if (!user || !index || !order || !Field(request, "hero_index") || !Field(request, "item_option_type") ||
        *order < 1 || *order > 3) {
        return MsgReply("ERROR");
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const std::optional<OwnedItem> item = FindItem(record, *index);
    const size_t slot = static_cast<size_t>(*order - 1);
    if (!item || item->options[slot] < 1) return MsgReply("ERROR");
    const int64_t scrolls = Stored(record, "scroll_option");
    if (scrolls < 1) return MsgReply("NEED");
    const std::optional<int64_t> option = RollOption(configuration_.smithy, item->number);
    if (!option) return MsgReply("ERROR");
    if (const std::optional<size_t> wearer = WearerOf(record, *index))
        AddHeroCombat(record, *wearer, OptionBonusOf(*option) - OptionBonusOf(item->options[slot]));
    SetOption(record, item->at, slot, *option);
    record["scroll_option"] = To32(scrolls - 1);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["item_option_index"] = *option;
    return Reply{200, body.dump()};
}

// A skin bought with diamonds: "HERO" when the account lacks its hero, "HAVE" when it owns the skin,
// "NEED" without the price; a skin not for sale (price 0) is refused.
Reply LocalBackend::BuyHeroSkin(const json& request) {
    const auto user = Field(request, "user_index");
    const auto byte = Field(request, "byte_index");
    if (!user || !byte) return Raw("ERROR");
    const auto skin = configuration_.smithy.skins.find(To32(*byte - 1));
    if (skin == configuration_.smithy.skins.end() || skin->second.second <= 0) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    if (!PositionOf(record, "hero_index", skin->second.first + 1)) return Raw("HERO");
    if (skin_records::OwnsSkin(record, skin->first)) return Raw("HAVE");
    const int64_t diamonds = Stored(record, "diamond");
    if (diamonds < skin->second.second) return Raw("NEED");
    if (!skin_records::GrantSkin(record, skin->first)) return Raw("ERROR");
    record["diamond"] = To32(diamonds - skin->second.second);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Puts an owned skin on its hero ("is_equip" "True") or takes the worn one off ("False"): "NO" when the
// account lacks the hero, "SKIN" when it lacks the skin. The hero's stored combat power follows the skin's
// worth.
Reply LocalBackend::EquipHeroSkin(const json& request) {
    const auto user = Field(request, "user_index");
    const auto number = Field(request, "skin_index");
    const auto flag = TextField(request, "is_equip");
    if (!user || !number || !flag || (*flag != "True" && *flag != "False")) return Raw("ERROR");
    const auto skin = configuration_.smithy.skins.find(To32(*number - 1));
    if (skin == configuration_.smithy.skins.end()) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> heroAt = PositionOf(record, "hero_index", skin->second.first + 1);
    if (!heroAt) return Raw("NO");
    if (!skin_records::OwnsSkin(record, skin->first)) return Raw("SKIN");
    const auto worth = [this](int64_t stored) -> int64_t {
        const auto row = configuration_.smithy.skins.find(To32(stored - 1));
        if (stored < 1 || row == configuration_.smithy.skins.end()) return 0;
        return row->second.second != 0 ? kSkinCombatPerDiamond * row->second.second : kLimitedSkinCombat;
    };
    if (!record.contains("hero_skin") || !record["hero_skin"].is_array())
        record["hero_skin"] = ordered_json::array();
    ordered_json& worn = record["hero_skin"];
    while (worn.size() <= *heroAt) worn.push_back(0);
    const int64_t before = worn[*heroAt].is_number_integer() ? worn[*heroAt].get<int64_t>() : 0;
    int64_t after = *number;
    if (*flag == "False") {
        if (before != *number) return Raw("ERROR");
        after = 0;
    }
    worn[*heroAt] = after;
    if (!record.contains("hero_combat") || !record["hero_combat"].is_array())
        record["hero_combat"] = ordered_json::array();
    ordered_json& combat = record["hero_combat"];
    while (combat.size() <= *heroAt) combat.push_back(0);
    const int64_t held = combat[*heroAt].is_number_integer() ? combat[*heroAt].get<int64_t>() : 0;
    combat[*heroAt] = To32(held - worth(before) + worth(after));
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// A colour variant bought with diamonds, with the answers of a skin purchase.
Reply LocalBackend::BuyChroma(const json& request) {
    const auto user = Field(request, "user_index");
    const auto byte = Field(request, "byte_index");
    if (!user || !byte) return Raw("ERROR");
    const auto chroma = configuration_.smithy.chromas.find(To32(*byte - 1));
    if (chroma == configuration_.smithy.chromas.end() || chroma->second.second <= 0) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    if (!PositionOf(record, "hero_index", chroma->second.first + 1)) return Raw("HERO");
    if (skin_records::OwnsChroma(record, chroma->first)) return Raw("HAVE");
    const int64_t diamonds = Stored(record, "diamond");
    if (diamonds < chroma->second.second) return Raw("NEED");
    if (!skin_records::GrantChroma(record, chroma->first)) return Raw("ERROR");
    record["diamond"] = To32(diamonds - chroma->second.second);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Puts an owned colour variant of the hero on it ("chroma_index" 1-based; 0 the base look): "NO" when the
// account lacks the hero, "SKIN" when it lacks the variant or the variant is another hero's.
Reply LocalBackend::EquipChroma(const json& request) {
    const auto user = Field(request, "user_index");
    const auto hero = Field(request, "hero_index");
    const auto number = Field(request, "chroma_index");
    if (!user || !hero || !number || *number < 0) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::optional<size_t> heroAt = PositionOf(record, "hero_index", *hero);
    if (!heroAt) return Raw("NO");
    if (*number > 0) {
        const auto chroma = configuration_.smithy.chromas.find(To32(*number - 1));
        if (chroma == configuration_.smithy.chromas.end() || chroma->second.first + 1 != *hero ||
            !skin_records::OwnsChroma(record, chroma->first)) {
            return Raw("SKIN");
        }
    }
    if (!record.contains("hero_chroma") || !record["hero_chroma"].is_array())
        record["hero_chroma"] = ordered_json::array();
    ordered_json& worn = record["hero_chroma"];
    while (worn.size() <= *heroAt) worn.push_back(0);
    worn[*heroAt] = *number;
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
