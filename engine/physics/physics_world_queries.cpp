// PhysicsWorld's queries: rays, shape casts, overlaps, checks and penetration.

#include "engine/physics/physics_world_impl.h"

namespace engine {

namespace {

// Fills the caller's hit in place (no temporary hit and no second copy of its reference).
void FillHit(RaycastHit& hit, ColliderEntry& e, const Vector3& point, const Vector3& normal, float distance) {
    hit.collider = e.collider;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.rigidbody = e.body;
    // (The entry's object is the collider's, and a registered body has its object.)
    hit.transform = e.hitObject->transform();
}

RaycastHit MakeHit(ColliderEntry& e, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    FillHit(hit, e, point, normal, distance);
    return hit;
}

struct OrderedHit {
    RaycastHit hit;
    int64_t order = 0;
};

void SortHits(std::vector<OrderedHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const OrderedHit& a, const OrderedHit& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.order < b.order;
    });
}

std::vector<RaycastHit> Unwrap(std::vector<OrderedHit>& hits) {
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(std::move(h.hit));
    return out;
}

bool ValidDirection(const Vector3& direction, float maxDistance) {
    return Finite(direction) && direction.sqrMagnitude() > 1e-12f && !std::isnan(maxDistance) &&
           maxDistance >= 0.0f;
}

}  // namespace

