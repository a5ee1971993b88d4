#pragma once

#include <cstdint>
#include <string>

// The answer to a bingo draw.
struct EventBingoReward_Output {
    uint8_t new_bingo_cnt = 0;
    uint8_t hero_index = 0;
    // The cell the backend opened (0..35); -1 when the answer names none.
    int32_t bingo_index = -1;
    std::string msg;
};
