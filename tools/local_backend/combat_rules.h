#pragma once

// The combat power the backend keeps for each owned hero ("hero_combat"): the amounts that each confirmed
// change of a hero or of what it wears adds to the stored number. The client adds the same amounts to the
// number it shows between logins, so a login brings back the number the player saw. Item grades here are
// the client's (0 to 6); the record stores them counted from 1.

#include <array>
#include <cstdint>

namespace local_backend::combat_rules {

// The worth of a random option by the option's grade: 1 to 5 give 10, 20, 40, 70, 100; other grades 0.
int64_t OptionBonus(int32_t optionGrade);

// The combat power one item level adds, by item grade: 2, 3, 3, 4, 4, 5, 6 for grades 0 to 6; 0 else.
int64_t ItemLevelFactor(int32_t grade);

// An item's combat power: level × its grade's factor + its grade's base + the worth of the options its
// grade counts (none at grade 0, the first at 1, the first two at 2 to 5, all three at 6). 0 for a grade
// outside 0 to 6.
int64_t ItemCombat(int32_t grade, int64_t level, const std::array<int32_t, 3>& optionGrades);

// What a fusion adds to the hero wearing the item, by the item's new grade, its level and the grade of
// the option the fusion just gave (counted at the new grades 1, 2 and 6).
int64_t FusionGain(int32_t newGrade, int64_t level, int32_t newOptionGrade);

// The combat power a newly obtained hero starts with, by hero grade: 100, 250, 500, 1000 for grades 3 to
// 6; 0 for any other grade.
int64_t StartingHeroCombat(int32_t heroGrade);

}  // namespace local_backend::combat_rules
