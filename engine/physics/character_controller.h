#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;

// Which sides of the capsule touched something during the last Move (bit flags).
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

// An upright capsule moved by explicit motions rather than by the simulation. Move sweeps the capsule
// through the physics world's public queries: it stops at the first solid collider in the way, slides
// the rest of the motion along that surface, and never ends inside a solid collider (it is pushed out
// of what it overlaps before it moves). Triggers, the object's own colliders (and its children's) and
// layers that the collision matrix ignores for the object's layer do not block it.
//
// The capsule stands along world Y whatever the object's rotation: `center` is its offset from the
// object's position in world units, `height` its whole length including the two half-spheres (below
// twice the radius it is a sphere). Scale does not change it. It takes no part in contacts of its own.
class CharacterController : public Behaviour {
public:
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 center;
    // Surfaces whose normal points at most this many degrees away from straight up count as ground.
    float slopeLimit = 45.0f;

    // Moves the object by `motion` (world units, not per second) and reports what it touched. A
    // disabled controller, one on an inactive object, or a non-finite motion moves nothing.
    CollisionFlags Move(const Vector3& motion);
    // Move with a speed per second over the current frame (or fixed step) time; gravity is not added.
    bool SimpleMove(const Vector3& speed);

    // Whether the last Move ended touching ground below the capsule.
    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The displacement of the last Move over the time of the frame (or fixed step) it ran in.
    Vector3 velocity() const { return velocity_; }

private:
    struct Capsule {
        Vector3 bottom;
        Vector3 top;
        float radius = 0.0f;
    };
    Capsule CapsuleAt(const Vector3& position) const;
    bool Blocks(const Collider& collider) const;
    int32_t BlockingLayers() const;
    // Pushes `position` out of the solid colliders the capsule overlaps there.
    Vector3 Depenetrate(Vector3 position, int32_t layers) const;

    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
