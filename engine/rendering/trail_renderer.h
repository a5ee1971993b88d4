#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/rendering/line_style.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/rendering_system.h"

namespace engine {

// A trail left behind a moving object (bullets, pick-ups, dashes). After LateUpdate of each frame,
// while it is enabled on an active object and `emitting`, it adds the object's world position as a
// point when the object has moved at least minVertexDistance from the last point added (the first
// point, after creation or Clear, is where the object stands). Each point lives `time` seconds of game time
// (the scaled clock, so a paused game freezes the trail), then it is dropped. Clear drops every point at
// once. With autodestruct, the object is destroyed once it has stood still for `time` seconds. A disabled
// trail keeps its points; they age by the same clock and are dropped when it next runs.
class TrailRenderer : public Renderer, public LineStyle, public RenderTickable {
public:
    // Points beyond this many are dropped oldest first.
    static constexpr int32_t kMaxPoints = 16384;

    TrailRenderer() = default;
    ~TrailRenderer() override;

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;

    void Clear();
    // Adds a point now, wherever the object is (the game engine's AddPosition).
    void AddPosition(const Vector3& position);
    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    // Oldest first; zero for an index outside the list.
    Vector3 GetPosition(int32_t index) const;
    std::vector<Vector3> GetPositions() const;
    // Seconds since the point was added.
    float GetPointAge(int32_t index) const;
    int32_t clearCount() const { return clearCount_; }

    Bounds bounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Point {
        Vector3 position;
        double bornAt = 0.0;
    };
    void RenderTick(float deltaTime, float unscaledDeltaTime) override;
    void DropExpired(double now);

    std::deque<Point> points_;
    std::optional<Vector3> lastAdded_;
    Vector3 lastSeen_;
    bool seen_ = false;
    double stillFor_ = 0.0;
    int32_t clearCount_ = 0;
};

}  // namespace engine
