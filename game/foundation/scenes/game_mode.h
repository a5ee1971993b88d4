#pragma once

#include <cstdint>

// The running stage mode, set by each mode manager when it is created.
enum class GameMode : int32_t {
    Normal = 0,
    Event_Melee = 1,
    Event_Range = 2,
    Event_Boss = 3,
    Event_Top = 4,
    Event_Top_Path = 5,
    Raid = 6,
    Tutorial = 7,
    Dungeon = 8,
    PVP = 9,
    Survival = 10,
};
