#pragma once

#include <cstdint>
#include <string>

// The answer of the smithy's item requests that carry values: a fusion's code and, for "OK", what the
// backend rolled and refunded; an option reroll's code and, for "OK", the new option numbers (-1 for every
// other outcome, as the service's caches hold them).
struct CombineItemReply {
    std::string msg = "ERROR";
    // The random option the fusion opened (a kept item of grade 0, 1 or 5); 0 when it opens none.
    int32_t newRandomOptionIdx = 0;
    int32_t refundGold = 0;
    int32_t refundScroll = 0;
    // The option a scroll reroll put into the chosen slot.
    int32_t newOptionIdx = -1;
    // The options a ruby reroll put into slots 1 to 3.
    int32_t newOptionIdx_1 = -1;
    int32_t newOptionIdx_2 = -1;
    int32_t newOptionIdx_3 = -1;
};
