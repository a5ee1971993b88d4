#pragma once

#include <cstdint>
#include <string>

// The golden carriage's offers.
struct Callback_Golden_Carriage {
    bool is_buy_free = false;
    bool is_buy_unique = false;
    bool is_buy_rare_1 = false;
    bool is_buy_rare_2 = false;
    int32_t unique_item_index = 0;
    int32_t rare_item_index_1 = 0;
    int32_t rare_item_index_2 = 0;
    std::string msg;  // "OK" (for "OK" and "NEW") or "ERROR"
};
