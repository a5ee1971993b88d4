#pragma once

#include <cstdint>

// The state of a PvP battle; the round clock and the units act only in Draw (tutorial) and Start.
enum class PvpGameState : int32_t { Ready = 0, Draw = 1, Start = 2, End = 3 };

// A PvP unit's state; a unit in Jump cannot be hit or targeted.
enum class PvpHeroState : int32_t { Idle = 0, Move = 1, Attack = 2, Jump = 3, Skill = 4, Dead = 5 };
