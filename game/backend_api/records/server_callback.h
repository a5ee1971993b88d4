#pragma once

#include <cstdint>
#include <string>

// A small answer of an index, a value and the code.
struct ServerCallback {
    int32_t idx = 0;
    int32_t value = 0;
    std::string msg;
};
