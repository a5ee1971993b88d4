#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/backend_api/records/callback_clear_ticket.h"

// The answer of an adventure sweep (gold, scroll or elite event): the code exactly as received ("ERROR"
// for a reply that does not fit) and, for a credited sweep ("OK", "LV"), what it paid. Nothing but the
// code is filled for any other outcome.
struct EventSweepReply {
    std::string msg = "ERROR";
    // The elite sweep's record in its own form: its items and its code, the paid amounts left at 0.
    Callback_Clear_Ticket record;
    int32_t reward_gold = 0;
    int32_t reward_exp = 0;
    int32_t reward_scroll_hero = 0;  // the elite sweep's hero scrolls
    // The scroll sweep's counts per item type (sword to necklace): the backend's own roll when its reply
    // names them ("result_scroll_sword" ...), else the counts sent.
    std::array<int32_t, 8> scrolls{};
};
