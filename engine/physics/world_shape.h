#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::physics_detail {

enum class ShapeKind : uint8_t { Sphere = 0, Capsule = 1, Box = 2 };

// Result of a closest-point test between two shapes. `distance` is signed: negative means the shapes
// overlap by that depth. `normal` is a unit vector pointing from b towards a, the direction that moves a
// out of (or away from) b.
struct ShapeContact {
    float distance = 0.0f;
    Vector3 normal = Vector3::up;
    Vector3 pointOnA;
    Vector3 pointOnB;
    // The two shapes share their centre: the normal is a side picked for A, and B (measured against A)
    // gets the same one, so a caller separating both must turn one of them round.
    bool coincident = false;
};

// A collider's shape placed in the world: spheres and capsules as a core segment with a radius (a sphere
// has a segment of length zero), boxes as a centre, three unit axes and half extents.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};
    Vector3 halfExtents;
    Vector3 p0;
    Vector3 p1;
    float radius = 0.0f;
    Vector3 aabbMin;
    Vector3 aabbMax;
    // The radius of a sphere about `center` that holds the whole shape (set with the box).
    float reach = 0.0f;
    // A box whose axes are exactly the world's (an unturned box): its frame is the world's, shifted.
    bool aligned = false;

    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Capsule(const Vector3& p0, const Vector3& p1, float radius);
    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);

    bool round() const { return kind != ShapeKind::Box; }
    void ComputeAabb();
    WorldShape Translated(const Vector3& by) const;
};

// The point of the shape nearest to `point`; the point itself when it lies inside.
Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point);
bool ContainsPoint(const WorldShape& shape, const Vector3& point);

// A ray from outside the shape: distance along the unit direction and the surface normal of the first
// crossing within maxDistance. A ray that starts inside the shape reports nothing.
bool RaycastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal);

// RaycastShape in two halves (RaycastShapeDistance and RayCrossingNormal, below), for searches that
// test many shapes and keep one: the distance first, then the normal of the crossing kept. RaycastShape
// gives the same distance and normal. What the first half leaves for the second:
struct RayCrossing {
    Vector3 origin;      // where the test started the ray (it may skip ahead towards the shape)
    float along = 0.0f;  // round shapes: the crossing's distance from `origin`
    float core = 0.0f;   // round shapes: the core point nearest the crossing, as a share from p0 to p1
    int32_t axis = 0;    // boxes: the axis of the face crossed, and the sign of its local normal
    float sign = 0.0f;
};

ShapeContact ShapeDistance(const WorldShape& a, const WorldShape& b);

// Moves `a` along `delta` until it touches `b`. On a hit, `fraction` is the share of delta travelled
// (0 when the shapes already overlap and delta leads further in) and `contact` describes the touch.
// Shapes that overlap at the start and move apart, or never meet, report no hit.
bool SweepShape(const WorldShape& a, const Vector3& delta, const WorldShape& b, float& fraction,
                ShapeContact& contact);

// Ray against an axis-aligned box: the entry and exit distances along the direction (either may be
// negative when the origin lies inside or the box lies behind).
bool RayAabb(const Vector3& origin, const Vector3& direction, const Vector3& boxMin, const Vector3& boxMax,
             float& tEnter, float& tExit);

// ---- the ray tests, inline: they are the innermost step of every nearest-hit query ----

