/*
 * Plain holder for one profile: the numbers start at 0, while the hero lists are optional, so a
 * list that was not filled stays distinct from an empty one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Another player's profile.
struct UserInfo_Callback {
    int32_t user_index = 0;
    std::string nickname;
    int32_t player_level = 0;
    int32_t captain_hero = 0;
    int32_t captain_skin = 0;
    int32_t name_tag = 0;
    int32_t chapter_clear = 0;
    int32_t hell_clear = 0;
    int32_t top_1 = 0;
    int32_t top_2 = 0;
    int32_t top_3 = 0;
    int32_t raid = 0;
    int32_t raid_2 = 0;
    int32_t pvp_point = 0;
    int32_t pvp_ranking = 0;
    int32_t ability = 0;
    int32_t mastery = 0;
    // Test each list before indexing it; `hero_cnt` speaks for this one alone and gives no bound
    // for the other three.
    std::optional<std::vector<int32_t>> hero_index;
    std::optional<std::vector<int32_t>> hero_level;
    std::optional<std::vector<int32_t>> hero_upgrade;
    std::optional<std::vector<int32_t>> hero_skin;
    int32_t hero_cnt = 0;  // element count of "hero_index"
    std::string msg;
};
