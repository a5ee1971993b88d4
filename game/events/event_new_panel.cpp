/*
 * Carries a claim from a row press to the board. A press sends the day to the backend; an OK
 * answer covers the row, raises the record's claim count and hands the day to the board. Both
 * claim entry points share one path, which picks the sprite and the closing call by board.
 */
#include "game/events/event_new_panel.h"

#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_attendance.h"
#include "game/events/event_new_manager.h"

void Event_New_Panel::Set_Ready(bool ready) {
    isReady = ready;
    const Event_New_Manager* board = Event_New_Manager::instance;
    if (slot_image && board) slot_image->sprite = ready ? board->slot_special : board->slot_base;
}

void Event_New_Panel::Set_Ready_Attend(bool ready) {
    isReady = ready;
    const Event_New_Manager* board = Event_New_Manager::instance;
    if (slot_image && board)
        slot_image->sprite = ready ? board->attend_slot_special : board->attend_slot_base;
}

void Event_New_Panel::Init(bool isRewarded) {
    if (slot_cover) slot_cover->SetActive(isRewarded);
}

void Event_New_Panel::Get_Reward(int32_t index) {
    Claim(index, false);
}

void Event_New_Panel::Get_Reward_Attend(int32_t index) {
    Claim(index, true);
}

// A refusal leaves isReady set, so the row can be pressed again.
void Event_New_Panel::Claim(int32_t index, bool followUp) {
    // One claim per row at a time: a second press while the first waits sends nothing.
    if (!isReady || inFlight) return;
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameAttendance* server = ServerFunctionGameAttendance::Running();
    if (!player || !server) return;
    inFlight = true;
    // The row may be gone when the answer arrives, so the callback holds a Ref and tests it before
    // touching the row.
    const engine::Ref<Event_New_Panel> self(this);
    server->Event_New_Clear(player->Record().userID, index, [self, index, followUp](const std::string& code) {
        if (!self) return;
        // Cleared before the code is judged, so a failed claim does not lock the row.
        self->inFlight = false;
        PlayerInfo* record = PlayerInfo::instance;
        if (code != "OK" || !record) return;
        Event_New_Manager* board = Event_New_Manager::instance;
        // The claimed row is no longer the claimable one.
        self->isReady = false;
        if (self->slot_image && board)
            self->slot_image->sprite = followUp ? board->attend_slot_base : board->slot_base;
        self->Init(true);
        record->CountAttendClear();
        if (!board) return;
        if (followUp) {
            board->Show_Reward_Attend(index);
        } else {
            board->Show_Reward(index);
        }
    });
}
