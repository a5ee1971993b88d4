#pragma once

#include "engine/core/behaviour.h"

// The raid mode manager: three chosen heroes fight in turn.
class RaidGameManager : public engine::Behaviour {
public:
    bool Hero16 = false;     // hero 16 is one of the three raid heroes
    bool HeroSkin9 = false;  // hero 14 is one of them and wears skin 9
};
