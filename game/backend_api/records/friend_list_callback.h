#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/date_time.h"

// A page of the friend list; the arrays are parallel, one element per friend.
struct FriendList_Callback {
    std::optional<std::vector<int32_t>> friend_user_index;
    std::optional<std::vector<std::string>> friend_nickname;
    std::optional<std::vector<int32_t>> friend_level;
    std::optional<std::vector<engine::DateTime>> friend_lastdate;  // list type 1 only
    std::optional<std::vector<int32_t>> friend_captain_hero;
    std::optional<std::vector<int32_t>> friend_hero_skin;
    int32_t friend_cnt = 0;
    std::string msg;
};
