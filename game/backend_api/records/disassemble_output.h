#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The answer to an item disassembly: the code as received and what the backend returned for all items.
struct Disassemble_Output {
    std::string callback_msg;  // the result code exactly as received, "ERROR" on a failed status
    int32_t accumulated_gold = 0;
    // Element k-1 for scroll kind k (1 to 8); absent unless the code is "OK".
    std::optional<std::array<int32_t, 8>> accumulated_scrolls;
};
