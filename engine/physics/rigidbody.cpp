/*
 * Enters a body in the current physics world when enabled and gathers what game code asks of it
 * between steps. Move targets and accelerations wait in private fields that the world, a friend
 * class, can reach, whereas impulses and velocity changes alter the public velocities at once. The
 * pose is not stored here: it is read from and written to the transform.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Register(*this);
}

void Rigidbody::OnDisable() {
    // Leaves through the stored world rather than Current(), and does nothing while that pointer
    // is null.
    if (world_) world_->Unregister(*this);
}

Vector3 Rigidbody::position() const {
    return transform() ? transform()->position() : Vector3::zero;
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (transform()) transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return transform() ? transform()->rotation() : Quaternion::identity;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (transform()) transform()->SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
    sleeping_ = false;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    hasRotationTarget_ = true;
    // Normalized here, so the caller's quaternion need not have unit length.
    rotationTarget_ = Quaternion::Normalize(rotation);
    sleeping_ = false;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A kinematic body drops the force and is not woken by it.
    if (isKinematic) return;
    // The floor keeps a zero or negative mass from dividing by zero or reversing the push.
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force:
            // Calls add up: two forces of 4 on a mass of 2 leave 4 pending.
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
    sleeping_ = false;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    // A unit inertia per unit mass: torque turns the body like a force moves it.
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force:
            pendingAngularAcceleration_ += torque / m;
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularVelocity += torque / m;
            break;
        case ForceMode::VelocityChange:
            angularVelocity += torque;
            break;
    }
    sleeping_ = false;
}

}  // namespace engine
