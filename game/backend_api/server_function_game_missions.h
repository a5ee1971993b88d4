#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/mission_reply.h"
#include "game/backend_api/server_function_game_core.h"

// The mission and achievement requests. The mission screens count progress and credit the daily
// rewards; here only the daily reward's level-up energy and the weekly bar's rewards are written.
class ServerFunctionGameMissions : public virtual ServerFunctionGameCore {
public:
    // The running request service's mission requests (null when none runs).
    static ServerFunctionGameMissions* Running();

    // ---- reply caches: each keeps its last value until a handler overwrites it ----
    int32_t achieveReward = 0;
    // The daily missions the backend holds as claimed after a claim-all (bit k: mission k), when its reply
    // names them; absent after a bare "OK".
    std::optional<int32_t> dailyAllClaimed;

    // The claim-all and the achievement claim answer with the values they confirmed.
    using MissionCallback = ReplyCallback<MissionReply>;

    void Clear_Daily(int32_t user_index, int32_t daily_index, CodeCallback callback);
    void Reward_Daily(int32_t user_index, int32_t reward_index, CodeCallback callback);
    void Clear_Daily_All(int32_t user_index, MissionCallback callback);
    void Clear_Weekly(int32_t user_index, int32_t weekly_index, CodeCallback callback);
    void Reward_Weekly(int32_t user_index, int32_t reward_index, CodeCallback callback);
    void Clear_Achieve(int32_t user_index, int32_t achieve_index, MissionCallback callback);

private:
    std::string ApplyRewardDaily(const engine::HttpResponse& response);
    std::string ApplyRewardWeekly(const engine::HttpResponse& response, int32_t reward_index);
    MissionReply ApplyClearDailyAll(const engine::HttpResponse& response);
    MissionReply ApplyClearAchieve(const engine::HttpResponse& response);
};
