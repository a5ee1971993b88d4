#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The answer to a clear-ticket sweep: what the sweep earned, for the reward panel.
struct Callback_Clear_Ticket {
    int32_t reward_gold = 0;
    int32_t reward_exp = 0;
    int32_t reward_scroll_hero = 0;    // hero scrolls (scroll kind 0)
    int32_t reward_scroll_1 = 0;       // scrolls of the stage's first scroll kind
    int32_t reward_scroll_2 = 0;       // scrolls of the stage's second scroll kind
    int32_t reward_scroll_1_type = 0;  // the stage's first scroll kind, from its design record
    int32_t reward_scroll_2_type = 0;
    // Design item indexes of the items granted, in reply order; absent when the reply grants none.
    std::optional<std::vector<int32_t>> reward_item_index;
    std::string msg;
};
