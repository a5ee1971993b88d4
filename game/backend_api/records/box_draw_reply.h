#pragma once

#include <cstdint>
#include <string>

// The answer of a single box draw (a hero draw or an item box): the code and, for a success, what was
// drawn. "ERROR" for a reply that does not fit, with nothing drawn.
struct BoxDrawReply {
    std::string msg = "ERROR";
    // The hero number drawn ("OK" again, "HERO" new), or the bag index of the item the box gave.
    int32_t buyBoxIdx = 0;
    // The tokens a hero drawn again gave; 0 for a new hero and for an item.
    int32_t buyHeroTokenCount = 0;
};
