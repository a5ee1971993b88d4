#pragma once

#include "engine/core/behaviour.h"

// The castle's hero bond-story player.
class CastleHeroSpecialManager : public engine::Behaviour {
public:
    // False while a bond story is shown for the first time (not as a replay).
    bool isRelay = true;
};
