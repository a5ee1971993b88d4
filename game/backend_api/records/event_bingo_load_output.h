#pragma once

#include <cstdint>
#include <string>

// The bingo event's state.
struct EventBingoLoad_Output {
    uint8_t bingo_token = 0;
    uint8_t bingo_total = 0;
    uint8_t bingo_row_cnt = 0;
    bool mission_1 = false;
    bool mission_2 = false;
    bool mission_3 = false;
    bool mission_ad = false;
    int64_t reward_bit = 0;
    bool reward_1 = false;
    bool reward_2 = false;
    bool reward_3 = false;
    int32_t random_seed = 0;
    std::string msg;

    // The claim state of board slot k: bit k of `reward_bit`, k from 0 to 63; false outside.
    bool RewardBit(int32_t k) const {
        if (k < 0 || k >= 64) return false;
        return ((static_cast<uint64_t>(reward_bit) >> k) & 1U) != 0;
    }
};
