#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform;

// Screen and rectangle conversions for screen-space canvases (screen pixels equal world coordinates
// there, so no camera is needed).
class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local space; empty
    // when the plane is edge-on to the screen or the rectangle is scaled to nothing.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    // Screen point of a world point under a screen-space canvas.
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }
};

}  // namespace engine
