/*
 * Pure lookups on item type, grade and level that share two small tables and keep no state. Input
 * outside a table's range gets 0, false, an empty string or no value instead of an out-of-range
 * read.
 */
#include "game/items/item_rules.h"

namespace item_rules {

namespace {
constexpr std::array<int32_t, kGradeCount> kLevelCaps = {20, 25, 30, 40, 50, 65, 80};
constexpr std::array<const char*, 5> kOptionColorTags = {
    "<color=#C1C1C1>", "<color=#5DC35B>", "<color=#4F8BD4>", "<color=#AD6EFF>", "<color=#F560CB>"};
}  // namespace

int32_t LevelCap(int32_t grade) {
    return grade >= 0 && grade < kGradeCount ? kLevelCaps[static_cast<size_t>(grade)] : 0;
}

// Both limits are exclusive: a grade 2 item (cap 30) can gain a level at 29 but not at 30. An
// unknown grade has cap 0, so it gains none.
bool CanGainLevel(int32_t grade, int32_t level) {
    return level < kMaxItemLevel && level < LevelCap(grade);
}

std::optional<int32_t> EquipSlotOfType(int32_t itemType) {
    if (itemType >= 1 && itemType <= 3) return 0;
    if (itemType >= 4 && itemType <= 8) return itemType - 3;
    return std::nullopt;
}

bool IsWeapon(int32_t itemType) {
    return itemType >= 1 && itemType <= 3;
}

bool FitsHero(int32_t itemType, int32_t heroWeapon) {
    return !IsWeapon(itemType) || heroWeapon == 0 || heroWeapon == itemType;
}

int32_t IconAtlas(int32_t grade) {
    return grade >= 4 ? 10 : 2;
}

std::string OptionColorTag(int32_t optionGrade) {
    if (optionGrade < 1 || optionGrade > 5) return std::string();
    return kOptionColorTags[static_cast<size_t>(optionGrade - 1)];
}

std::string BasePrefixKey(int32_t itemType) {
    switch (itemType) {
        case 1:
        case 2:
        case 3:
            return "Item_Explain_Pre_0";
        case 4:
            return "Item_Explain_Pre_1";
        case 5:
            return "Item_Explain_Pre_2";
        case 6:
            return "Item_Explain_Pre_3";
        // The key number equals the equip slot except here: type 7 sits in slot 4 but takes key 5,
        // and type 8 sits in slot 5 but takes key 4.
        case 7:
            return "Item_Explain_Pre_5";
        case 8:
            return "Item_Explain_Pre_4";
        default:
            return std::string();
    }
}

}  // namespace item_rules
