#pragma once

#include "engine/core/behaviour.h"

// An exit gate's trigger zone: the hero passing it moves the run to the next room.
class MoveStage : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
