#pragma once

#include <cstdint>
#include <string>

// The draw event's state.
struct EventDrawLoad_Output {
    uint8_t draw_today = 0;
    uint8_t draw_total = 0;
    bool is_watch_ad = false;
    int32_t reward_bit = 0;
    bool reward_10 = false;
    bool reward_20 = false;
    bool reward_30 = false;
    int32_t random_seed = 0;
    std::string msg;
};
