#include "game/modes/tower/top_cat_merchant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

// A roll that gives the listed skills in turn, then -1 (nothing left to take).
std::function<int32_t()> Rolls(std::deque<int32_t> ids) {
    return [ids]() mutable {
        if (ids.empty()) return -1;
        const int32_t id = ids.front();
        ids.pop_front();
        return id;
    };
}

int32_t GradeOf(int32_t id) {
    return id / 10;  // ids 10..19 grade 1, ..., 50..59 grade 5
}

TEST(TopCatMerchantSkills, TheThreeOffersAreDifferent) {
    const auto picked = TopCatMerchant::DrawSkills(5, Rolls({11, 11, 11, 23, 23, 11, 35}), GradeOf);
    EXPECT_EQ(picked, (std::array<int32_t, 3>{11, 23, 35}));
}

TEST(TopCatMerchantSkills, OnFloorsTenAndTwentyAStrongFirstSkillKeepsTheOthersBelowGradeFour) {
    for (int32_t floor : {10, 20}) {
        const auto picked = TopCatMerchant::DrawSkills(floor, Rolls({51, 45, 52, 31, 44, 12}), GradeOf);
        EXPECT_EQ(picked, (std::array<int32_t, 3>{51, 31, 12})) << floor;
    }
    // Elsewhere only the difference rule holds.
    const auto picked = TopCatMerchant::DrawSkills(30, Rolls({51, 45, 52}), GradeOf);
    EXPECT_EQ(picked, (std::array<int32_t, 3>{51, 45, 52}));
}

TEST(TopCatMerchantSkills, TheDrawsEndWhenTooFewSkillsQualify) {
    // The roll keeps giving the same skill: the other offers stay empty instead of drawing for ever.
    int32_t calls = 0;
    const auto picked = TopCatMerchant::DrawSkills(
        3,
        [&calls] {
            ++calls;
            return 12;
        },
        GradeOf);
    EXPECT_EQ(picked, (std::array<int32_t, 3>{12, -1, -1}));
    EXPECT_LE(calls, 1 + 2 * 1001);
    // Nothing to take at all.
    EXPECT_EQ(TopCatMerchant::DrawSkills(3, Rolls({}), GradeOf), (std::array<int32_t, 3>{-1, -1, -1}));
}

}  // namespace
