#pragma once

#include <cstdint>
#include <string>

#include "engine/text/date_time.h"

// One mail of the mailbox, keyed by its mail index.
struct Mail {
    int32_t index = 0;
    std::string title;
    std::string text;
    int32_t reward_type_1 = 0;
    int32_t reward_1 = 0;
    int32_t reward_type_2 = 0;
    int32_t reward_2 = 0;
    engine::DateTime end_date;
    bool isGet = false;

    bool operator==(const Mail&) const = default;
};
