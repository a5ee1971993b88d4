#pragma once

#include <cstdint>
#include <string>

// The answer to a draw of the draw event.
struct EventDrawReward_Output {
    uint8_t hero_index = 0;
    std::string msg;
};
