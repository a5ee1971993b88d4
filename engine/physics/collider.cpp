/*
 * Ties a collider's lifetime to the physics world and answers geometric questions about that one
 * collider. Enabling registers it with the current world, while disabling, destruction and changed
 * settings go through world_ and do nothing when it is null. The shape queries rebuild the shape
 * from the transform on every call, so they do not wait for the world to refresh its own record.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
    Engine* engine = Engine::CurrentOrNull();
    // A collider with no world_ still reports its destruction, through the engine's world if there
    // is one. Both the engine and the world may be absent, hence the two null checks.
    PhysicsWorld* world = world_ ? world_ : (engine ? engine->FindSystem<PhysicsWorld>() : nullptr);
    if (world) world->Destroyed(*this);
}

void Collider::MarkShapeDirty() {
    if (world_) world_->MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return world_ ? world_->BodyOf(*this) : nullptr;
}

physics_detail::WorldShape Collider::BuildWorldShape() const {
    const Transform* t = transform();
    if (!t) return ComputeShape(Vector3::zero, Quaternion::identity, Vector3::one);
    return ComputeShape(t->position(), t->rotation(), t->lossyScale());
}

physics_detail::WorldShape Collider::BuildWorldShapeAt(const Vector3& position,
                                                       const Quaternion& rotation) const {
    const Transform* t = transform();
    // Only position and rotation are replaced by the caller's; the scale still comes from the
    // transform, or is one without a transform.
    return ComputeShape(position, rotation, t ? t->lossyScale() : Vector3::one);
}

Bounds Collider::bounds() const {
    const physics_detail::WorldShape shape = BuildWorldShape();
    Bounds box;
    box.SetMinMax(shape.aabbMin, shape.aabbMax);
    return box;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return physics_detail::ClosestPoint(BuildWorldShape(), position);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const {
    return bounds().ClosestPoint(position);
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const {
    // The negated comparison also rejects a NaN distance, which `maxDistance < 0.0f` would let
    // through. The length test keeps a near-zero direction from being normalized.
    if (direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0.0f)) return false;
    const Vector3 d = direction.normalized();
    float distance = 0.0f;
    Vector3 normal;
    // On a miss the caller's hit is left untouched; on success it is reset first so no old field
    // survives.
    if (!physics_detail::RaycastShape(BuildWorldShape(), origin, d, maxDistance, distance, normal))
        return false;
    hit = RaycastHit();
    hit.collider = const_cast<Collider*>(this);
    hit.point = origin + d * distance;
    hit.normal = normal;
    hit.distance = distance;
    hit.rigidbody = attachedRigidbody();
    // A collider that belongs to a body reports the body's transform, which may be a parent of its
    // own.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : transform();
    return true;
}

}  // namespace engine
