#pragma once

#include <cstdint>
#include <string>

// The answer to a season pass reward claim.
struct Callback_SeasonPass {
    // "OK2": the user item index of the granted item; "TOKEN": the reply's "reward_item_index"; else 0.
    int32_t detail_index = 0;
    std::string msg;  // "OK", "OK2", "TOKEN", "NO", "GOT" or "ERROR"
};
