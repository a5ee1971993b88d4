#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// The hero's straight slash: flies along its facing at 15 units per second and hurts every enemy it
// passes through once per contact, as a skill hit of a fifth of the hero's damage.
class Projectile_Move : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> slashManager;
    engine::Ref<engine::Rigidbody> rb;
    bool ishit = false;
    engine::Ref<engine::GameObject> bulletEffect;
    bool canMove = true;
    engine::Ref<engine::Collider> myCollider;

    // Back to its parent's origin.
    void Reset();

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
