#pragma once

#include <cstdint>

// One drawn hero of a hero ten-draw or of the tutorial draw.
struct boxherooutput {
    int32_t hero_index = 0;  // hero number (hero index + 1)
    int32_t hero_grade = 0;  // design grade of the hero
    int32_t hero_token = 0;  // tokens given instead of an already owned hero; 0 for a new hero
};
