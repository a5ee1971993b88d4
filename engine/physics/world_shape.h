#pragma once

#include <cstdint>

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

// The same in two halves, for searches that test many shapes and keep one: the distance first, then
// the normal of the crossing kept. RaycastShape gives the same distance and normal.
struct RayCrossing {
    Vector3 origin;      // where the test started the ray (it may skip ahead towards the shape)
    float along = 0.0f;  // round shapes: the crossing's distance from `origin`
    float core = 0.0f;   // round shapes: the core point nearest the crossing, as a share from p0 to p1
    int32_t axis = 0;    // boxes: the axis of the face crossed, and the sign of its local normal
    float sign = 0.0f;
};
bool RaycastShapeDistance(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                          float maxDistance, float& distance, RayCrossing& crossing);
Vector3 RayCrossingNormal(const WorldShape& shape, const Vector3& direction, const RayCrossing& crossing);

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

}  // namespace engine::physics_detail
