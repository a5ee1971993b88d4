/*
 * Records where a moving object has been as a queue of timed points, oldest first. Enabling
 * registers the trail with the rendering system, whose tick drops expired points, may add one, and
 * then measures how long the object has stood still. lastAdded_ is kept apart from the queue, so
 * it outlives the point it came from.
 */
#include "engine/rendering/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::OnEnable() {
    RenderingSystem::Get().AddTickable(*this, *this);
}

void TrailRenderer::OnDisable() {
    // Looks the system up without creating it, since disabling can happen when no engine is
    // running.
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<RenderingSystem>()) system->RemoveTickable(*this);
    }
    // Forgets the last seen place, so time spent disabled does not count as standing still.
    seen_ = false;
    stillFor_ = 0.0;
}

void TrailRenderer::OnDestroy() {
    OnDisable();
}

void TrailRenderer::Clear() {
    points_.clear();
    lastAdded_.reset();
    ++clearCount_;
}

void TrailRenderer::AddPosition(const Vector3& position) {
    points_.push_back(Point{position, Time::timeAsDouble()});
    lastAdded_ = position;
    while (points_.size() > static_cast<size_t>(kMaxPoints)) points_.pop_front();
}

Vector3 TrailRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return points_[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> list;
    list.reserve(points_.size());
    for (const Point& p : points_) list.push_back(p.position);
    return list;
}

float TrailRenderer::GetPointAge(int32_t index) const {
    if (index < 0 || index >= positionCount()) return 0.0f;
    return static_cast<float>(Time::timeAsDouble() - points_[static_cast<size_t>(index)].bornAt);
}

// Checking the front is enough because points are added in time order. A point born at 2.0 with
// `time` 5 goes at 7.0 exactly. A negative or non-finite `time` counts as 0.
void TrailRenderer::DropExpired(double now) {
    const double life = std::isfinite(time) ? std::max(0.0f, time) : 0.0;
    while (!points_.empty() && now - points_.front().bornAt >= life) points_.pop_front();
}

void TrailRenderer::RenderTick(float deltaTime, float unscaledDeltaTime) {
    (void)unscaledDeltaTime;
    const Transform* t = transform();
    if (!t) return;
    const double now = Time::timeAsDouble();
    // Expiry comes before adding, so even with `time` at 0 a new point lasts until the next tick.
    DropExpired(now);
    const Vector3 here = t->position();

    if (emitting) {
        // A point needs movement from the last point added (even one that has aged out since): at least
        // minVertexDistance, and some at all, so a trail standing still fades away instead of piling up
        // points. The first point after creation or Clear is where the object stands.
        if (!lastAdded_) {
            AddPosition(here);
        } else {
            const float moved = Vector3::Distance(*lastAdded_, here);
            if (moved >= minVertexDistance && moved > 0.0f) AddPosition(here);
        }
    }

    // Standing still: a frame without movement adds its time.
    if (seen_ && here == lastSeen_) {
        stillFor_ += std::max(0.0f, deltaTime);
    } else {
        // The first tick after enabling also lands here. With `time` 0.5 and ticks of 0.25, a
        // still object reads 0, 0.25, 0.5 and is destroyed on the third.
        stillFor_ = 0.0;
    }
    lastSeen_ = here;
    seen_ = true;
    if (autodestruct && stillFor_ >= std::max(0.0f, time) && gameObject()) Destroy(gameObject());
}

// Already in world space, as the points are, so the local bounds play no part. The object's own
// position is included even when no points are left.
Bounds TrailRenderer::bounds() const {
    const Transform* t = transform();
    const Vector3 here = t ? t->position() : Vector3::zero;
    Bounds box(here, Vector3::zero);
    for (const Point& p : points_) box.Encapsulate(p.position);
    box.Expand(std::max(0.0f, widthMultiplier * std::max(startWidth, endWidth)));
    return box;
}

}  // namespace engine
