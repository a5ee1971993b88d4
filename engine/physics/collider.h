#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace physics_detail {
struct ColliderEntry;
}

// A collider setting that game code reads and assigns like a plain field (`collider->radius = 0.5f;
// if (collider->isTrigger) ...`). Assigning a different value tells the physics world, which rebuilds the
// shape before its next step or query. Read the value with get() where a template needs the plain type
// (std::max(collider->radius.get(), 1.0f)), and its members through -> (collider->size->x).
template <typename T>
class ColliderSetting {
public:
    ColliderSetting(Collider* owner, T value) : owner_(owner), value_(value) {}
    ColliderSetting(const ColliderSetting&) = delete;
    ColliderSetting& operator=(const ColliderSetting& other) {
        Set(other.value_);
        return *this;
    }
    ColliderSetting& operator=(const T& value) {
        Set(value);
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    template <typename U>
    ColliderSetting& operator+=(const U& delta) {
        Set(static_cast<T>(value_ + delta));
        return *this;
    }
    template <typename U>
    ColliderSetting& operator-=(const U& delta) {
        Set(static_cast<T>(value_ - delta));
        return *this;
    }
    template <typename U>
    ColliderSetting& operator*=(const U& factor) {
        Set(static_cast<T>(value_ * factor));
        return *this;
    }

private:
    void Set(const T& value);

    Collider* owner_;
    T value_;
};

// Base of the sphere, capsule and box colliders: a shape that follows its object's transform, solid
// or a trigger, on its object's layer. A collider takes part in physics while it is enabled and its
// object is active. Its rigidbody is the nearest enabled Rigidbody on its object or a parent.
class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and blocks nothing.
    ColliderSetting<bool> isTrigger{this, false};
    // Offset of the shape from the object's origin, in the object's local space.
    ColliderSetting<Vector3> center{this, Vector3::zero};

    Rigidbody* attachedRigidbody() const;
    // The shape's world-space axis-aligned box, computed from the transform now.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; `position` itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const;
    // A ray against this collider only (whatever its layer or trigger setting).
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const;

    // The shape placed by the transform's current world position, rotation and scale.
    physics_detail::WorldShape BuildWorldShape() const;
    // The shape as it would be with the object at that pose (scale from the transform).
    physics_detail::WorldShape BuildWorldShapeAt(const Vector3& position, const Quaternion& rotation) const;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape for a transform with that world position, rotation and (lossy) scale.
    virtual physics_detail::WorldShape ComputeShape(const Vector3& position, const Quaternion& rotation,
                                                    const Vector3& scale) const = 0;

    void MarkShapeDirty();

private:
    template <typename T>
    friend class ColliderSetting;
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderEntry* entry_ = nullptr;
};

template <typename T>
void ColliderSetting<T>::Set(const T& value) {
    if (value_ == value) return;
    value_ = value;
    if (owner_) owner_->MarkShapeDirty();
}

}  // namespace engine
