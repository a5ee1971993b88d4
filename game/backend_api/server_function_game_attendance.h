#pragma once

#include <cstdint>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/event_box_reply.h"
#include "game/backend_api/records/server_callback.h"
#include "game/backend_api/server_function_game_core.h"

// The attendance, newcomer and tax requests. The boards credit their day rewards themselves; only the
// item day of the special board (the item) and the tax claim (gold and scrolls) are credited here.
class ServerFunctionGameAttendance : public virtual ServerFunctionGameCore {
public:
    // The running request service's attendance requests (null when none runs).
    static ServerFunctionGameAttendance* Running();

    using EventBoxCallback = ReplyCallback<EventBoxReply>;

    void Attend_Reward(int32_t user_index, int32_t index, CodeCallback callback);
    void Attend_Reward_Item(int32_t user_index, int32_t index, EventBoxCallback callback);
    void Attend_Reward_Renewal(int32_t user_index, int32_t index, CodeCallback callback);
    void Event_New_Clear(int32_t user_index, int32_t index, CodeCallback callback);
    void Event_Attend_New_Year_Load(int32_t user_index, ServerCallbackCallback callback);
    void Event_Attend_New_Year_Reward(int32_t reward_index, CodeCallback callback);
    void Tax_Income(int32_t user_index, bool isAds, CodeCallback callback);

private:
    EventBoxReply ApplyAttendItem(const engine::HttpResponse& response, int32_t day);
    std::string ApplyTaxIncome(const engine::HttpResponse& response);
};
