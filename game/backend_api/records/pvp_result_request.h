#pragma once

#include <cstdint>

// What a PvP battle's result request sends after the player's own index, in the order of its body.
struct PvpResultRequest {
    int32_t vs_user_index = 0;
    int32_t result_type = 0;  // the outcome; -1 (never set) is sent as lost
    int32_t battle_second = 0;
    int32_t user_combat = 0;
    int32_t vs_user_combat = 0;
    int32_t use_gold = 0;
    int32_t vs_use_gold = 0;
};
