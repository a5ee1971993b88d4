#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// Test buttons of the PvP battle: end in a draw, put a hero into the opponent's summon queue. Built
// for the developer scenes only; the battle scene of the normal run does not hold this component.
class PvpDevTools : public engine::Behaviour {
public:
    void TESTDRAW();
    void TOUCHENEMYSUMMON(int32_t heroIdx);
    void AAAAAAAAAAAAAAA(int32_t heroIdx);
};
