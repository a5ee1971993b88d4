#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class PhysicsWorld;

// Axes a body may not move along or turn about under the simulation (bit flags, combinable with |).
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int32_t>(a) & 126);
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// How AddForce applies its vector: Force and Acceleration over the next step (Force divided by mass),
// Impulse and VelocityChange at once (Impulse divided by mass).
enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Kept for game code that sets them; every body is moved with a swept test whatever the mode.
enum class CollisionDetectionMode : int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};
// Kept for game code that sets it; headless runs do not interpolate.
enum class RigidbodyInterpolation : int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };

// A body that the physics world moves each fixed step. A kinematic body moves only where MovePosition
// and MoveRotation put it; a non-kinematic body also integrates its velocity (gravity when useGravity,
// drag, forces). Either kind, moved into a solid collider, stops at its surface and slides along it.
// The colliders on this object and its children (down to a child with a rigidbody of its own) belong
// to the body.
class Rigidbody : public Behaviour {
public:
    ~Rigidbody() override;

    Vector3 velocity;
    // Radians per second about each world axis.
    Vector3 angularVelocity;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    // The body's pose is its transform's; setting it moves the object at once (a teleport).
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    // Moves the body to the position (rotation) during the next fixed step, sweeping on the way so
    // that solid colliders stop it. The last call before a step wins.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddForce(Vector3(x, y, z), mode);
    }
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A sleeping body keeps its place until woken (by WakeUp, MovePosition or AddForce).
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    // The velocity the body actually moved at during the last step (MovePosition included).
    Vector3 stepVelocity() const { return stepVelocity_; }

    // The colliders that belong to this body while it is enabled and active.
    const std::vector<Collider*>& colliders() const { return colliders_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    int64_t order_ = 0;
    std::vector<Collider*> colliders_;
    bool hasMoveTarget_ = false;
    Vector3 moveTarget_;
    bool hasRotationTarget_ = false;
    Quaternion rotationTarget_;
    Vector3 pendingAcceleration_;
    Vector3 pendingAngularAcceleration_;
    bool sleeping_ = false;
    // The velocity the body actually moved at during the last step.
    Vector3 stepVelocity_;
};

}  // namespace engine
