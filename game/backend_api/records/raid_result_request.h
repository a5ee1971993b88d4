#pragma once

#include <cstdint>

// What a raid's result request sends, member for member in the order of its body: the damage dealt and
// the three heroes of the party with their skins, points, attack and health.
struct RaidResultRequest {
    int32_t user_index = 0;
    int32_t raid_type = 0;  // 0 or 1 (sent one higher)
    int32_t raid_point = 0;
    int32_t hero_index_1 = 0;
    int32_t hero_index_2 = 0;
    int32_t hero_index_3 = 0;
    int32_t hero_skin_1 = 0;
    int32_t hero_skin_2 = 0;
    int32_t hero_skin_3 = 0;
    int32_t hero_point_1 = 0;
    int32_t hero_point_2 = 0;
    int32_t hero_point_3 = 0;
    int32_t hero_atk_1 = 0;
    int32_t hero_atk_2 = 0;
    int32_t hero_atk_3 = 0;
    int32_t hero_hp_1 = 0;
    int32_t hero_hp_2 = 0;
    int32_t hero_hp_3 = 0;
};
