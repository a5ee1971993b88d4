#pragma once

#include <cstdint>
#include <string>

// The player's PvP season record.
struct Callback_PVP {
    int32_t season = 0;
    int32_t ranking = 0;
    int32_t point = 0;
    int32_t win = 0;
    int32_t lose = 0;
    int32_t draw = 0;
    std::string msg;  // "OK" or "ERROR"
};
