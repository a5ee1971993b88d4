#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/account/record/square_hero_info.h"

// What this client knows of one player in the plaza room. The nickname is the one the room's keeper
// seated the player under, never one a call claims; the user index is what the player's own call says
// and is only used to open a public profile or send a friend request.
struct Square_user_info {
    Square_user_info() = default;
    Square_user_info(int32_t id, std::string name) : userId(id), nickName(std::move(name)) {}

    int32_t userId = 0;
    std::string nickName;
    int32_t easyStory = 0, normalStory = 0, hardStory = 0, topFloor = 0, raidRanking = 0, talentCnt = 0,
            masteryCnt = 0;
    std::vector<int32_t> hasHero, heroSkin, heroStar;
    SquareHeroInfo character_stat;
    // Whether "set_stat" has arrived (the hero buttons act only then).
    bool hasStat = false;
};
