#pragma once

#include <cstdint>
#include <string>

// The answer to a bingo draw.
struct EventBingoReward_Output {
    uint8_t new_bingo_cnt = 0;
    uint8_t hero_index = 0;
    std::string msg;
};
