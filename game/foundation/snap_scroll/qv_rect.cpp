/*
 * Cuts layout rectangles out of larger ones by plain arithmetic, without clamping. H_WidthLeft and
 * H_WidthRight also shrink the rectangle passed in, so successive calls peel off one strip after
 * another.
 */
#include "game/foundation/snap_scroll/qv_rect.h"

namespace QvTool {

engine::Rect QvRect::H_Size(const engine::Rect& rect, float width, float height) {
    return engine::Rect(rect.x, rect.y, width, height);
}

engine::Rect QvRect::H_CR(const engine::Rect& rect, int32_t index, float offectX) {
    const float i = static_cast<float>(index);
    // With x 0, width 200, height 16 and no offset, index 1 gives x = 200 - 16 - 2 = 182.
    return engine::Rect(rect.x + rect.width - rect.height * i - 2.0f * i - offectX, rect.y, 16.0f, 16.0f);
}

engine::Rect QvRect::H_WidthLeft(engine::Rect& rect, float width) {
    // Taken before rect changes: from x 0 and width 100, a width of 30 returns 0 to 30 and leaves
    // x 30, width 70.
    const engine::Rect left(rect.x, rect.y, width, rect.height);
    rect.x += width;
    rect.width -= width;
    return left;
}

engine::Rect QvRect::H_WidthRight(engine::Rect& rect, float width) {
    const engine::Rect right(rect.x + rect.width - width, rect.y, width, rect.height);
    rect.width -= width;
    return right;
}

void QvRect::H_Division(const engine::Rect& rect, float percentLeft, engine::Rect& left,
                        engine::Rect& right) {
    const float leftWidth = rect.width * percentLeft;
    left = engine::Rect(rect.x, rect.y, leftWidth, rect.height);
    right = engine::Rect(rect.x + leftWidth, rect.y, rect.width - leftWidth, rect.height);
}

void QvRect::H_Division(const engine::Rect& rect, int32_t count, std::vector<engine::Rect>& rects) {
    rects.clear();
    if (count < 1) return;
    const float width = rect.width / static_cast<float>(count);
    rects.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Each x is computed from rect.x, so rounding does not add up from slice to slice; a width
        // of 200 in 4 starts at 0, 50, 100 and 150.
        rects.emplace_back(rect.x + width * static_cast<float>(i), rect.y, width, rect.height);
    }
}

}  // namespace QvTool
