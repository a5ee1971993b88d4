#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// Keeps world Euler angles of its own and turns them about the vertical axis at 100 degrees per second,
// except while the in-stage interface has a panel or the pause panel open. Without an in-stage interface
// in the scene it does not turn.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 angle = engine::Vector3::zero;

protected:
    void Start() override;
    void Update() override;
};