namespace {

// The nearest hit so far, with its normal. The normal is worked out as soon as a hit becomes the
// nearest, right after its shape test: the branch on the shape's kind then follows the test's own and
// is foreseen, where one at the end of the search, after many other shapes, is a guess.
struct NearestHit {
    ColliderEntry* entry = nullptr;
    float distance = 0.0f;
    Vector3 normal;
};

// The nearest ray hit. A grid of the wanted layers is walked first, cell by cell along the ray: the
// full grid when it is up to date, else the grid of the layers without rigidbodies (walls), whose hits
// then bound the walks of the other layers' trees. Trees are walked nearer child first, and every box
// that starts beyond the best hit so far is skipped, so a ray in a crowded room tests little beyond
// its first hit. Of hits at the same distance the collider registered first wins.
// (Inlined into its callers: its own call was a good part of a short ray's fixed cost.)
__attribute__((always_inline)) inline bool NearestRayHit(PhysicsWorld::Impl& w, const Vector3& origin,
                                                         const Vector3& d, float length, int32_t layerMask,
                                                         bool hitTriggers, NearestHit& nearest) {
    const SlabRay ray(origin, d);
    float best = length;
    // What the shape tests share, behind one reference (the walks copy their test along).
    struct Search {
        const Vector3& origin;
        const Vector3& d;
        const float* inverse;
        NearestHit& nearest;
    };
    Search search{origin, d, ray.inverse, nearest};
    nearest.entry = nullptr;
    // The shape test of a candidate already known to be on a wanted layer (and solid when triggers are
    // not wanted), as the grid's members are.
    auto exact = [&search](ColliderEntry & e, float& limit) __attribute__((always_inline)) {
        float distance = 0.0f;
        physics_detail::RayCrossing crossing;
        if (!physics_detail::RaycastShapeDistance(e.shape, search.origin, search.d, search.inverse, limit,
                                                  distance, crossing))
            return;
        NearestHit& n = search.nearest;
        if (!n.entry || distance < limit || (distance == limit && e.order < n.entry->order)) {
            limit = distance;
            n.entry = &e;
            n.distance = distance;
            n.normal = physics_detail::RayCrossingNormal(e.shape, search.d, crossing);
        }
    };
    w.broadphase.Prepare();
    uint64_t buckets = static_cast<uint32_t>(layerMask) & w.broadphase.occupied();
    // The grid first (its hits bound the trees' walks); the trees only of the layers it does not hold.
    uint64_t covered = 0;
    if (physics_detail::RayGrid* grid = w.broadphase.RayGridFor(buckets, covered)) {
        grid->RayNearest(ray, d, best, static_cast<uint32_t>(layerMask), !hitTriggers, exact);
        buckets &= ~covered;
    }
    if (buckets != 0) {
        const uint32_t needFlags = hitTriggers ? 0u : AabbTree::kSolid;
        auto leaf = [&](ColliderEntry& e, float& limit) {
            if (!PhysicsWorld::Impl::PassesQuery(e, layerMask, hitTriggers)) return;
            exact(e, limit);
        };
        uint64_t moving = 0;
        for (uint64_t left = buckets; left != 0; left &= left - 1) {
            const int32_t bucket = __builtin_ctzll(left);
            const AabbTree& tree = w.broadphase.tree(bucket);
            if (tree.rootFlags() & AabbTree::kBody) {
                moving |= 1ULL << bucket;
                continue;
            }
            tree.RayNearest(ray, best, needFlags, leaf);
        }
        for (uint64_t left = moving; left != 0; left &= left - 1) {
            w.broadphase.tree(__builtin_ctzll(left)).RayNearest(ray, best, needFlags, leaf);
        }
    }
    return nearest.entry != nullptr;
}

// Ray hits in world order; with `all` false only the nearest.
std::vector<OrderedHit> RayHits(PhysicsWorld::Impl& w, const Vector3& origin, const Vector3& direction,
                                float maxDistance, int32_t layerMask, bool hitTriggers, bool all) {
    std::vector<OrderedHit> hits;
    const Vector3 d = direction.normalized();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    if (!all) {
        NearestHit nearest;
        if (NearestRayHit(w, origin, d, length, layerMask, hitTriggers, nearest)) {
            hits.push_back(
                {MakeHit(*nearest.entry, origin + d * nearest.distance, nearest.normal, nearest.distance),
                 nearest.entry->order});
        }
        return hits;
    }
    std::vector<ColliderEntry*>& candidates = w.scratch;
    candidates.clear();
    const SlabRay ray(origin, d);
    const uint32_t needFlags = hitTriggers ? 0u : AabbTree::kSolid;
    w.broadphase.Prepare();
    const uint64_t buckets = static_cast<uint32_t>(layerMask) & w.broadphase.occupied();
    for (uint64_t left = buckets; left != 0; left &= left - 1) {
        w.broadphase.tree(__builtin_ctzll(left))
            .RayCross(ray, length, needFlags, [&candidates](ColliderEntry& e) { candidates.push_back(&e); });
    }
    for (ColliderEntry* e : candidates) {
        if (!PhysicsWorld::Impl::PassesQuery(*e, layerMask, hitTriggers)) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!physics_detail::RaycastShape(e->shape, origin, d, length, distance, normal)) continue;
        hits.push_back({MakeHit(*e, origin + d * distance, normal, distance), e->order});
    }
    SortHits(hits);
    return hits;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    // The checks of Finite and ValidDirection without a branch each (the ray query's own hot path); the
    // direction's length is reused for its normalisation, which then gives what normalized() gives.
    const float sqrLength = direction.sqrMagnitude();
#if defined(__SSE2__)
    // All six coordinates finite, three lanes at a time.
    const __m128 noSign = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 largest = _mm_set1_ps(FLT_MAX);
    const __m128 from = _mm_and_ps(_mm_setr_ps(origin.x, origin.y, origin.z, 0.0f), noSign);
    const __m128 along = _mm_and_ps(_mm_setr_ps(direction.x, direction.y, direction.z, 0.0f), noSign);
    const bool finite =
        _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(from, largest), _mm_cmple_ps(along, largest))) == 0xf;
    const bool valid = finite & (sqrLength > 1e-12f) & (maxDistance >= 0.0f);
#else
    const bool valid = (std::fabs(origin.x) <= FLT_MAX) & (std::fabs(origin.y) <= FLT_MAX) &
                       (std::fabs(origin.z) <= FLT_MAX) & (std::fabs(direction.x) <= FLT_MAX) &
                       (std::fabs(direction.y) <= FLT_MAX) & (std::fabs(direction.z) <= FLT_MAX) &
                       (sqrLength > 1e-12f) & (maxDistance >= 0.0f);
