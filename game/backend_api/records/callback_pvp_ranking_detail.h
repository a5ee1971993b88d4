#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The roster of a ranked PvP player; the arrays are parallel, one element per hero.
struct Callback_PVP_Ranking_Detail {
    std::optional<std::vector<int32_t>> hero_index;
    std::optional<std::vector<int32_t>> hero_skin;
    std::optional<std::vector<int32_t>> hero_chroma;
    std::optional<std::vector<int32_t>> hero_combat;
    std::string msg;  // "OK" or "ERROR"
};
