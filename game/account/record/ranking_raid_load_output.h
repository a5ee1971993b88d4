#pragma once

#include <cstdint>
#include <string>

// One row of a raid ranking.
struct Ranking_Raid_Load_Output {
    int32_t ranking = 0;
    int32_t user_index = 0;
    std::string user_nickname;
    int32_t nametag = 0;
    int32_t raid_point = 0;    // total damage
    int32_t hero_index_1 = 0;  // hero numbers of the three heroes
    int32_t hero_index_2 = 0;
    int32_t hero_index_3 = 0;
    int32_t hero_skin_1 = 0;
    int32_t hero_skin_2 = 0;
    int32_t hero_skin_3 = 0;
    int32_t hero_point_1 = 0;  // damage per hero
    int32_t hero_point_2 = 0;
    int32_t hero_point_3 = 0;
    int32_t hero_atk_1 = 0;
    int32_t hero_atk_2 = 0;
    int32_t hero_atk_3 = 0;
    int32_t hero_hp_1 = 0;
    int32_t hero_hp_2 = 0;
    int32_t hero_hp_3 = 0;

    bool operator==(const Ranking_Raid_Load_Output&) const = default;
};
