#pragma once

#include <cstdint>
#include <string>

#include "game/account/record/callback_pvp_start.h"
#include "game/backend_api/records/pvp_result_request.h"
#include "game/backend_api/records/raid_result_request.h"
#include "game/backend_api/records/top_result_request.h"
#include "game/backend_api/server_function_game_core.h"

// The requests that open and close the ranked modes: the tower climb, the raid and the PvP battle.
class ServerFunctionGameRanked : public virtual ServerFunctionGameCore {
public:
    // The running request service's ranked-mode requests (null when none runs).
    static ServerFunctionGameRanked* Running();

    void Ranking_Top_Start(int32_t user_index, int32_t top_type, CodeCallback callback);
    void Ranking_Top_Result(const TopResultRequest& request, CodeCallback callback);
    void Ranking_Raid_Start(int32_t user_index, int32_t raid_type, CodeCallback callback);
    void Ranking_Raid_Result(const RaidResultRequest& request, CodeCallback callback);
    void PVP_Start(int32_t user_index, PvpStartCallback callback);
    void PVP_Result(const PvpResultRequest& request, CodeCallback callback);

private:
    std::string ApplyTopResult(const engine::HttpResponse& response, int32_t top_type, int32_t floor);
    Callback_PVP_Start ApplyPvpStart(const engine::HttpResponse& response);
};
