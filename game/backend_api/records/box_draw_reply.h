#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/backend_api/records/boxherooutput.h"
#include "game/backend_api/records/boxoutput.h"

// The answer of a box draw: the code and, for a success, what was drawn. "ERROR" for a reply that does
// not fit, with nothing drawn. A single draw fills the two numbers, a ten draw its list.
struct BoxDrawReply {
    std::string msg = "ERROR";
    // The hero number drawn ("OK" again, "HERO" new), or the bag index of the item the box gave.
    int32_t buyBoxIdx = 0;
    // The tokens a hero drawn again gave; 0 for a new hero and for an item.
    int32_t buyHeroTokenCount = 0;
    // A ten item box's items, by position in the reply (0 to n-1).
    std::map<int32_t, boxoutput> box10_output;
    // A ten hero draw's heroes, by position in the reply (0 to n-1).
    std::map<int32_t, boxherooutput> boxhero10_output;
};
