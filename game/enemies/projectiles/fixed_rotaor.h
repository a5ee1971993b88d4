#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// Spins its object at a fixed rate, in degrees per second about each of its own axes.
class FixedRotaor : public engine::Behaviour {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    engine::Vector3 deltaVec;

protected:
    void Start() override { deltaVec = engine::Vector3(x, y, z); }
    void Update() override;
};
