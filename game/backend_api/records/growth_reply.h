#pragma once

#include <cstdint>
#include <string>

// The answer of a hero growth request that carries a value: the code and, for a talent upgrade's "OK",
// the talent the backend chose to raise. "ERROR" for a reply that does not fit.
struct GrowthReply {
    std::string msg = "ERROR";
    // The raised talent's number, counted from 1; 0 when the reply raised none.
    int32_t selectedAbilityIdx = 0;
};
