#pragma once

#include <cstdint>

#include "engine/math/rect.h"

namespace engine {

// Insets of a rectangle in whole units (layout padding). The rectangle type itself is engine::Rect
// (engine/math/rect.h).
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int32_t left_, int32_t right_, int32_t top_, int32_t bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_) {}

    constexpr int32_t horizontal() const { return left + right; }
    constexpr int32_t vertical() const { return top + bottom; }

    friend constexpr bool operator==(const RectOffset& a, const RectOffset& b) = default;
};

}  // namespace engine
