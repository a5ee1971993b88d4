#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"

namespace QvTool {

// Rectangle arithmetic for laying out editor panels (x, y, width, height).
class QvRect {
public:
    // The rectangle with its size set, position kept.
    static engine::Rect H_Size(const engine::Rect& rect, float width, float height);
    // A 16 x 16 square at x = rect.x + rect.width - rect.height * index - 2 * index - offectX, y kept.
    static engine::Rect H_CR(const engine::Rect& rect, int32_t index, float offectX = 0.0f);
    // The leftmost `width` of the rectangle; `rect` keeps the rest.
    static engine::Rect H_WidthLeft(engine::Rect& rect, float width);
    // The rightmost `width` of the rectangle; `rect` keeps the rest on the left.
    static engine::Rect H_WidthRight(engine::Rect& rect, float width);
    // `left` gets the first `percentLeft` of the width, `right` the rest, both full height.
    static void H_Division(const engine::Rect& rect, float percentLeft, engine::Rect& left,
                           engine::Rect& right);
    // `rects` becomes `count` equal slices from left to right; empty for a count below 1.
    static void H_Division(const engine::Rect& rect, int32_t count, std::vector<engine::Rect>& rects);
};

}  // namespace QvTool
