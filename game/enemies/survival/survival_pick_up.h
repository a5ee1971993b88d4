#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

// What the survival run's two pooled pick-ups share: the pool mark, the pick-up collider, and the drop
// animation that throws the pick-up up to height 5 and lets it fall back on the floor with its trail.
class SurvivalPickUp : public engine::Behaviour {
public:
    engine::Ref<engine::TrailRenderer> trail;
    bool isUsed = false;
    engine::Ref<engine::Collider> enterCollider;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 animVec{0.0f, 0.1f, 0.0f};
    float speed = 0.0f;
    engine::Vector3 rotateVec{0.0f, 1.0f, 0.0f};
    engine::Vector3 calcVec3;

    // Starts the drop animation from where the pick-up stands; the pick-up collider comes on at landing.
    void PlayDropItemAnim();

protected:
    // The landing's own step of each pick-up.
    virtual void OnLanded() {}
    engine::Routine DropAnim();
    engine::CoroutineHandle drop_;
};
