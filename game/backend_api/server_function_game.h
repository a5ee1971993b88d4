#pragma once

#include "game/account/backend/server_function.h"
#include "game/backend_api/server_function_game_ads.h"
#include "game/backend_api/server_function_game_attendance.h"
#include "game/backend_api/server_function_game_boxes.h"
#include "game/backend_api/server_function_game_core.h"
#include "game/backend_api/server_function_game_draw_bingo.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/backend_api/server_function_game_golden_carriage.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/backend_api/server_function_game_hero_story.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/backend_api/server_function_game_mail.h"
#include "game/backend_api/server_function_game_missions.h"
#include "game/backend_api/server_function_game_mystic_cube.h"
#include "game/backend_api/server_function_game_ranked.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/backend_api/server_function_game_season_pass.h"
#include "game/backend_api/server_function_game_shop.h"
#include "game/backend_api/server_function_game_side_story.h"
#include "game/backend_api/server_function_game_social.h"
#include "game/backend_api/server_function_game_special.h"

// The game side of the backend client: every family of game requests (one header each, beside this
// one) with their reply caches, on one shared core (host, posting, server switches, screen refreshes).
// A screen that calls only one family includes that family's header and reaches the running service's
// part through the family's Running(); the request service (ServerFunction) offers all of them.
//
// A plain class, meant to be a base of the request service.
class ServerFunctionGame : public virtual ServerFunctionGameRuns,
                           public virtual ServerFunctionGameEvents,
                           public virtual ServerFunctionGameRanked,
                           public virtual ServerFunctionGameSideStory,
                           public virtual ServerFunctionGameBoxes,
                           public virtual ServerFunctionGameHeroStory,
                           public virtual ServerFunctionGameItems,
                           public virtual ServerFunctionGameGrowth,
                           public virtual ServerFunctionGameMissions,
                           public virtual ServerFunctionGameMail,
                           public virtual ServerFunctionGameAttendance,
                           public virtual ServerFunctionGameShop,
                           public virtual ServerFunctionGameAds,
                           public virtual ServerFunctionGameGoldenCarriage,
                           public virtual ServerFunctionGameSeasonPass,
                           public virtual ServerFunctionGameSpecial,
                           public virtual ServerFunctionGameDrawBingo,
                           public virtual ServerFunctionGameMysticCube,
                           public virtual ServerFunctionGameRankings,
                           public virtual ServerFunctionGameSocial {
public:
    // The reply records, under the service's name as callers spell them.
    using Disassemble_Output = ::Disassemble_Output;
    using Callback_Clear_Ticket = ::Callback_Clear_Ticket;
    using boxoutput = ::boxoutput;
    using Callback_SeasonPass = ::Callback_SeasonPass;
    using Ranking_Top_Load_Output = ::Ranking_Top_Load_Output;
    using Ranking_Raid_Load_Output = ::Ranking_Raid_Load_Output;
    using boxherooutput = ::boxherooutput;
    using ServerCallback = ::ServerCallback;
    using UserInfo_Callback = ::UserInfo_Callback;
    using FriendList_Callback = ::FriendList_Callback;
    using EventDrawLoad_Output = ::EventDrawLoad_Output;
    using EventDrawReward_Output = ::EventDrawReward_Output;
    using EventBingoLoad_Output = ::EventBingoLoad_Output;
    using EventBingoReward_Output = ::EventBingoReward_Output;
    using MysticCube_Output = ::MysticCube_Output;
    using MysticCube_Output_10 = ::MysticCube_Output_10;
    using Callback_Reward = ::Callback_Reward;
    using Callback_PVP = ::Callback_PVP;
    using Ranking_PVP_Load_Output = ::Ranking_PVP_Load_Output;
    using Callback_PVP_Ranking_Detail = ::Callback_PVP_Ranking_Detail;
    using Callback_PVP_Start = ::Callback_PVP_Start;
    using Callback_Golden_Carriage = ::Callback_Golden_Carriage;

    ServerFunctionGame();
    ~ServerFunctionGame() override;
};
