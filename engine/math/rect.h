/*
 * Stores a rectangle as a corner and a signed size and works out its edges on demand. The edge
 * accessors sort the two ends, and the containment and overlap tests go through them, so a
 * negative width or height behaves like the same area stored the other way round.
 */
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// An axis-aligned 2D rectangle given by its lower corner and size (a camera's viewport, a UI rect).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        // The corners are not sorted: xmin above xmax is kept as a negative width.
        return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
    }

    // With x = 10 and width = -4 the edges are 6 and 10, while position() still gives 10.
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 position() const { return Vector2(x, y); }
    constexpr Vector2 size() const { return Vector2(width, height); }
    constexpr Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
    constexpr Vector2 min() const { return Vector2(xMin(), yMin()); }
    constexpr Vector2 max() const { return Vector2(xMax(), yMax()); }

    // Inside, lower edges included and upper edges excluded.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Strict comparisons: rectangles that merely share an edge do not overlap.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
