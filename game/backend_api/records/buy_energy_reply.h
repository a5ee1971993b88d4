#pragma once

#include <cstdint>
#include <string>

// The answer of an energy purchase: the code and, for "OK", the energy the player now holds.
struct BuyEnergyReply {
    std::string msg = "ERROR";
    int32_t buyEnergy = 0;
};
