/*
 * Measures signed distances and contacts between spheres, capsules and boxes placed in the world,
 * and builds sweeps and point queries on those measurements. The factories fill a WorldShape and
 * finish with ComputeAabb, which derives the bounds and reach from the fields set before it.
 * ShapeDistance picks a solver by shape kind: segment arithmetic for round pairs, box-frame
 * arithmetic for a round shape against a box, and Bullet's GJK/EPA for two boxes. SweepShape calls
 * ShapeDistance again at each trial position. The solvers share one convention: the normal points
 * from b to a, and a negative distance is an overlap depth. No state is kept between calls.
 */
#include "engine/physics/world_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// A gap of this size or less counts as touching in SweepShape. Without it the steps, which close
// in on the touch from outside, might never reach a distance of exactly zero.
constexpr float kSweepTolerance = 1e-4f;
constexpr int32_t kSweepIterations = 40;
// Each step keeps about 0.618 of the interval, so 40 steps narrow the segment's 0 to 1 range to
// roughly 4e-9, finer than a float resolves near 1.
constexpr int32_t kGoldenIterations = 40;

float Dot(const Vector3& a, const Vector3& b) {
    return Vector3::Dot(a, b);
}

// The axes are perpendicular unit vectors, so three dot products undo the box's rotation. In the
// resulting frame the box spans -halfExtents to +halfExtents.
Vector3 ToLocal(const WorldShape& box, const Vector3& p) {
    const Vector3 d = p - box.center;
    return Vector3(Dot(d, box.axis[0]), Dot(d, box.axis[1]), Dot(d, box.axis[2]));
}
// Leaves out the centre, so it suits normals; positions go through ToWorld.
Vector3 LocalDirToWorld(const WorldShape& box, const Vector3& l) {
    return box.axis[0] * l.x + box.axis[1] * l.y + box.axis[2] * l.z;
}
Vector3 ToWorld(const WorldShape& box, const Vector3& l) {
    return box.center + LocalDirToWorld(box, l);
}

float Component(const Vector3& v, int32_t i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
void SetComponent(Vector3& v, int32_t i, float value) {
    if (i == 0) {
        v.x = value;
    } else if (i == 1) {
        v.y = value;
    } else {
        v.z = value;
    }
}

Vector3 ClampToBox(const Vector3& local, const Vector3& h) {
    return Vector3(std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                   std::clamp(local.z, -h.z, h.z));
}

Vector3 ClosestOnSegment(const Vector3& p0, const Vector3& p1, const Vector3& point) {
    const Vector3 d = p1 - p0;
    const float lengthSq = d.sqrMagnitude();
    // A sphere's core has no length, so this also avoids dividing by zero.
    if (lengthSq < 1e-12f) return p0;
    const float t = std::clamp(Dot(point - p0, d) / lengthSq, 0.0f, 1.0f);
    return p0 + d * t;
}

// Closest points of segments p1-q1 and p2-q2.
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                           Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Dot(d2, r);
    constexpr float kEpsilon = 1e-12f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) {
        s = t = 0.0f;
    } else if (a <= kEpsilon) {
        // The first segment is a point, so only its projection onto the second is needed; s stays
        // 0.
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // denom / (a * e) is the squared sine of the angle between the segments, so the
            // parallel test does not depend on their lengths. Parallel segments have many equally
            // close pairs; s = 0 picks one, and t is then solved for it.
            s = denom > kEpsilon * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The solved t belongs to the infinite line. Once it is clamped to an end, the earlier
            // s is no longer the nearest, so s is solved again for that fixed end: -c / a for t =
            // 0, (b - c) / a for t = 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Any unit vector perpendicular to v (or up when v is zero).
Vector3 Perpendicular(const Vector3& v) {
    if (v.sqrMagnitude() < 1e-12f) return Vector3::up;
    const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, other).normalized();
}

