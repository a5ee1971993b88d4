#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// A flame jet of the room (the stage's fire trap) as the enemies drive it: the boss's beams and the fire
// trap hazard switch it on and off. The room's content puts one beside each trap, forwarding to it, so
// the enemies never reach up into the stage's code.
class FlameJet : public engine::Behaviour {
public:
    // Starts burning: with the boss's damage when isBoss, else with the trap's own.
    virtual void StartFire(bool isBoss, int32_t damage) = 0;
    // Shrinks a trap's jet away.
    virtual void EndFire() = 0;
    // Shrinks a boss beam away.
    virtual void EndBlossomBossFire() = 0;
};
