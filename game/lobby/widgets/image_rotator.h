#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// A decoration turning at (x, y, z) x speed degrees per second.
class ImageRotator : public engine::Behaviour {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float speed = 100.0f;
    engine::Vector3 rotateVec3;

protected:
    void Awake() override;
    void Update() override;
};
