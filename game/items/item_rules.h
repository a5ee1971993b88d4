#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The item rules every equipment screen applies: equip slot of an item type, level cap of a grade, the
// icon atlas of a grade and the colour tags of random options.
namespace item_rules {

inline constexpr int32_t kMaxItemLevel = 80;
inline constexpr int32_t kGradeCount = 7;
inline constexpr int32_t kEquipSlotCount = 6;
inline constexpr int32_t kPageSize = 100;

// Level cap of grades 0 to 6: 20, 25, 30, 40, 50, 65, 80; 0 for any other grade.
int32_t LevelCap(int32_t grade);
// Whether an item of this grade and level can still gain a level (below its grade's cap and below 80).
bool CanGainLevel(int32_t grade, int32_t level);
// Equip slot of an item type: types 1 to 3 slot 0, types 4 to 8 slots 1 to 5; absent for other types.
std::optional<int32_t> EquipSlotOfType(int32_t itemType);
// Whether an item type is a weapon (1 to 3).
bool IsWeapon(int32_t itemType);
// Whether a hero of weapon kind `heroWeapon` may wear an item of this type: non-weapons always, weapons
// when the hero's kind is 0 or equals the type.
bool FitsHero(int32_t itemType, int32_t heroWeapon);
// Atlas of an item icon: 2 for grades 0 to 3, 10 from grade 4.
int32_t IconAtlas(int32_t grade);
// Colour tag of a random option of grade 1 to 5; empty for other grades.
std::string OptionColorTag(int32_t optionGrade);
// Text key of the base-value prefix of an item type (earrings and necklaces take the crossed keys).
std::string BasePrefixKey(int32_t itemType);

}  // namespace item_rules
