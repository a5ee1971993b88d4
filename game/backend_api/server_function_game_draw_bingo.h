#pragma once

#include <cstdint>
#include <functional>

#include "game/backend_api/records/event_bingo_load_output.h"
#include "game/backend_api/records/event_bingo_reward_output.h"
#include "game/backend_api/records/event_draw_load_output.h"
#include "game/backend_api/records/event_draw_reward_output.h"
#include "game/backend_api/server_function_game_core.h"

// The draw event, the bingo event and the daily energy gift. The event screens keep the event state in
// the load records handed back here; only the energy gift writes into the player's record.
class ServerFunctionGameDrawBingo : public virtual ServerFunctionGameCore {
public:
    // The running request service's draw and bingo requests (null when none runs).
    static ServerFunctionGameDrawBingo* Running();

    using DrawLoadCallback = std::function<void(const EventDrawLoad_Output&)>;
    using DrawRewardCallback = std::function<void(const EventDrawReward_Output&)>;
    using BingoLoadCallback = std::function<void(const EventBingoLoad_Output&)>;
    using BingoRewardCallback = std::function<void(const EventBingoReward_Output&)>;
    void Event_Energy_Get(int32_t user_index, CodeCallback callback);
    void Event_Draw_Load(int32_t user_index, DrawLoadCallback callback);
    void Event_Draw_Reward(int32_t user_index, int32_t draw_index, DrawRewardCallback callback);
    void Event_Draw_Reward_Once(int32_t user_index, int32_t reward_index, CodeCallback callback);
    void Event_Watch_Ad(int32_t user_index, CodeCallback callback);
    void Event_Bingo_Load(int32_t user_index, BingoLoadCallback callback);
    void Event_Bingo_Reward(int32_t user_index, int32_t bingo_index, BingoRewardCallback callback);
    void Event_Bingo_Reward_Once(int32_t user_index, int32_t bingo_reward_index, CodeCallback callback);
    void Event_Bingo_Mission_Clear(int32_t user_index, int32_t mission_index, CodeCallback callback);
    void Event_Bingo_Watch_Ad(int32_t user_index, CodeCallback callback);
};
