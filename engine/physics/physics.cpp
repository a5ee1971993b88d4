/*
 * Forwards the static Physics calls to the physics world of the current engine. Each method
 * fetches that world, hands its arguments on and returns the answer unchanged, so settings,
 * colliders and ignored pairs live in the world and nothing is stored here. Overloads that take a
 * Ray split it into origin and direction, those without a hit pass null, and Linecast turns two
 * points into a direction and a length.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Looked up again on each call and not kept, so that after a switch of the current engine the next
// call reaches the new engine's world.
PhysicsWorld& World() {
    return PhysicsWorld::Current();
}
}  // namespace

Vector3 Physics::gravity() {
    return World().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    World().gravity = gravity;
}
bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers;
}
// The world copies this flag to its internals in SyncTransforms, which runs before each step and
// query, so the new value holds from the next one on.
void Physics::SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(ray.origin, ray.direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(ray.origin, ray.direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction triggers) {
    // The world takes the radius between origin and direction, unlike the parameter order of this
    // overload.
    return World().SphereCast(ray.origin, radius, ray.direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The direction keeps its full length, and that length is also the limit: from (0, 0, 0) to
    // (3, 0, 4) it is (3, 0, 4) with a maxDistance of 5, so nothing beyond the end point is
    // reported. Equal points give a zero direction, which finds nothing.
    const Vector3 d = end - start;
    return World().Raycast(start, d, &hit, d.magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    return World().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

// The length between the points leaves out the round ends: points 1 apart with radius 0.5 make a
// capsule 2 long.
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    return World().CapsuleCast(point1, point2, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance,
                                                int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(position, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().OverlapCapsule(point0, point1, radius, layerMask, triggers);
}

// halfExtents run from the centre to the faces: (0.5, 1, 0.5) covers a box of 1 by 2 by 1, turned
// by orientation.
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return World().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

// The default mask differs from OverlapSphere's: with defaults, a collider on layer 2 can be in
// that list while this returns false.
bool Physics::CheckSphere(const Vector3& position, float radius, int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    return World().CheckSphere(position, radius, layerMask, triggers);
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return World().CheckCapsule(start, end, radius, layerMask, triggers);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().CheckBox(center, halfExtents, orientation, layerMask, triggers);
}

// The poses come from the arguments, not from the colliders' transforms, so a placement can be
// tried without moving anything. Read direction and distance when this returns true.
bool Physics::ComputePenetration(const Collider& colliderA, const Vector3& positionA,
                                 const Quaternion& rotationA, const Collider& colliderB,
                                 const Vector3& positionB, const Quaternion& rotationB, Vector3& direction,
                                 float& distance) {
    return World().ComputePenetration(colliderA, positionA, rotationA, colliderB, positionB, rotationB,
                                      direction, distance);
}

// Sets the pair in both orders; passing false makes the layers collide again. A layer below 0 or
// at LayerMask::kLayerCount and above leaves the matrix unchanged.
void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(const Collider* collider1, const Collider* collider2, bool ignore) {
    World().IgnoreCollision(collider1, collider2, ignore);
}

// Answers for the pair alone: two colliders whose layers ignore each other still give false here
// unless IgnoreCollision named them. A null collider gives false too.
bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    return World().GetIgnoreCollision(collider1, collider2);
}

// Not needed before a query or a step, since those sync first.
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

}  // namespace engine
