#pragma once

#include <array>
#include <cstdint>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/callback_clear_ticket.h"
#include "game/backend_api/records/event_result_request.h"
#include "game/backend_api/records/event_sweep_reply.h"
#include "game/backend_api/server_function_game_core.h"
#include "game/backend_api/server_function_game_runs.h"

// The event stage requests: the start, the three results and the three clear-ticket sweeps of the gold,
// scroll and elite events. The results share the chapter runs' reply handling.
class ServerFunctionGameEvents : public virtual ServerFunctionGameRuns {
public:
    // The running request service's event stage requests (null when none runs).
    static ServerFunctionGameEvents* Running();

    using EventSweepCallback = ReplyCallback<EventSweepReply>;

    void Game_Start_Event(int32_t user_index, int32_t game_type, CodeCallback callback);
    // The gold event: the request's common members.
    void Game_Result_Event_1(const EventResultRequest& request, RunResultCallback callback);
    // The upgrade event: also the eight scroll counts.
    void Game_Result_Event_2(const EventResultRequest& request, RunResultCallback callback);
    // The elite event: also the hero scrolls and the found items, whose first index the reply names.
    void Game_Result_Event_3(const EventResultRequest& request, RunResultCallback callback);
    void Game_Clear_Ticket_Event_Gold(int32_t stage_level, EventSweepCallback callback);
    void Game_Clear_Ticket_Event_Upgrade(const EventUpgradeSweepRequest& request,
                                         EventSweepCallback callback);
    void Game_Clear_Ticket_Event_Elite(int32_t stage_level, EventSweepCallback callback);

    // ---- chapter select's sweeps ----
    // The scroll counts per item type (sword to necklace) the last upgrade sweep credited: the backend's
    // own roll when its reply names them ("result_scroll_sword" ...), else the counts sent.
    std::array<int32_t, 8> lastUpgradeSweepScrolls{};
    // What the last credited adventure sweep paid: its gold, experience, hero scrolls and items.
    Callback_Clear_Ticket lastEventSweep;

private:
    // The event sweeps: 0 gold, 1 scroll (with the request's eight counts), 2 elite.
    enum class EventSweep : int32_t { Gold = 0, Scroll = 1, Elite = 2 };
    EventSweepReply ApplyEventSweep(const engine::HttpResponse& response, EventSweep kind,
                                    const std::array<int32_t, 8>& scrolls);
};
