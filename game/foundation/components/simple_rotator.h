#pragma once

#include "engine/core/behaviour.h"

// Turns its object about the world vertical axis at `speed` degrees per second.
class SimpleRotator : public engine::Behaviour {
public:
    float speed = 10.0f;

protected:
    void Update() override;
};
