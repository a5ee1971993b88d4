#pragma once

#include <cstdint>
#include <string>

// The answer of a raid shop purchase: the code ("ERROR" for a reply that does not fit) and, for the
// hero-token row's "OK", the hero whose tokens it credited.
struct RaidShopReply {
    std::string msg = "ERROR";
    // The hero index (from 0) of the five tokens; -1 when the purchase credited none.
    int32_t raid_shop_token = -1;
};
