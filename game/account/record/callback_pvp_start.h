#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The drawn PvP opponent; the hero arrays are parallel, one element per hero of its roster.
struct Callback_PVP_Start {
    int32_t user_index = 0;
    std::string user_nickname;
    int32_t pvp_point = 0;
    std::optional<std::vector<int32_t>> hero_index;  // hero indexes
    std::optional<std::vector<int32_t>> hero_skin;
    std::optional<std::vector<int32_t>> hero_chroma;
    std::optional<std::vector<int32_t>> hero_combat;
    std::string msg;  // "OK", "NO" (no opponent to draw) or "ERROR"

    bool operator==(const Callback_PVP_Start&) const = default;
};
