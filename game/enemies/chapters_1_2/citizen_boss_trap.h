#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class TrapBullet;

// The floor trap a citizen boss's thrown trap becomes where it lands: a hero stepping into it takes the
// trap's hit, once each time it enters. It sits on the thrown trap's landed part and hurts with the
// thrower's damage that the trap carries.
class CitizenBossTrap : public engine::Behaviour {
public:
    engine::Ref<TrapBullet> owner;

    void OnTriggerEnter(engine::Collider& other) override;
};
