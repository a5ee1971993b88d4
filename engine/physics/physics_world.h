#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Rigidbody;

// The physics of one engine: colliders and bodies, the fixed step that
// moves bodies and finds contacts, the contact messages, and the queries. Game code reaches it through
// the static Physics facade.
//
// Each fixed step (after FixedUpdate): colliders follow their transforms; every enabled body turns and
// moves (MovePosition target, and velocity for non-kinematic bodies) with a swept test against solid
// colliders, stopping at the first surface and sliding along it; non-kinematic bodies are pushed out of
// whatever still overlaps them; then contacts are found and their messages sent.
//
// Contact rules, as in the game's engine:
// - a pair with a trigger reports OnTriggerEnter/Stay/Exit when at least one of the two colliders has a
//   rigidbody (kinematic or not);
// - a pair of solid colliders reports OnCollisionEnter/Stay/Exit when at least one of them has a
//   non-kinematic rigidbody; solid colliders within contactOffset of each other count as touching;
// - colliders of the same rigidbody never touch; the layer collision matrix and IgnoreCollision hold for
//   contacts and for blocking;
// - messages go to every Behaviour (enabled or not) of each active object involved: the collider's
//   object and, when different, its rigidbody's object;
// - enter once, stay every step while touching, exit on separation. A disabled collider or deactivated
//   object gives exit at the next step (an inactive object receives nothing); a destroyed collider gives
//   exit at once, while it is destroyed, to the other side only.
// - messages go out pair by pair in the order the pairs first touched.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's physics world, created on first use. Inline: every query of the Physics
    // facade starts here, and the engine's system lookup hashes a type name, so the last answer is kept.
    static PhysicsWorld& Current() {
        Engine& engine = Engine::Current();
        if (&engine == lastEngine_ && lastWorld_) [[likely]]
            return *lastWorld_;
        return LookUp(engine);
    }

    // Last in the fixed step's system hook (after FixedUpdate; no other system uses that hook today).
    // Navigation is not part of the fixed step: it moves its agents once per frame, after Update and
    // the sequences (BeforeLateUpdate), so the bodies of agents moved in a frame are resolved at the
    // fixed steps of the next frame.
    int32_t order() const override { return 100; }
    void FixedStep() override;
    void Shutdown() override;

    // One step of `seconds` (moves, contacts) without the messages; then DispatchContacts sends them.
    void Simulate(float seconds);
    void DispatchContacts();
    // Brings every collider up to date with its transform (done before each step and query).
    void SyncTransforms();

    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f);
    bool queriesHitTriggers = true;
    // Solid colliders this close count as touching.
    float contactOffset = 0.01f;

    // ---- queries (see Physics for the rules) ----
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int32_t layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, int32_t layerMask,
                                          QueryTriggerInteraction triggers);
    bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                     RaycastHit* hit, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                           const Vector3& direction, float maxDistance, int32_t layerMask,
                                           QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                          int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, int32_t layerMask,
                                      QueryTriggerInteraction triggers);
    bool CheckSphere(const Vector3& center, float radius, int32_t layerMask,
                     QueryTriggerInteraction triggers);
    bool CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, int32_t layerMask,
                      QueryTriggerInteraction triggers);
    bool CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                  int32_t layerMask, QueryTriggerInteraction triggers);
    bool ComputePenetration(const Collider& colliderA, const Vector3& positionA, const Quaternion& rotationA,
                            const Collider& colliderB, const Vector3& positionB, const Quaternion& rotationB,
                            Vector3& direction, float& distance) const;

    // ---- collision filtering ----
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore);
    bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
    void IgnoreCollision(const Collider* a, const Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    // ---- bookkeeping, called by colliders and bodies ----
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Destroyed(Collider& collider);
    void MarkDirty(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // The collider's rigidbody (after bringing the hierarchy up to date), or null.
    Rigidbody* BodyOf(const Collider& collider);

    int32_t colliderCount() const;
    int32_t bodyCount() const;
    // Pairs touching after the last step.
    int32_t contactCount() const;
    // Pairs whose boxes overlapped at the last step (the broadphase's candidates for contacts).
    int32_t candidatePairCount() const;

    struct Impl;

private:
    static PhysicsWorld& LookUp(Engine& engine);
    // The last engine asked for its world, and that world. The world forgets itself here when
    // destroyed, so a later engine at the same address is looked up afresh.
    static inline Engine* lastEngine_ = nullptr;
    static inline PhysicsWorld* lastWorld_ = nullptr;

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
