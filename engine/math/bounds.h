#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size (a renderer's or collider's world bounds).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From a centre and a full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to hold the point or the other box.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the full size by `amount` on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    constexpr Vector3 ClosestPoint(const Vector3& p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return Vector3(Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y),
                       Mathf::Clamp(p.z, lo.z, hi.z));
    }
    constexpr float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    // Distance along the ray to where it enters the box (0 when it starts inside); empty when it misses.
    std::optional<float> IntersectRay(const Ray& ray) const {
        float tMin = 0.0f;
        float tMax = std::numeric_limits<float>::infinity();
        const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
        const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
        const Vector3 lo = min(), hi = max();
        const float l[3] = {lo.x, lo.y, lo.z};
        const float h[3] = {hi.x, hi.y, hi.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (std::fabs(d[axis]) < 1e-12f) {
                if (o[axis] < l[axis] || o[axis] > h[axis]) return std::nullopt;
                continue;
            }
            float t0 = (l[axis] - o[axis]) / d[axis];
            float t1 = (h[axis] - o[axis]) / d[axis];
            if (t0 > t1) std::swap(t0, t1);
            tMin = Mathf::Max(tMin, t0);
            tMax = Mathf::Min(tMax, t1);
            if (tMin > tMax) return std::nullopt;
        }
        return tMin;
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) = default;
};

}  // namespace engine
