#pragma once

#include <cstdint>

// The stage state of a run.
enum class GameState : int32_t {
    Loading = 0,
    Ready = 1,
    Start = 2,
    Clear = 3,
    MoveNextStage = 4,
    End = 5,
};
