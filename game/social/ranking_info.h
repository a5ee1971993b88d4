#pragma once

#include <string>

// The player's own cached tower-ranking row, for the ranking screens. The ranking screens fill it; the
// nickname change writes the current nickname into each cached row.
struct TopRankingInfo {
    std::string nickname;
};

// The player's own cached raid-ranking row.
struct RaidRankingInfo {
    std::string nickname;
};
