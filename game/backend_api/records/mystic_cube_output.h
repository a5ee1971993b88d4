#pragma once

#include <cstdint>
#include <string>

// One reward of the mystic cube.
struct MysticCube_Output {
    uint8_t reward_type = 0;
    int32_t reward_amount = 0;
    uint8_t detail_type = 0;
    uint8_t item_option_1 = 0;
    uint8_t item_option_2 = 0;
    std::string msg;
};
