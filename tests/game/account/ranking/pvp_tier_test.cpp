#include "game/account/ranking/pvp_tier.h"

#include <gtest/gtest.h>

namespace {

TEST(PvpTier, CountsTheBoundsThePointsReach) {
    const struct {
        int32_t points;
        int32_t tier;
    } cases[] = {{-5, 0},    {0, 0},     {1099, 0},  {1100, 1},  {1199, 1},  {1200, 2},
                 {1399, 2},  {1400, 3},  {1500, 4},  {1600, 5},  {1800, 6},  {1900, 7},
                 {2000, 8},  {2200, 9},  {2300, 10}, {2400, 11}, {2599, 11}, {2600, 12},
                 {2700, 13}, {2799, 13}, {2800, 14}, {99999, 14}};
    for (const auto& c : cases) EXPECT_EQ(pvp_tier::TierOf(c.points), c.tier) << c.points;
}

// Each tier's floor and ceiling read back as that tier and one point below the floor as the tier under it;
// the ends: tier 0 starts at 0, the top tier has no ceiling, a tier out of range takes the nearest end.
TEST(PvpTier, FloorsAndCeilingsBoundEachTier) {
    for (int32_t tier = 0; tier <= pvp_tier::kTopTier; ++tier) {
        SCOPED_TRACE(tier);
        EXPECT_EQ(pvp_tier::TierOf(pvp_tier::TierFloor(tier)), tier);
        if (tier > 0) {
            EXPECT_EQ(pvp_tier::TierOf(pvp_tier::TierFloor(tier) - 1), tier - 1);
        }
        if (tier < pvp_tier::kTopTier) {
            EXPECT_EQ(pvp_tier::TierOf(pvp_tier::TierCeiling(tier)), tier);
            EXPECT_EQ(pvp_tier::TierCeiling(tier) + 1, pvp_tier::TierFloor(tier + 1));
        }
    }
    EXPECT_EQ(pvp_tier::TierFloor(0), 0);
    EXPECT_EQ(pvp_tier::TierFloor(-1), 0);
    EXPECT_EQ(pvp_tier::TierFloor(pvp_tier::kTopTier + 1), 2800);
    EXPECT_EQ(pvp_tier::TierCeiling(pvp_tier::kTopTier), 0);
    EXPECT_EQ(pvp_tier::TierCeiling(-1), 0);
    EXPECT_EQ(pvp_tier::TierCeiling(0), 1099);
}

}  // namespace
