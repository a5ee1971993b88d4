/*
 * Holds the combat power tables and the sums built on them. Item values come from one row per
 * grade, while fusion gains and hero starting values are written out by case. The functions keep
 * no state, and a grade they do not know yields 0 instead of an error.
 */
#include "tools/local_backend/combat_rules.h"

#include <algorithm>
#include <limits>

namespace local_backend::combat_rules {

namespace {

struct GradeRow {
    int64_t levelFactor;
    int64_t base;
    size_t optionsCounted;
};
constexpr std::array<GradeRow, 7> kGrades = {{
    {2, 3, 0},
    {3, 7, 1},
    {3, 17, 2},
    {4, 36, 2},
    {4, 76, 2},
    {5, 155, 2},
    {6, 314, 3},
}};

// Must pass before a grade indexes kGrades: a negative one cast to size_t would land far outside
// the table.
bool KnownGrade(int32_t grade) {
    return grade >= 0 && grade < static_cast<int32_t>(kGrades.size());
}

// A level far past any cap still gives a sum that fits: the level is clamped before it is multiplied.
int64_t ClampedLevel(int64_t level) {
    return std::clamp<int64_t>(level, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

}  // namespace

int64_t OptionBonus(int32_t optionGrade) {
    switch (optionGrade) {
        case 1:
            return 10;
        case 2:
            return 20;
        case 3:
            return 40;
        case 4:
            return 70;
        case 5:
            return 100;
        default:
            return 0;
    }
}

int64_t ItemLevelFactor(int32_t grade) {
    return KnownGrade(grade) ? kGrades[static_cast<size_t>(grade)].levelFactor : 0;
}

int64_t ItemCombat(int32_t grade, int64_t level, const std::array<int32_t, 3>& optionGrades) {
    if (!KnownGrade(grade)) return 0;
    const GradeRow& row = kGrades[static_cast<size_t>(grade)];
    // Grade 2 at level 10 with option grades 1, 3 and 5 gives 10 * 3 + 17 = 47, then 10 + 40 for
    // the two options counted, so 97.
    int64_t total = ClampedLevel(level) * row.levelFactor + row.base;
    for (size_t k = 0; k < row.optionsCounted; ++k) total += OptionBonus(optionGrades[k]);
    return total;
}

int64_t FusionGain(int32_t newGrade, int64_t level, int32_t newOptionGrade) {
    const int64_t l = ClampedLevel(level);
    const int64_t b = OptionBonus(newOptionGrade);
    switch (newGrade) {
        case 1:
            // From grade 0 to 1 the factor rises from 2 to 3 and the base from 3 to 7, hence one
            // level plus 4; the first option starts to count.
            return l + 4 + b;
        case 2:
            return 10 + b;
        case 3:
            // Grades 2 and 3 both count two options, so no option is added here.
            return l + 19;
        case 4:
            // The factor stays 4 from grade 3 to 4, so the level drops out and only the bases
            // differ: 76 - 36.
            return 40;
        case 5:
            return l + 79;
        case 6:
            return 160 + b;
        default:
            return 0;
    }
}

int64_t StartingHeroCombat(int32_t heroGrade) {
    switch (heroGrade) {
        case 3:
            return 100;
        case 4:
            return 250;
        case 5:
            return 500;
        case 6:
            return 1000;
        default:
            return 0;
    }
}

}  // namespace local_backend::combat_rules