ShapeContact RoundRound(const WorldShape& a, const WorldShape& b) {
    Vector3 ca;
    Vector3 cb;
    ClosestSegmentSegment(a.p0, a.p1, b.p0, b.p1, ca, cb);
    ShapeContact c;
    const Vector3 d = ca - cb;
    const float length = d.magnitude();
    if (length > 1e-6f) {
        c.normal = d / length;
    } else {
        // Cores cross: separate across the first core's axis, away from the centres. Shapes on one
        // centre separate across the axis too (sideways for upright capsules); which way each side goes
        // is the caller's to settle (see ContactOrder).
        const Vector3 centres = (a.p0 + a.p1) * 0.5f - (b.p0 + b.p1) * 0.5f;
        c.normal = Perpendicular(a.p1 - a.p0);
        if (centres.sqrMagnitude() > 1e-10f && Dot(c.normal, centres) < 0.0f) c.normal = -c.normal;
        c.coincident = centres.sqrMagnitude() <= 1e-10f;
    }
    // Works on the core segments and takes the radii off afterwards. Cores 0.8 apart with radii of
    // 0.5 each give 0.8 - 0.5 - 0.5 = -0.2, an overlap of 0.2.
    c.distance = length - a.radius - b.radius;
    c.pointOnA = ca - c.normal * a.radius;
    c.pointOnB = cb + c.normal * b.radius;
    return c;
}

// A point (in the box's local frame) against the box, with the round shape's radius.
ShapeContact PointBox(const Vector3& local, float radius, const WorldShape& box) {
    ShapeContact c;
    const Vector3& h = box.halfExtents;
    const Vector3 q = ClampToBox(local, h);
    const Vector3 diff = local - q;
    const float distSq = diff.sqrMagnitude();
    // Clamping moved the point, so it lies outside the box and the offset gives the normal. At a
    // smaller offset the direction would be mostly rounding error, so the point is treated as
    // inside.
    if (distSq > 1e-14f) {
        const float dist = std::sqrt(distSq);
        c.normal = LocalDirToWorld(box, diff / dist);
        c.distance = dist - radius;
        c.pointOnB = ToWorld(box, q);
        c.pointOnA = ToWorld(box, local) - c.normal * radius;
        return c;
    }
    // Inside, the way out is through the nearest face. With half extents (1, 1, 1), a point at
    // (0.7, 0.2, 0) and radius 0.5, x has the least depth, 0.3, so the distance is -0.3 - 0.5 =
    // -0.8 and the normal is +x. Equal depths keep the earlier axis, and a coordinate of zero
    // leaves by the positive side.
    int32_t best = 0;
    float bestDepth = std::numeric_limits<float>::max();
    for (int32_t i = 0; i < 3; ++i) {
        const float depth = Component(h, i) - std::fabs(Component(local, i));
        if (depth < bestDepth) {
            bestDepth = depth;
            best = i;
        }
    }
    const float sign = Component(local, best) >= 0.0f ? 1.0f : -1.0f;
    Vector3 n;
    SetComponent(n, best, sign);
    Vector3 surface = local;
    SetComponent(surface, best, sign * Component(h, best));
    c.normal = LocalDirToWorld(box, n);
    c.distance = -bestDepth - radius;
    c.pointOnB = ToWorld(box, surface);
    c.pointOnA = ToWorld(box, local) - c.normal * radius;
    return c;
}