#endif
    if (!valid) return false;
    if (!impl_->Synced(*this)) SyncTransforms();
    const float length = std::sqrt(sqrLength);
    const Vector3 d = length > Vector3::kNormalizeEpsilon
                          ? Vector3(direction.x / length, direction.y / length, direction.z / length)
                          : Vector3();
    NearestHit nearest;
    if (!NearestRayHit(*impl_, origin, d, std::min(maxDistance, kMaxQueryDistance), layerMask,
                       impl_->HitTriggers(triggers), nearest)) {
        return false;
    }
    if (hit) FillHit(*hit, *nearest.entry, origin + d * nearest.distance, nearest.normal, nearest.distance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !ValidDirection(direction, maxDistance)) return {};
    SyncTransforms();
    auto hits =
        RayHits(*impl_, origin, direction, maxDistance, layerMask, impl_->HitTriggers(triggers), true);
    return Unwrap(hits);
}

namespace {

// A shape swept along a direction: every collider it meets (or, with `all` false, the nearest).
// Colliders the shape overlaps at the start are hits at distance 0 with the normal against the direction.
std::vector<OrderedHit> CastHits(PhysicsWorld::Impl& w, const WorldShape& shape, const Vector3& direction,
                                 float maxDistance, int32_t layerMask, bool hitTriggers, bool all) {
    std::vector<OrderedHit> hits;
    const Vector3 d = direction.normalized();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const Vector3 travel = d * length;
    std::vector<ColliderEntry*> candidates;
    w.Collect(Vector3::Min(shape.aabbMin, shape.aabbMin + travel),
              Vector3::Max(shape.aabbMax, shape.aabbMax + travel), static_cast<uint32_t>(layerMask),
              hitTriggers ? 0u : AabbTree::kSolid, candidates);
    const Vector3 halfSize = (shape.aabbMax - shape.aabbMin) * 0.5f;
    const Vector3 middle = (shape.aabbMax + shape.aabbMin) * 0.5f;
    for (ColliderEntry* e : candidates) {
        if (!PhysicsWorld::Impl::PassesQuery(*e, layerMask, hitTriggers)) continue;
        const ShapeContact start = physics_detail::ShapeDistance(shape, e->shape);
        if (start.distance < 0.0f) {
            hits.push_back(
                {MakeHit(*e, physics_detail::ClosestPoint(e->shape, shape.center), -d, 0.0f), e->order});
            continue;
        }
        // Sweep only across the stretch where the boxes can meet, for precision on long casts.
        float tEnter = 0.0f;
        float tExit = 0.0f;
        if (!physics_detail::RayAabb(middle, d, e->shape.aabbMin - halfSize, e->shape.aabbMax + halfSize,
                                     tEnter, tExit)) {
            continue;
        }
        tEnter = std::max(tEnter - 1e-3f, 0.0f);
        tExit = std::min(tExit + 1e-3f, length);
        if (tEnter > tExit) continue;
        const WorldShape from = shape.Translated(d * tEnter);
        float fraction = 0.0f;
        ShapeContact contact;
        if (!physics_detail::SweepShape(from, d * (tExit - tEnter), e->shape, fraction, contact)) continue;
        const float distance = tEnter + fraction * (tExit - tEnter);
        if (distance > length) continue;
        hits.push_back({MakeHit(*e, contact.pointOnB, contact.normal, distance), e->order});
    }
    SortHits(hits);
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<Collider*> OverlapHits(PhysicsWorld::Impl& w, const WorldShape& shape, int32_t layerMask,
                                   bool hitTriggers, bool firstOnly) {
    std::vector<ColliderEntry*> candidates;
    w.Collect(shape.aabbMin, shape.aabbMax, static_cast<uint32_t>(layerMask),
              hitTriggers ? 0u : AabbTree::kSolid, candidates);
    std::sort(candidates.begin(), candidates.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
    std::vector<Collider*> found;
    for (ColliderEntry* e : candidates) {
        if (!PhysicsWorld::Impl::PassesQuery(*e, layerMask, hitTriggers)) continue;
        if (physics_detail::ShapeDistance(shape, e->shape).distance > 0.0f) continue;
        found.push_back(e->collider);
        if (firstOnly) break;
    }
    return found;
}

}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !std::isfinite(radius) || !ValidDirection(direction, maxDistance)) return false;
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Sphere(origin, std::fabs(radius)), direction, maxDistance,
                         layerMask, impl_->HitTriggers(triggers), false);
    if (hits.empty()) return false;
    if (hit) *hit = std::move(hits.front().hit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !std::isfinite(radius) || !ValidDirection(direction, maxDistance)) return {};
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Sphere(origin, std::fabs(radius)), direction, maxDistance,
                         layerMask, impl_->HitTriggers(triggers), true);
    return Unwrap(hits);
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, RaycastHit* hit, float maxDistance,
                               int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius) ||
        !ValidDirection(direction, maxDistance)) {
        return false;
    }
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Capsule(point1, point2, std::fabs(radius)), direction,
                         maxDistance, layerMask, impl_->HitTriggers(triggers), false);
    if (hits.empty()) return false;
    if (hit) *hit = std::move(hits.front().hit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                                     float radius, const Vector3& direction,
                                                     float maxDistance, int32_t layerMask,
                                                     QueryTriggerInteraction triggers) {
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius) ||
        !ValidDirection(direction, maxDistance)) {
        return {};
    }
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Capsule(point1, point2, std::fabs(radius)), direction,
                         maxDistance, layerMask, impl_->HitTriggers(triggers), true);
    return Unwrap(hits);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius)) return {};
    SyncTransforms();
    return OverlapHits(*impl_, WorldShape::Sphere(center, std::fabs(radius)), layerMask,
                       impl_->HitTriggers(triggers), false);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                    float radius, int32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
    if (!Finite(point0) || !Finite(point1) || !std::isfinite(radius)) return {};
    SyncTransforms();
    return OverlapHits(*impl_, WorldShape::Capsule(point0, point1, std::fabs(radius)), layerMask,
                       impl_->HitTriggers(triggers), false);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    SyncTransforms();
    return OverlapHits(*impl_, WorldShape::Box(center, Quaternion::Normalize(orientation), halfExtents),
                       layerMask, impl_->HitTriggers(triggers), false);
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int32_t layerMask,
                               QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius)) return false;
    SyncTransforms();
    return !OverlapHits(*impl_, WorldShape::Sphere(center, std::fabs(radius)), layerMask,
                        impl_->HitTriggers(triggers), true)
                .empty();
}

