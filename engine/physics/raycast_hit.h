#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders: as the global switch says (Physics::queriesHitTriggers,
// true by default), never, or always.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

// One hit of a ray or shape cast. The raw pointers are valid for the frame of the query; take
// `colliderRef()` (or a Ref of your own) in that frame to hold on to the collider longer. The hit holds
// no reference itself, so that making and dropping hits costs nothing beyond their fields.
struct RaycastHit {
    Collider* collider = nullptr;
    Ref<Collider> colliderRef() const;
    Vector3 point;
    // Surface normal at the hit, pointing out of the collider that was hit.
    Vector3 normal;
    float distance = 0.0f;
    // The hit collider's rigidbody, if it has one.
    Rigidbody* rigidbody = nullptr;
    // The rigidbody's transform when there is one, else the collider's.
    Transform* transform = nullptr;
};

}  // namespace engine
