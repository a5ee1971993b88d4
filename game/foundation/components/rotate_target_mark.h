#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// Turns a target marker by a fixed step of local Euler angles every frame (per frame, not per second).
class RotateTargetMark : public engine::Behaviour {
public:
    engine::Vector3 rotateVec3 = engine::Vector3(0.0f, 0.5f, 0.0f);

protected:
    void Update() override;
};
