/*
 * Keeps a line's points and computes their world box. The list changes length only in
 * SetPositionCount, which must therefore run before SetPosition or SetPositions can store
 * anything.
 */
#include "engine/rendering/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/rendering/rendering_system.h"

namespace engine {

void LineRenderer::SetPositionCount(int32_t count) {
    if (count > kMaxPositions) {
        RenderingSystem::Warn("line-count:" + name(), "line \"" + name() + "\": " + std::to_string(count) +
                                                          " points asked, " + std::to_string(kMaxPositions) +
                                                          " kept");
    }
    // Clamping comes before the cast, since -1 as size_t would be a huge size. Points below the
    // new count keep their values.
    positions_.resize(static_cast<size_t>(std::clamp(count, 0, kMaxPositions)), Vector3::zero);
}

bool LineRenderer::CheckIndex(int32_t index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    RenderingSystem::Warn(std::string("line-index:") + operation + ":" + name(),
                          "line \"" + name() + "\": " + operation + " index " + std::to_string(index) +
                              " is outside its " + std::to_string(positionCount()) + " points");
    return false;
}

void LineRenderer::SetPosition(int32_t index, const Vector3& position) {
    if (!CheckIndex(index, "SetPosition")) return;
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    if (!CheckIndex(index, "GetPosition")) return Vector3::zero;
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // With 3 points held and 5 given, the first 3 are copied; with 2 given, the third stays as it
    // was.
    const size_t n = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), n, positions_.begin());
}

// A bad index is reported by GetPosition and continues as zero, which in local space comes out at
// the object's position.
Vector3 LineRenderer::GetWorldPosition(int32_t index) const {
    const Vector3 p = GetPosition(index);
    if (useWorldSpace || !transform()) return p;
    return transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    const Transform* t = transform();
    if (positions_.empty()) return Bounds(t ? t->position() : Vector3::zero, Vector3::zero);
    auto world = [&](const Vector3& p) { return useWorldSpace || !t ? p : t->TransformPoint(p); };
    // Starts at the first point, as a box started at the origin would always include the origin.
    Bounds box(world(positions_.front()), Vector3::zero);
    for (const Vector3& p : positions_) box.Encapsulate(world(p));
    // The wider end counts for the whole line: widths 0.2 and 0.5 with multiplier 2 pass 1.0. A
    // negative product passes 0, so the box never shrinks.
    box.Expand(std::max(0.0f, widthMultiplier * std::max(startWidth, endWidth)));
    return box;
}

}  // namespace engine
