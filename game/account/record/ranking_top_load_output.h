#pragma once

#include <cstdint>
#include <string>

// One row of a tower ranking.
struct Ranking_Top_Load_Output {
    int32_t ranking = 0;  // counted from 1
    int32_t user_index = 0;
    std::string user_nickname;
    int32_t top_floor = 0;
    std::string top_record;          // the run's recorded time, as text
    int32_t top_character = 0;       // hero number (hero index + 1)
    int32_t top_character_skin = 0;  // skin number (skin + 1)
    int32_t top_character_atk = 0;
    int32_t top_character_hp = 0;
    std::string top_skill_list;
    int32_t top_nametag = 0;

    bool operator==(const Ranking_Top_Load_Output&) const = default;
};
