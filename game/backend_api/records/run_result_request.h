#pragma once

#include <cstdint>
#include <string>

// What a chapter run's result request sends, member for member in the order of its body.
struct RunResultRequest {
    int32_t user_index = 0;
    bool game_type = false;  // false normal, true hard
    int32_t chapter = 1;
    int32_t stage = 1;
    int32_t clear_stage = 0;
    int32_t monster_kill = 0;
    int32_t result_gold = 0;
    int32_t result_exp = 0;
    int32_t result_scroll_hero = 0;
    int32_t result_scroll_1 = 0;
    int32_t result_scroll_2 = 0;
    std::string result_item{};  // the found items' design numbers, comma-separated
    int32_t weapon_type = 0;
    std::string random_seed{};  // the run's seed, which the backend deduplicates results by
};
