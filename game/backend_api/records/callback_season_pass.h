#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The answer to a season pass reward claim or level purchase.
struct Callback_SeasonPass {
    // "OK2": the user item index of the granted item; "TOKEN": the reply's "reward_item_index"; else 0.
    int32_t detail_index = 0;
    std::string msg;  // a claim: "OK", "OK2", "TOKEN", "NO", "GOT" or "ERROR"; a level: "OK", "NO", "RUBY"
    // A level purchase's price in ruby, when the backend's "OK" names it.
    std::optional<int32_t> passLevelPrice;
};
