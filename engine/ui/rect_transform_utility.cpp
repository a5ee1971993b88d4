/*
 * Casts a ray along +z from a screen pixel onto a rectangle's plane; the local-point and
 * containment tests all build on that one world-space hit, so its empty result passes through each
 * of them.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screenPoint) {
    if (!rect) return std::nullopt;
    const Vector3 scale = rect->lossyScale();
    // A zero x or y scale flattens the rectangle, leaving no unique local point to convert back
    // to.
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    // The screen point looks along +z; meet the rectangle's plane.
    const Vector3 normal = rect->rotation() * Vector3::forward;
    if (std::fabs(normal.z) < 1e-6f) return std::nullopt;
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    // Solves normal · (origin + t·forward − position) = 0; since origin.z is 0, t is itself the
    // world z. Unrotated at z = 5, t = 5.
    const float t = Vector3::Dot(normal, rect->position() - origin) / normal.z;
    return Vector3(screenPoint.x, screenPoint.y, t);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screenPoint) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint);
    if (!world) return std::nullopt;
    const Vector3 local = rect->InverseTransformPoint(*world);
    return Vector2(local.x, local.y);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    // On failure localPoint keeps the caller's value.
    if (!local) return false;
    localPoint = *local;
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    // An empty result, which a null rect also gives, short-circuits before rect is dereferenced.
    return local && rect->rect().Contains(*local);
}

}  // namespace engine
