#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// Turns its object in world space at (x, y, z) hundreds of degrees per second. Disabled, it holds its
// angle (the cannon enemy disables it while it aims).
class Rotator3 : public engine::Behaviour {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The rate in use, degrees per second.
    engine::Vector3 vector3 = engine::Vector3::zero;

protected:
    void Update() override;
};
