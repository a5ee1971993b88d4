/*
 * Turns PvP points into a tier, and a tier back into its range of points, from one ascending list
 * of bounds.
 */
#include "game/account/ranking/pvp_tier.h"

#include <array>

namespace pvp_tier {

namespace {
// The points at which each tier above 0 begins.
constexpr std::array<int32_t, kTopTier> kTierBounds = {1100, 1200, 1400, 1500, 1600, 1800, 1900,
                                                       2000, 2200, 2300, 2400, 2600, 2700, 2800};
}  // namespace

int32_t TierOf(int32_t points) {
    int32_t tier = 0;
    for (const int32_t bound : kTierBounds) {
        // With 1450 points the bounds 1100, 1200 and 1400 count, so the tier is 3, whose range is
        // 1400 to 1499.
        if (points >= bound) ++tier;
    }
    return tier;
}

int32_t TierFloor(int32_t tier) {
    if (tier <= 0) return 0;
    if (tier > kTopTier) return kTierBounds.back();
    return kTierBounds[static_cast<size_t>(tier - 1)];
}

int32_t TierCeiling(int32_t tier) {
    if (tier < 0) return 0;
    if (tier >= kTopTier) return 0;
    return kTierBounds[static_cast<size_t>(tier)] - 1;
}

}  // namespace pvp_tier
