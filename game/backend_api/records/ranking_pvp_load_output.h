#pragma once

#include <cstdint>
#include <string>

// One row of the PvP ranking.
struct Ranking_PVP_Load_Output {
    int32_t ranking = 0;
    int32_t user_index = 0;
    std::string user_nickname;
    int32_t pvp_point = 0;
    int32_t pvp_nametag = 0;
};