// Clips the local segment l0 + t (l1 - l0), t in [0, 1], against the box; true when a part lies inside.
bool SegmentHitsBox(const Vector3& l0, const Vector3& l1, const Vector3& h, float& tMin, float& tMax) {
    tMin = 0.0f;
    tMax = 1.0f;
    const Vector3 d = l1 - l0;
    for (int32_t i = 0; i < 3; ++i) {
        const float o = Component(l0, i);
        const float di = Component(d, i);
        const float hi = Component(h, i);
        // Parallel to this pair of faces: there is no crossing to divide for, so the start alone
        // decides whether the segment can be inside.
        if (std::fabs(di) < 1e-12f) {
            if (o < -hi || o > hi) return false;
            continue;
        }
        // The shares of the segment at which it crosses the two faces. From -3 moving by 6 against
        // a half extent of 1, they are 2/6 and 4/6. The box holds the overlap of all three axes'
        // ranges, so an empty overlap is a miss.
        float t1 = (-hi - o) / di;
        float t2 = (hi - o) / di;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    return true;
}

ShapeContact RoundBox(const WorldShape& round, const WorldShape& box) {
    const Vector3 l0 = ToLocal(box, round.p0);
    const Vector3 l1 = ToLocal(box, round.p1);
    const Vector3 d = l1 - l0;
    // A sphere, or a capsule with no core length, has no direction to normalise below and is
    // solved as a point.
    if (d.sqrMagnitude() < 1e-12f) return PointBox(l0, round.radius, box);
    const Vector3& h = box.halfExtents;

    float tMin = 0.0f;
    float tMax = 1.0f;
    if (!SegmentHitsBox(l0, l1, h, tMin, tMax)) {
        // Distance from a point moving along the segment to the box is convex: golden-section search.
        auto distSq = [&](float t) {
            const Vector3 p = l0 + d * t;
            return (p - ClampToBox(p, h)).sqrMagnitude();
        };
        constexpr float kRatio = 0.6180339887f;
        float lo = 0.0f;
        float hi = 1.0f;
        float x1 = hi - kRatio * (hi - lo);
        float x2 = lo + kRatio * (hi - lo);
        float f1 = distSq(x1);
        float f2 = distSq(x2);
        for (int32_t i = 0; i < kGoldenIterations; ++i) {
            // Drops the end beyond the worse sample. The ratio places the surviving sample where
            // the next step needs one: after hi becomes 0.618, the old x1 at 0.382 serves as x2.
            // Each step therefore measures only one new distance.
            if (f1 < f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kRatio * (hi - lo);
                f1 = distSq(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kRatio * (hi - lo);
                f2 = distSq(x2);
            }
        }
        float t = (lo + hi) * 0.5f;
        // The search approaches the ends but never samples them, so both are tested here. For a
        // core parallel to a face and wholly over it, all distances tie and the p0 end is taken.
        if (distSq(0.0f) <= distSq(t)) t = 0.0f;
        if (distSq(1.0f) < distSq(t)) t = 1.0f;
        return PointBox(l0 + d * t, round.radius, box);
    }

    // The core segment passes through the box: the least push over the separating axes of a box and a
    // segment (the box's faces and the crosses of the segment with the box's edges).
    Vector3 axes[6] = {Vector3::right, Vector3::up, Vector3::forward};
    int32_t axisCount = 3;
    const Vector3 dn = d.normalized();
    for (int32_t i = 0; i < 3; ++i) {
        const Vector3 cross = Vector3::Cross(dn, axes[i]);
        // dn and the box axes are unit vectors, so this is the squared sine of their angle. A
        // nearly parallel pair gives no usable direction and is left out.
        if (cross.sqrMagnitude() > 1e-8f) axes[axisCount++] = cross.normalized();
    }
    float bestDepth = std::numeric_limits<float>::max();
    Vector3 bestAxis = Vector3::up;
    for (int32_t i = 0; i < axisCount; ++i) {
        const Vector3& L = axes[i];
        // rb is the box's half width along L. With rb = 1 and a core spanning -0.2 to 0.6,
        // clearing the box takes 1 - (-0.2) = 1.2 along +L or 0.6 + 1 = 1.6 along -L. The radius
        // adds the same amount to each push, so it can wait until the axis is chosen.
        const float rb = h.x * std::fabs(L.x) + h.y * std::fabs(L.y) + h.z * std::fabs(L.z);
        const float s0 = Dot(l0, L);
        const float s1 = Dot(l1, L);
        const float sMin = std::min(s0, s1);
        const float sMax = std::max(s0, s1);
        const float pushPositive = rb - sMin;
        const float pushNegative = sMax + rb;
        if (pushPositive < bestDepth) {
            bestDepth = pushPositive;
            bestAxis = L;
        }
        if (pushNegative < bestDepth) {
            bestDepth = pushNegative;
            bestAxis = -L;
        }
    }
    const float s0 = Dot(l0, bestAxis);
    const float s1 = Dot(l1, bestAxis);
    // The contact sits at the core end furthest against the push. When both ends are level along
    // the axis neither is deeper, so the middle of the part inside the box is used.
    Vector3 deepest = l0 + d * ((tMin + tMax) * 0.5f);
    if (std::fabs(s0 - s1) > 1e-6f) deepest = s0 < s1 ? l0 : l1;
    ShapeContact c;
    c.normal = LocalDirToWorld(box, bestAxis);
    c.distance = -bestDepth - round.radius;
    c.pointOnA = ToWorld(box, deepest) - c.normal * round.radius;
    c.pointOnB = ToWorld(box, deepest) + c.normal * (bestDepth);
    return c;
}

btVector3 Bt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}

btTransform BoxTransform(const WorldShape& box) {
    const Vector3* a = box.axis;
    // btMatrix3x3 takes its values row by row, so this order puts the box's axes in the columns,
    // which turns local vectors into world ones.
    btMatrix3x3 basis(a[0].x, a[1].x, a[2].x, a[0].y, a[1].y, a[2].y, a[0].z, a[1].z, a[2].z);
    return btTransform(basis, Bt(box.center));
}

ShapeContact BoxBox(const WorldShape& a, const WorldShape& b) {
    btBoxShape shapeA(Bt(a.halfExtents));
    btBoxShape shapeB(Bt(b.halfExtents));
    // Bullet gives box shapes a collision margin by default; at zero the solver measures the boxes
    // at their given extents.
    shapeA.setMargin(0.0f);
    shapeB.setMargin(0.0f);
    const btTransform ta = BoxTransform(a);
    const btTransform tb = BoxTransform(b);
    const btVector3 guess = Bt(b.center - a.center);
    btGjkEpaSolver2::sResults results;
    ShapeContact c;
    const Vector3 centres = a.center - b.center;
    // Used where the witness points are too close together to give a direction. Boxes on one
    // centre have no centre line either and take up.
    const Vector3 fallback = centres.sqrMagnitude() > 1e-12f ? centres.normalized() : Vector3::up;
    if (btGjkEpaSolver2::Distance(&shapeA, ta, &shapeB, tb, guess, results)) {
        c.pointOnA = FromBt(results.witnesses[0]);
        c.pointOnB = FromBt(results.witnesses[1]);
        const Vector3 d = c.pointOnA - c.pointOnB;
        c.distance = d.magnitude();
        c.normal = c.distance > 1e-6f ? d / c.distance : fallback;
        return c;
    }
    if (btGjkEpaSolver2::Penetration(&shapeA, ta, &shapeB, tb, guess, results)) {
        c.pointOnA = FromBt(results.witnesses[0]);
        c.pointOnB = FromBt(results.witnesses[1]);
        // Subtracted the other way round from the separated case: in an overlap A's point lies
        // beyond B's surface, so B minus A is the vector that still points from b to a.
        const Vector3 d = c.pointOnB - c.pointOnA;
        const float depth = d.magnitude();
        c.distance = -depth;
        c.normal = depth > 1e-6f ? d / depth : fallback;
        return c;
    }
    // Both solvers gave up (touching faces): report a touch along the centre line.
    c.distance = 0.0f;
    c.normal = fallback;
    c.pointOnA = ClosestPoint(a, b.center);
    c.pointOnB = ClosestPoint(b, a.center);
    return c;
}

}  // namespace

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = s.p0 = s.p1 = center;
    s.radius = radius;
    s.ComputeAabb();
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = radius;
    s.ComputeAabb();
    return s;
}

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = s.p0 = s.p1 = center;
    s.axis[0] = rotation * Vector3::right;
    s.axis[1] = rotation * Vector3::up;
    s.axis[2] = rotation * Vector3::forward;
    // Compared exactly, with no tolerance, because the box ray test skips projecting onto the axes
    // when this is set. Even a slightly turned box must leave it false.
    s.aligned = s.axis[0].x == 1.0f && s.axis[0].y == 0.0f && s.axis[0].z == 0.0f && s.axis[1].x == 0.0f &&
                s.axis[1].y == 1.0f && s.axis[1].z == 0.0f && s.axis[2].x == 0.0f && s.axis[2].y == 0.0f &&
                s.axis[2].z == 1.0f;
    // Negative extents would break ClampToBox, since std::clamp requires the lower bound not to
    // exceed the upper.
    s.halfExtents = Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    s.ComputeAabb();
    return s;
}

