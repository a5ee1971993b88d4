#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of the item, growth and cost design tables. Plain data, filled by DataManager's loaders.

// "Item_Info": one item, keyed by item number (row position + 1).
struct ItemInfo {
    int32_t itemIdx = 0;
    std::string itemName;
    int32_t itemType = 0;
    int32_t itemStatusType = 0;
    int32_t itemOptionType = 0;
    std::vector<int32_t> itemGradeValues;       // main stat at level 1, grades 0 to 6
    std::vector<int32_t> itemGradeRises;        // main stat per level, grades 0 to 6
    std::vector<int32_t> itemOptionStatusType;  // 2 fixed option slots; a negative first one: none
    std::vector<int32_t> itemOptionValues;      // 2 fixed option amounts
    std::string itemDetail;
    std::string itemBase;
};

// "Item_Option_Info": a random option an item can roll, keyed by option number (row position + 1).
struct ItemRandomOptionInfo {
    int32_t itemOptionIdx = 0;
    int32_t itemOptionType = 0;
    std::string itemOptionName;
    int32_t itemOptionGrade = 0;
    int32_t itemOptionStatusType = 0;
    int32_t itemOptionValue = 0;
};

// "Ability_Info": a player ability, keyed by ability index (row position).
struct AbilityInfo {
    int32_t abilityIdx = 0;  // the table counts from 1
    std::string abilityName;
    int32_t abilityStatus = 0;
    int32_t abilityGrade = 0;
    int32_t abilityMax = 0;
    int32_t abilityRise = 0;
    std::string abilityDetail;
};

// "Mastery_Info": a mastery, keyed by mastery index (row position).
struct MasteryInfo {
    int32_t masteryIdx = 0;
    std::string masteryName;
    int32_t masteryType = 0;  // paid with scrolls of kind masteryType + 8
    int32_t masteryGrade = 0;
    int32_t masteryStatus = 0;
    int32_t masteryMax = 0;
    int32_t masteryRise = 0;
    std::string masteryDetail;
};

// "Scroll_Info": an upgrade material, keyed by scroll kind (row position).
struct ScrollInfo {
    int32_t scrollIdx = 0;
    std::string scrollName;
    std::string scrollDetail;
};

// "Level_Info": one account level, keyed by the level (row position + 1).
struct UserLevelInfo {
    int32_t levelIdx = 0;
    int32_t levelExp = 0;
    int32_t levelTotalExp = 0;
    int32_t levelDailyExp1 = 0;
    int32_t levelDailyExp3 = 0;
};

// One step of "Upgrade_Hero_Star_Info" or "Upgrade_Mastery_Info".
struct UpgradeInfo {
    int32_t currentLevel = 0;
    int32_t requireGold = 0;
    int32_t requireIngredient = 0;
};

// One step of "Upgrade_Item_Info" or "Upgrade_Hero_Info", with running totals up to this level.
struct UpgradeItemInfo {
    int32_t currentLevel = 0;
    int32_t requireGold = 0;
    int32_t requireIngredient = 0;
    int32_t accumulated_Gold = 0;
    int32_t accumulated_Scroll = 0;
};

// One step of "Upgrade_Ability_Info".
struct UpgradeAbilityInfo {
    int32_t currentLevel = 0;
    int32_t requireGold = 0;
    int32_t accumulated_Gold = 0;
};
