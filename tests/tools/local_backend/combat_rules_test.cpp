// The combat power amounts the backend adds to a hero's stored number: an item's worth by grade, level and
// options, a fusion's gain, and a new hero's starting number, as tables of cases.
#include "tools/local_backend/combat_rules.h"

#include <array>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

namespace rules = local_backend::combat_rules;

TEST(CombatRulesTest, AnItemIsWorthItsLevelsItsBaseAndTheOptionsItsGradeCounts) {
    struct Case {
        const char* name;
        int32_t grade;
        int64_t level;
        std::array<int32_t, 3> optionGrades;
        int64_t worth;
    };
    // Grade 0 at level 10 is 2 * 10 + 3 = 23. Grade 1 at level 1 is 10 without a counted option,
    // and its option of grade 3 brings it to 50, so that option is worth 40. At grade 6 three
    // options of grade 5 raise 320 to 620, 100 for each.
    const Case cases[] = {
        {"grade 0 at level 10, its option not counted", 0, 10, {5, 0, 0}, 23},
        {"grade 1 at level 1 with an option of grade 3", 1, 1, {3, 0, 0}, 50},
        {"grade 1 does not count its second option", 1, 1, {0, 5, 0}, 10},
        {"grade 2 counts its second option", 2, 1, {0, 1, 0}, 30},
        {"grade 5 does not count a third option", 5, 2, {1, 2, 5}, 195},
        {"grade 6 at level 1 with three options of grade 5", 6, 1, {5, 5, 5}, 620},
        {"option grades 0 and 6 add nothing", 6, 1, {0, 6, -1}, 320},
        {"a grade above 6", 7, 10, {5, 5, 5}, 0},
        {"a negative grade", -1, 10, {5, 5, 5}, 0},
        {"a level past 32 bits is held to them",
         0,
         std::numeric_limits<int64_t>::max(),
         {0, 0, 0},
         int64_t{std::numeric_limits<int32_t>::max()} * 2 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules::ItemCombat(c.grade, c.level, c.optionGrades), c.worth);
    }
}

TEST(CombatRulesTest, OneItemLevelAddsItsGradesFactor) {
    const int64_t factors[] = {2, 3, 3, 4, 4, 5, 6};
    for (int32_t grade = 0; grade < 7; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(rules::ItemLevelFactor(grade), factors[grade]);
        // Two neighbouring levels share the same base, so the difference leaves the factor alone:
        // for grade 0, 19 - 17 = 2.
        EXPECT_EQ(rules::ItemCombat(grade, 8, {}) - rules::ItemCombat(grade, 7, {}), factors[grade]);
    }
    EXPECT_EQ(rules::ItemLevelFactor(7), 0);
    EXPECT_EQ(rules::ItemLevelFactor(-1), 0);
}

TEST(CombatRulesTest, AFusionAddsByTheNewGradeTheLevelAndTheNewOption) {
    struct Case {
        int32_t newGrade;
        int64_t level;
        int32_t optionGrade;
        int64_t gain;
    };
    // The sums keep the parts of a gain apart. Grade 4 gives a flat 40, whatever the level or
    // option. At grade 6 an option of grade 4 adds 70 to 160, and grades 0 and 7 gain nothing.
    const Case cases[] = {
        {1, 5, 2, 5 + 4 + 20}, {2, 5, 3, 10 + 40},  {3, 5, 5, 5 + 19}, {4, 1, 5, 40}, {4, 30, 0, 40},
        {5, 7, 1, 7 + 79},     {6, 9, 4, 160 + 70}, {6, 9, 0, 160},    {0, 5, 5, 0},  {7, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newGrade);
        EXPECT_EQ(rules::FusionGain(c.newGrade, c.level, c.optionGrade), c.gain);
    }
}

TEST(CombatRulesTest, ANewHeroStartsWithItsGradesNumber) {
    // The index is the grade. Only grades 3 to 6 have a starting number; the last entry checks a
    // grade past the end.
    const int64_t byGrade[] = {0, 0, 0, 100, 250, 500, 1000, 0};
    for (int32_t grade = 0; grade < 8; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(rules::StartingHeroCombat(grade), byGrade[grade]);
    }
}

}  // namespace