void WorldShape::ComputeAabb() {
    if (kind == ShapeKind::Box) {
        Vector3 e;
        for (int32_t j = 0; j < 3; ++j) {
            float extent = 0.0f;
            for (int32_t i = 0; i < 3; ++i)
                extent += std::fabs(Component(axis[i], j)) * Component(halfExtents, i);
            // Each box axis adds its share along world axis j. A cube with half extents of 1
            // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
            SetComponent(e, j, extent);
        }
        aabbMin = center - e;
        aabbMax = center + e;
        reach = halfExtents.magnitude();
        return;
    }
    const Vector3 r(radius, radius, radius);
    aabbMin = Vector3::Min(p0, p1) - r;
    aabbMax = Vector3::Max(p0, p1) + r;
    // Half the core plus the radius: a core 2 long with radius 0.5 reaches 1.5. The ray test
    // relies on this when it skips a distant ray ahead, so a value too small could start the ray
    // inside the shape.
    reach = (p1 - p0).magnitude() * 0.5f + radius;
}

WorldShape WorldShape::Translated(const Vector3& by) const {
    // A shift leaves the axes, extents, radius, reach and aligned flag as they were, so only
    // positions and bounds move and ComputeAabb need not run again.
    WorldShape s = *this;
    s.center += by;
    s.p0 += by;
    s.p1 += by;
    s.aabbMin += by;
    s.aabbMax += by;
    return s;
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point) {
    if (shape.kind == ShapeKind::Box)
        return ToWorld(shape, ClampToBox(ToLocal(shape, point), shape.halfExtents));
    const Vector3 q = ClosestOnSegment(shape.p0, shape.p1, point);
    const Vector3 d = point - q;
    const float length = d.magnitude();
    // Also covers a point exactly on the core, where the division below would be by zero.
    if (length <= shape.radius) return point;
    return q + d * (shape.radius / length);
}

