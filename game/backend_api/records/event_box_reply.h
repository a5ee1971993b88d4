#pragma once

#include <cstdint>
#include <string>

// The answer of an attendance or special-event request that hands out one item, hero or goods: the code
// ("ERROR" for a reply that does not fit) and, for a credited reward, what it handed out, for the popup
// or board that shows it.
struct EventBoxReply {
    std::string msg = "ERROR";
    // The design index of the item, or the hero or goods index, the reward handed out; -1 when none.
    int32_t event_box_item_index = -1;
};
