#pragma once

#include <cstdint>
#include <string>

// One reward of a type and an amount.
struct Callback_Reward {
    int32_t reward_type = 0;
    int32_t reward_amount = 0;
    std::string msg;  // "OK" or "ERROR"
};