bool ContainsPoint(const WorldShape& shape, const Vector3& point) {
    if (shape.kind == ShapeKind::Box) {
        const Vector3 l = ToLocal(shape, point);
        const Vector3& h = shape.halfExtents;
        return std::fabs(l.x) <= h.x && std::fabs(l.y) <= h.y && std::fabs(l.z) <= h.z;
    }
    // Compares squares to avoid a root; a point exactly on the surface counts as inside, as it
    // does for boxes.
    return (point - ClosestOnSegment(shape.p0, shape.p1, point)).sqrMagnitude() <=
           shape.radius * shape.radius;
}

// The direction must have unit length. On a miss neither distance nor normal is written. The null
// argument makes the box test work out its own inverses.
bool RaycastShape(const WorldShape& shape, const Vector3& rayOrigin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal) {
    RayCrossing crossing;
    if (!RaycastShapeDistance(shape, rayOrigin, direction, nullptr, maxDistance, distance, crossing))
        return false;
    normal = RayCrossingNormal(shape, direction, crossing);
    return true;
}

ShapeContact ShapeDistance(const WorldShape& a, const WorldShape& b) {
    if (a.round() && b.round()) return RoundRound(a, b);
    if (a.round()) return RoundBox(a, b);
    if (b.round()) {
        // RoundBox wants the round shape first, so the pair is solved in reverse. The normal and
        // the points are then turned back to the caller's order; the distance is the same either
        // way.
        ShapeContact c = RoundBox(b, a);
        c.normal = -c.normal;
        std::swap(c.pointOnA, c.pointOnB);
        return c;
    }
    return BoxBox(a, b);
}

// Writes fraction and contact only when it reports a hit.
bool SweepShape(const WorldShape& a, const Vector3& delta, const WorldShape& b, float& fraction,
                ShapeContact& contact) {
    ShapeContact c = ShapeDistance(a, b);
    const float length = delta.magnitude();
    if (length < 1e-9f) {
        // With no real movement there is no direction to judge, so any touch or overlap is a hit
        // at fraction 0.
        if (c.distance > kSweepTolerance) return false;
        fraction = 0.0f;
        contact = c;
        return true;
    }
    // The distance along a straight move is convex in the travelled share, so Newton steps from the start
    // never pass the first touch; a closing rate of zero or less means the shapes never meet.
    float t = 0.0f;
    for (int32_t i = 0; i < kSweepIterations; ++i) {
        // How much the gap shrinks per whole delta at the current normal. With a gap of 2 and a
        // delta of 5 straight at b, closing is 5 and the next t is 0.4.
        const float closing = -Dot(c.normal, delta);
        if (c.distance <= kSweepTolerance) {
            // Only at the start can touching shapes be moving apart or sliding; letting them go
            // here keeps a resting shape from being stuck to the surface it leaves.
            if (t == 0.0f && closing <= 1e-7f * length) return false;
            fraction = t;
            contact = c;
            return true;
        }
        if (closing <= 1e-7f * length) return false;
        t += c.distance / closing;
        if (t > 1.0f) return false;
        c = ShapeDistance(a.Translated(delta * t), b);
    }
    // The steps ran out while still closing in, so the last position reached is reported as the
    // touch.
    fraction = t;
    contact = c;
    return true;
}

// Distances are in multiples of direction's length and are not cut off at zero: against a box from
// 2 to 4 along x, a unit ray along +x gives 2 and 4 from x = 0, but -1 and 1 from x = 3. After a
// false return the two outputs may be partly narrowed and mean nothing.
bool RayAabb(const Vector3& origin, const Vector3& direction, const Vector3& boxMin, const Vector3& boxMax,
             float& tEnter, float& tExit) {
    tEnter = -std::numeric_limits<float>::max();
    tExit = std::numeric_limits<float>::max();
    for (int32_t i = 0; i < 3; ++i) {
        const float o = Component(origin, i);
        const float d = Component(direction, i);
        const float lo = Component(boxMin, i);
        const float hi = Component(boxMax, i);
        if (std::fabs(d) < 1e-12f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    return true;
}

}  // namespace engine::physics_detail
