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

    // The claim state of board slot k: bit k of `reward_bit`, k from 0 to 31; false outside.
    bool RewardBit(int32_t k) const {
        if (k < 0 || k >= 32) return false;
        return ((static_cast<uint32_t>(reward_bit) >> k) & 1U) != 0;
    }
};
