#pragma once

#include <cstdint>

// The login kind stored on the device under "login_value". Absent (read as 0) before the first sign-in.
enum class LOGIN_KIND : int32_t {
    Not = 1,  // signed out
    GUEST = 2,
    GOOGLE = 3,
    APPLE = 4,
};
