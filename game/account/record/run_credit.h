#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What a finished run earned, credited to the player record once the backend has accepted the run.
struct RunCredit {
    int64_t gold = 0;
    int32_t exp = 0;
    // Amount per scroll kind 0 to 8 (0 hero, 1 sword ... 8 necklace); a mode that pays no scroll of a
    // kind leaves it 0.
    std::array<int32_t, 9> scrolls{};
    // Design numbers of the items found, in the order found, and the user item index the backend gave
    // the first of them (none: the reply named no index).
    std::vector<int32_t> foundItems;
    std::optional<int32_t> firstItemIndex;
};
