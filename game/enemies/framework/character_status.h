#pragma once

#include "engine/core/behaviour.h"

// The shared base of the status components of enemies and the hero.
class CharacterStatus : public engine::Behaviour {
public:
    bool living = true;  // the character is alive
};
