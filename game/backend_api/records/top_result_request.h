#pragma once

#include <cstdint>
#include <string>

// What a tower climb's result request sends, member for member in the order of its body.
struct TopResultRequest {
    int32_t user_index = 0;
    int32_t top_type = 0;  // the tower category, 1 to 3
    int32_t floor = 0;
    std::string record{};  // the climb's time as the tower shows it
    int32_t character = 0;
    int32_t character_skin = 0;
    int32_t character_atk = 0;
    int32_t character_hp = 0;
    std::string skill_list{};
};
