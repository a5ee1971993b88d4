#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/math/vector3.h"
#include "game/enemies/survival/survival_pick_up.h"

// The experience a survival horde enemy drops: it lands, waits for the hero's pick-up range (a trigger
// tagged "SurvivalExpRange") to touch it, then flies to the hero, and its experience counts on contact.
// At most one level is gained per ball; what is left over stays as the hero's experience.
class SurvivalExpBall : public SurvivalPickUp {
public:
    static constexpr float kFlySpeed = 45.0f;
    bool canMove = false;
    bool endAnim = false;
    float delay = 0.1f;
    int32_t inGameExp = 0;
    engine::Vector3 dir;

    void InitExpBall(int32_t exp) { inGameExp = exp; }
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;
    void OnLanded() override;

private:
    engine::Routine EndAnimAfterDelay();
};