bool PhysicsWorld::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, int32_t layerMask,
                                QueryTriggerInteraction triggers) {
    if (!Finite(point0) || !Finite(point1) || !std::isfinite(radius)) return false;
    SyncTransforms();
    return !OverlapHits(*impl_, WorldShape::Capsule(point0, point1, std::fabs(radius)), layerMask,
                        impl_->HitTriggers(triggers), true)
                .empty();
}

bool PhysicsWorld::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                            int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return false;
    SyncTransforms();
    return !OverlapHits(*impl_, WorldShape::Box(center, Quaternion::Normalize(orientation), halfExtents),
                        layerMask, impl_->HitTriggers(triggers), true)
                .empty();
}

bool PhysicsWorld::ComputePenetration(const Collider& colliderA, const Vector3& positionA,
                                      const Quaternion& rotationA, const Collider& colliderB,
                                      const Vector3& positionB, const Quaternion& rotationB,
                                      Vector3& direction, float& distance) const {
    const WorldShape a = colliderA.BuildWorldShapeAt(positionA, rotationA);
    const WorldShape b = colliderB.BuildWorldShapeAt(positionB, rotationB);
    const ShapeContact c = physics_detail::ShapeDistance(a, b);
    if (c.distance >= 0.0f) {
        direction = Vector3::zero;
        distance = 0.0f;
        return false;
    }
    direction = c.normal;
    distance = -c.distance;
    return true;
}

}  // namespace engine
