#pragma once

#include <cstdint>

// One drawn item of an item ten-draw.
struct boxoutput {
    int32_t item_index = 0;  // design item index
    int32_t item_grade = 0;  // the grade stored for the drawn item in the inventory
};
