#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Where two solid colliders touch, seen from the object that receives the message: the normal points
// from the other collider towards this one; separation is the signed gap (negative when they overlap).
// The collider pointers are valid during the callback.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact. `gameObject` and `transform`
// are those of the other rigidbody when it has one, else of the other collider. The references read
// null once their target is destroyed (an exit caused by a destruction may already carry null ones).
class Collision {
public:
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> gameObject;
    Ref<Transform> transform;
    // One point per touching collider pair; empty on exit.
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, over the last physics step.
    Vector3 relativeVelocity;
    // Estimated impulse that kept the bodies apart during the step (zero for resting touches).
    Vector3 impulse;

    int32_t contactCount() const { return static_cast<int32_t>(contacts.size()); }
    ContactPoint GetContact(int32_t index) const {
        if (index < 0 || index >= contactCount()) return ContactPoint();
        return contacts[static_cast<size_t>(index)];
    }
};

}  // namespace engine
