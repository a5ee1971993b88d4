/*
 * Moves an upright capsule by sweeping it through the physics queries and placing the transform
 * once at the end. Move first pushes the start position out of overlaps, then repeats a cast, an
 * advance to the blocking surface and a slide of what is left. Both phases share one layer mask
 * and the same filter on colliders. The flags and velocity stored at the end are what the grounded
 * test reads until a later Move replaces them.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_shape.h"

namespace engine {

namespace {

// Gap kept between the capsule and what it stops against, so the next cast starts outside it.
constexpr float kSkin = 0.01f;
constexpr int32_t kSlideIterations = 4;
constexpr int32_t kDepenetrationIterations = 4;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Sorts a contact by how upright its normal is. With a 45 degree limit groundCos is about 0.707,
// so a normal.y of 0.8 is Below, -0.8 is Above and 0.3 is Sides.
CollisionFlags FlagFor(const Vector3& normal, float groundCos) {
    if (normal.y >= groundCos) return CollisionFlags::Below;
    if (normal.y <= -groundCos) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

CharacterController::Capsule CharacterController::CapsuleAt(const Vector3& position) const {
    Capsule capsule;
    // The floor on the radius keeps the capsule from degenerating when the setting is zero; a
    // negative setting counts by its size.
    capsule.radius = std::max(std::fabs(radius), 1e-4f);
    // Distance from the middle to each sphere center, so bottom and top are not the capsule's
    // extreme points: height 2 and radius 0.5 put them 0.5 below and above the middle.
    const float half = std::max(std::fabs(height) * 0.5f - capsule.radius, 0.0f);
    const Vector3 middle = position + center;
    capsule.bottom = middle - Vector3::up * half;
    capsule.top = middle + Vector3::up * half;
    return capsule;
}

bool CharacterController::Blocks(const Collider& collider) const {
    if (collider.isTrigger) return false;
    const Transform* own = transform();
    return !collider.transform()->IsChildOf(own);
}

int32_t CharacterController::BlockingLayers() const {
    int32_t mask = 0;
    for (int32_t layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (!Physics::GetIgnoreLayerCollision(gameObject()->layer, layer)) {
            // The shift is done unsigned because layer 31 lands on the sign bit of the int32_t
            // mask.
            mask |= static_cast<int32_t>(1u << layer);
        }
    }
    return mask;
}

// Handles one overlap per pass and queries again after each push, since a push can clear other
// overlaps or create new ones. It ends early once a pass finds nothing to push against, and
// otherwise after kDepenetrationIterations passes.
Vector3 CharacterController::Depenetrate(Vector3 position, int32_t layers) const {
    for (int32_t iteration = 0; iteration < kDepenetrationIterations; ++iteration) {
        const Capsule capsule = CapsuleAt(position);
        const physics_detail::WorldShape shape =
            physics_detail::WorldShape::Capsule(capsule.bottom, capsule.top, capsule.radius);
        bool pushed = false;
        for (Collider* other : Physics::OverlapCapsule(capsule.bottom, capsule.top, capsule.radius, layers,
                                                       QueryTriggerInteraction::Ignore)) {
            if (!Blocks(*other)) continue;
            const physics_detail::ShapeContact contact =
                physics_detail::ShapeDistance(shape, other->BuildWorldShape());
            // The distance is negative by the depth of the overlap, so the push below adds the
            // two: an overlap of 0.03 gives 0.01 - (-0.03) = 0.04 along the normal.
            if (contact.distance >= 0.0f) continue;
            // The deepest overlap first; the next pass sees the capsule where this push left it.
            position += contact.normal * (kSkin - contact.distance);
            pushed = true;
            break;
        }
        if (!pushed) break;
    }
    return position;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // Returning here leaves the stored flags and velocity of the previous Move as they were.
    if (!isActiveAndEnabled() || !Finite(motion)) return CollisionFlags::None;
    Transform* own = transform();
    // Taken before the overlap push, so the velocity computed at the end includes that push as
    // well as the requested motion.
    const Vector3 start = own->position();
    const int32_t layers = BlockingLayers();
    const float groundCos = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);

    Vector3 position = Depenetrate(start, layers);
    CollisionFlags flags = CollisionFlags::None;
    Vector3 remaining = motion;
    Vector3 planes[2];
    int32_t planeCount = 0;
    // Each pass spends part of the motion up to one surface. Whatever is still left after the last
    // pass is dropped, not carried into the next call.
    for (int32_t iteration = 0; iteration < kSlideIterations; ++iteration) {
        const float length = remaining.magnitude();
        // Also guards the division below against a zero length.
        if (length < 1e-6f) break;
        const Vector3 direction = remaining / length;
        const Capsule capsule = CapsuleAt(position);
        const std::vector<RaycastHit> hits =
            Physics::CapsuleCastAll(capsule.bottom, capsule.top, capsule.radius, direction, length, layers,
                                    QueryTriggerInteraction::Ignore);
        const physics_detail::WorldShape shape =
            physics_detail::WorldShape::Capsule(capsule.bottom, capsule.top, capsule.radius);
        const RaycastHit* blocking = nullptr;
        Vector3 normal;
        // The first hit that survives the filters is taken as the blocker, so this loop depends on
        // the hits being ordered nearest first.
        for (const RaycastHit& hit : hits) {
            if (!hit.collider || !Blocks(*hit.collider)) continue;
            normal = hit.normal;
            if (hit.distance <= 0.0f) {
                // Touching at the start: the cast gives no surface normal, so measure it. A motion
                // that leads away from that surface is not blocked by it.
                normal = physics_detail::ShapeDistance(shape, hit.collider->BuildWorldShape()).normal;
                // Zero counts as not blocked: a capsule touching a floor with normal (0, 1, 0) can
                // move along (1, 0, 0), where the dot product is 0.
                if (Vector3::Dot(normal, direction) >= 0.0f) continue;
            }
            blocking = &hit;
            break;
        }
        if (!blocking) {
            position += remaining;
            break;
        }
        flags = flags | FlagFor(normal, groundCos);
        const float travel = std::clamp(blocking->distance, 0.0f, length);
        // The step off the surface along the normal is what lets the next cast start clear of it.
        position += direction * travel + normal * kSkin;
        Vector3 rest = direction * (length - travel);
        const float into = Vector3::Dot(rest, normal);
        // Removes only the part heading into the surface. On a floor with normal (0, 1, 0), a rest
        // of (1, -1, 0) has into = -1 and becomes (1, 0, 0).
        if (into < 0.0f) rest -= normal * into;
        if (planeCount < 2) planes[planeCount++] = normal;
        if (planeCount == 2) {
            // Caught between two surfaces: only the line where they meet is left to slide along.
            const Vector3 crease = Vector3::Cross(planes[0], planes[1]);
            // Parallel planes have a near-zero cross product and no meeting line, so they are left
            // out. The second test applies the crease only when sliding along the newest surface
            // would lead back into the first one.
            if (crease.sqrMagnitude() > 1e-8f && Vector3::Dot(rest, planes[0]) < -1e-7f) {
                const Vector3 line = crease.normalized();
                rest = line * Vector3::Dot(rest, line);
            }
        }
        remaining = rest;
    }

    own->SetPosition(position);
    collisionFlags_ = flags;
    const float seconds = Time::deltaTime();
    // This is the displacement achieved, not the one asked for, so walking into a wall gives a
    // velocity near zero. A zero frame time would otherwise divide by zero.
    velocity_ = seconds > 0.0f ? (position - start) / seconds : Vector3::zero;
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!Finite(speed)) return isGrounded();
    // The speed becomes a displacement for this frame: 3 units per second over 0.02 seconds is
    // 0.06 units.
    Move(speed * Time::deltaTime());
    return isGrounded();
}

}  // namespace engine
