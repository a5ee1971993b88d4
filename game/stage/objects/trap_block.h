#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// A solid block that hurts the hero it touches as trap damage: on first contact unless the hero is in a
// jump attack, and every physics step while the contact lasts.
class Trap_Block : public engine::Behaviour {
public:
    int32_t basicDamage = 100;
    float proportionalDamage = 0.05f;

protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    void Hurt(const engine::Collision& collision, bool onEntry);
};

// Scenery spinning about its own x axis, `xValue` degrees per second.
class XAxisRotator : public engine::Behaviour {
public:
    float xValue = 0.0f;

protected:
    void Update() override;
};
