#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

// A damage area an enemy leaves on the ground: the hero standing in it takes trap damage on every physics
// step (not on first contact while it lands a jump attack). Type 1 switches its volume off after
// offColliderTime seconds and removes itself a second later; every area removes itself when the room is
// cleared. Only the hero's body (tagged "Player") is hurt.
class TempArea : public engine::Behaviour {
public:
    int32_t damage = 0;  // set by the creator right after creating it
    int32_t type = 0;
    engine::Ref<engine::Collider> myCollider;
    float offColliderTime = 1.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine OffColliderCoroutine();
    void Hurt();
};
