#pragma once

#include <cstdint>
#include <string>

// The answer of an item fusion: the code and, for "OK", what the backend rolled and refunded.
struct CombineItemReply {
    std::string msg = "ERROR";
    // The random option the fusion opened (a kept item of grade 0, 1 or 5); 0 when it opens none.
    int32_t newRandomOptionIdx = 0;
    int32_t refundGold = 0;
    int32_t refundScroll = 0;
};
