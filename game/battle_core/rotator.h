#pragma once

#include "engine/core/behaviour.h"

// Turns its object about its own vertical axis by x x 100 degrees per second.
class Rotator : public engine::Behaviour {
public:
    float x = 1.0f;

protected:
    void Update() override;
};
