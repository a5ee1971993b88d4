#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The answer of a run's result request (a chapter run or an event stage): the code and what an accepted
// reply confirmed. "ERROR" for a reply that does not fit, with nothing confirmed.
struct RunResultReply {
    std::string msg = "ERROR";
    // "OK" and "LV" of the results that find items: the inventory index of the run's first found item
    // (the others follow it). Absent for "CLEAR", which names none.
    std::optional<int32_t> item_index_first;
    // "LV": the energy the level-up left.
    std::optional<int32_t> energy;
};
