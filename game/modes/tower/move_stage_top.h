#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// A floor portal of the tower: 0 a room's exit, 1 the straight tower's entrance, 2 a room's entrance,
// 3 a boss room's path portal.
class MoveStageTop : public engine::Behaviour {
public:
    int32_t type = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
