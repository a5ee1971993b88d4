#pragma once

#include <cstdint>

// The PvP tiers: a player's rank by PvP points, 0 below the first bound to 14 from the last. The battle's
// matching, the result screen, the rankings, the profile and the season's rewards all read this one table.
namespace pvp_tier {

inline constexpr int32_t kTopTier = 14;

// The number of tier bounds (1100 ... 2800) the points reach: 0 to 14.
int32_t TierOf(int32_t points);
// The lowest points of a tier (0 for tier 0), and the highest (0 for the top tier, which has none).
int32_t TierFloor(int32_t tier);
int32_t TierCeiling(int32_t tier);

}  // namespace pvp_tier