namespace shape_ray {

// The nearer crossing of a ray with a sphere; false when it lies behind the origin.
inline bool RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& direction,
                      float& t) {
    const Vector3 oc = origin - center;
    const float b = Vector3::Dot(oc, direction);
    const float c = oc.sqrMagnitude() - radius * radius;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

// A ray against a box in the box's frame. The three slabs are done side by side, each as a product
// with the inverse of the ray's direction along the axis; an axis the ray barely moves along only
// checks that the origin lies within its slab. The entry axis is the first axis of the latest entry,
// and a ray whose latest entry lies behind its origin (it starts inside, or the box lies behind)
// reports nothing. `worldInverse`, when given, holds 1 / direction per world axis (as SlabRay has it):
// an unturned box takes its inverses from there instead of dividing.
inline bool RaycastBox(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                       const float* worldInverse, float maxDistance, float& distance, RayCrossing& crossing) {
    const Vector3 offset = origin - shape.center;
    // An unturned box takes these as they are: what the products with its unit axes give (for finite
    // values, up to the sign of a zero, which no test below tells apart), without them.
    float o[3] = {offset.x, offset.y, offset.z};
    float d[3] = {direction.x, direction.y, direction.z};
    if (!shape.aligned) {
        for (int32_t i = 0; i < 3; ++i) {
            o[i] = Vector3::Dot(offset, shape.axis[i]);
            d[i] = Vector3::Dot(direction, shape.axis[i]);
        }
    }
    const float h[3] = {shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z};
    // The same inverses either way: an unturned box's d is the world direction, whose inverse along
    // an axis it moves on is 1 / d (the flat axes do not use theirs).
    float inverse[3];
    const bool given = shape.aligned && worldInverse != nullptr;
    for (int32_t i = 0; i < 3; ++i) {
        // Divisors of the flat axes are replaced so that no lane divides by (nearly) zero.
        inverse[i] = given ? worldInverse[i] : 1.0f / (std::fabs(d[i]) < 1e-12f ? 1.0f : d[i]);
    }
    float enter[3];
    float exit[3];
    bool outside = false;
    for (int32_t i = 0; i < 3; ++i) {
        const bool flat = std::fabs(d[i]) < 1e-12f;
        const float t1 = (-h[i] - o[i]) * inverse[i];
        const float t2 = (h[i] - o[i]) * inverse[i];
        enter[i] = flat ? -INFINITY : std::min(t1, t2);
        exit[i] = flat ? INFINITY : std::max(t1, t2);
        outside |= flat && (o[i] < -h[i] || o[i] > h[i]);
    }
    const float tExit = std::min(std::min(exit[0], exit[1]), std::min(exit[2], maxDistance));
    // The first axis holding the latest entry, as a strict comparison in axis order finds it.
    const int32_t axis = enter[1] > enter[0] ? (enter[2] > enter[1] ? 2 : 1) : (enter[2] > enter[0] ? 2 : 0);
    const float tEnter = enter[axis];
    if (outside || !(tEnter > 0.0f) || tEnter > tExit) return false;
    crossing.axis = axis;
    crossing.sign = d[axis] > 0.0f ? -1.0f : 1.0f;
    distance = tEnter;
    return true;
}

// A ray against a sphere or capsule. A ray that misses the infinite cylinder round the core misses
// the capsule (it lies inside that cylinder); one that enters the cylinder beside the core hits the
// side there, first; otherwise the end spheres decide.
inline bool RaycastRound(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                         float maxDistance, float& distance, RayCrossing& crossing) {
    const float rr = shape.radius * shape.radius;
    const Vector3 ba = shape.p1 - shape.p0;
    const Vector3 oa = origin - shape.p0;
    const float baba = ba.sqrMagnitude();
    const float oaoa = oa.sqrMagnitude();
    float best = std::numeric_limits<float>::max();
    float core = 0.0f;
    float t = 0.0f;
    // Both end spheres, the nearer crossing kept (p1's first, so that p0 wins a tie).
    auto ends = [&] {
        if (RaySphere(shape.p1, shape.radius, origin, direction, t)) {
            best = t;
            core = 1.0f;
        }
        if (RaySphere(shape.p0, shape.radius, origin, direction, t) && t <= best) {
            best = t;
            core = 0.0f;
        }
    };
    if (baba > 1e-12f) {
        const float bard = Vector3::Dot(ba, direction);
        const float baoa = Vector3::Dot(ba, oa);
        const float rdoa = Vector3::Dot(direction, oa);
        const float a = baba - bard * bard;
        const float b = baba * rdoa - baoa * bard;
        const float c = baba * oaoa - baoa * baoa - rr * baba;
        // A ray from inside reports nothing: inside the side (within the cylinder beside the core) or
        // inside either end sphere.
        if (baoa <= 0.0f) {
            if (oaoa <= rr) return false;
        } else if (baoa >= baba) {
            if ((origin - shape.p1).sqrMagnitude() <= rr) return false;
        } else if (c <= 0.0f) {
            return false;
        }
        const float h = b * b - a * c;
        if (a > 1e-12f) {
            if (h < 0.0f) return false;
            t = (-b - std::sqrt(h)) / a;
            const float y = baoa + t * bard;
            if (t >= 0.0f && y > 0.0f && y < baba) {
                best = t;
                core = y / baba;
            } else {
                ends();
            }
        } else {
            ends();
        }
    } else {
        if (oaoa <= rr) return false;
        if (RaySphere(shape.p0, shape.radius, origin, direction, t)) best = t;
    }
    if (best > maxDistance) return false;
    distance = best;
    crossing.along = best;
    crossing.core = core;
    return true;
}

}  // namespace shape_ray

// `worldInverse`: see RaycastBox (may be null).
inline bool RaycastShapeDistance(const WorldShape& shape, const Vector3& rayOrigin, const Vector3& direction,
                                 const float* worldInverse, float maxDistance, float& distance,
                                 RayCrossing& crossing) {
    // Single precision loses the shape when the ray starts far away (a radius of 1 at 5,000 units is
    // below the rounding of the squared distances): start the ray at the shape's bounding sphere. A ray
    // moved up this way starts outside the shape, as its origin does, so the tests below, which report
    // nothing for a ray from inside, answer for the original origin too.
    // (As std::max(0, ahead) gives it, NaN included, but as a select: whether a shape lies far ahead
    // follows no pattern.)
    const float ahead = Vector3::Dot(shape.center - rayOrigin, direction) - shape.reach - 1.0f;
#if defined(__SSE2__)
    const float skip = _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(ahead), _mm_setzero_ps()));
#else
    const float skip = ahead > 0.0f ? ahead : 0.0f;
#endif
    if (skip > maxDistance) return false;
    crossing.origin = rayOrigin + direction * skip;
    maxDistance -= skip;
    const bool hit =
        shape.kind == ShapeKind::Box
            ? shape_ray::RaycastBox(shape, crossing.origin, direction, worldInverse, maxDistance, distance,
                                    crossing)
            : shape_ray::RaycastRound(shape, crossing.origin, direction, maxDistance, distance, crossing);
    if (!hit) return false;
    distance += skip;
    return true;
}

inline Vector3 RayCrossingNormal(const WorldShape& shape, const Vector3& direction,
                                 const RayCrossing& crossing) {
    if (shape.kind == ShapeKind::Box) return shape.axis[crossing.axis] * crossing.sign;
    const Vector3 hit = crossing.origin + direction * crossing.along;
    Vector3 normal = (hit - (shape.p0 + (shape.p1 - shape.p0) * crossing.core)).normalized();
    if (normal.sqrMagnitude() < 0.5f) normal = -direction;
    return normal;
}

}  // namespace engine::physics_detail
