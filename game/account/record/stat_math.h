#pragma once

#include <cstdint>
#include <limits>

// Integer helpers of the stat arithmetic. The game's stats are 32-bit; sums and products that could pass
// that range are computed in 64 bits and clamped, so a large stat saturates instead of wrapping into a
// wrong (often negative) value.
namespace stat_math {

inline int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// a + b on 32-bit stats, saturating.
inline int32_t Add(int32_t a, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(a) + b);
}

// flat x percent / 100: the product is taken in 64 bits, divided once (truncating toward zero) and
// clamped back to 32 bits.
inline int32_t Percent(int32_t flat, int32_t percent) {
    return ClampToInt32(static_cast<int64_t>(flat) * percent / 100);
}

}  // namespace stat_math
