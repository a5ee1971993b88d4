#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/rendering/line_style.h"
#include "engine/rendering/renderer.h"

namespace engine {

// A line through a list of points (aiming lines, beams). The points are in world space, or with
// useWorldSpace off in the object's local space. Indexes outside the list are reported and change
// nothing, as the game's engine does; the list holds at most kMaxPositions points.
class LineRenderer : public Renderer, public LineStyle {
public:
    static constexpr int32_t kMaxPositions = 65536;

    bool useWorldSpace = true;
    bool loop = false;

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // New points are at zero; negative counts give 0, counts above kMaxPositions are cut down.
    void SetPositionCount(int32_t count);
    void SetPosition(int32_t index, const Vector3& position);
    // Zero for an index outside the list.
    Vector3 GetPosition(int32_t index) const;
    // Copies as many points as both the list and `positions` hold; the count stays.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // The point in world space.
    Vector3 GetWorldPosition(int32_t index) const;

    // The box around the points in world space (the transform's position when there are none).
    Bounds bounds() const override;

private:
    bool CheckIndex(int32_t index, const char* operation) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
