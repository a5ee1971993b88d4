#pragma once

#include <cstdint>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/event_box_reply.h"
#include "game/backend_api/records/server_callback.h"
#include "game/backend_api/server_function_game_core.h"

// The special event requests: the event state at login, the seven-day attendance, the roulette and the
// token shop. The attendance, roulette and shop replies credit their whole reward here, before the
// callback; the event screen only shows it.
class ServerFunctionGameSpecial : public virtual ServerFunctionGameCore {
public:
    // The running request service's special event requests (null when none runs).
    static ServerFunctionGameSpecial* Running();

    using EventBoxCallback = ReplyCallback<EventBoxReply>;

    void Special_Load(int32_t user_index, CodeCallback callback);
    void Special_Event_Attend(int32_t user_index, int32_t day, EventBoxCallback callback);
    void Special_Roulette(int32_t user_index, ServerCallbackCallback callback);
    // shop_index: 1 to 11 one-time rows, 101 to 104 repeatable rows.
    void Special_Event_Shop(int32_t user_index, int32_t shop_index, EventBoxCallback callback);

private:
    EventBoxReply ApplySpecialAttend(const engine::HttpResponse& response, int32_t day);
    EventBoxReply ApplySpecialShop(const engine::HttpResponse& response, int32_t shop_index);
    // The running special event season (0 without a request service).
    static int32_t SpecialEventSeason();
};
