#pragma once

#include "game/account/record/ranking_raid_load_output.h"
#include "game/account/record/ranking_top_load_output.h"

// The player's own cached ranking rows are rows of the ranking replies: the ranking loads fill them,
// and the nickname change writes the current nickname into `user_nickname` of each cached row.
using TopRankingInfo = Ranking_Top_Load_Output;
using RaidRankingInfo = Ranking_Raid_Load_Output;
