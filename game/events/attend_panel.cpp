/*
 * Takes one attendance day from button press to backend answer. The three public claim methods
 * differ only in the board they hand to Claim, which sends that board's request and feeds the
 * reply into one shared handler. On "OK" the handler covers the slot, counts the claim in the
 * player record and asks Attend_Manager to show the reward.
 */
#include "game/events/attend_panel.h"

#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_attendance.h"
#include "game/events/attend_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"

void Attend_Panel::SetReady(bool ready) {
    // Stored even when the widgets are unset, because Claim tests isReady and not the state of the
    // button.
    isReady = ready;
    if (slot_special) slot_special->SetActive(ready);
    if (slot_btn) slot_btn->interactable = ready;
}

void Attend_Panel::Init(bool isRewarded) {
    if (slot_cover) slot_cover->SetActive(isRewarded);
}

void Attend_Panel::Get_Reward_Special(int32_t index) {
    Claim(Board::Special, index);
}

void Attend_Panel::Get_Reward_Special_Item(int32_t index) {
    Claim(Board::SpecialItem, index);
}

void Attend_Panel::Get_Reward_Attend(int32_t index) {
    Claim(Board::Regular, index);
}

void Attend_Panel::Claim(Board board, int32_t day) {
    // One claim at a time: a second press while the first waits would claim the day twice.
    if (!isReady || inFlight) return;
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameAttendance* server = ServerFunctionGameAttendance::Running();
    if (!player || !server) return;
    inFlight = true;
    // The reply can arrive after the slot is gone, so the handler holds this Ref and tests it
    // before touching any member.
    const engine::Ref<Attend_Panel> self(this);
    // item: what an item day's reply handed out (-1 for the other boards).
    auto answer = [self, board, day](const std::string& code, int32_t item) {
        if (!self) return;
        // Released before the code is checked, so that a refused claim can be pressed again.
        self->inFlight = false;
        PlayerInfo* record = PlayerInfo::instance;
        if (code != "OK" || !record) return;
        // Covered before the manager is looked up, so the slot shows as claimed even if no reward
        // can be displayed.
        self->Init(true);
        record->CountAttendClear();
        Attend_Manager* manager = Attend_Manager::instance;
        if (!manager) return;
        switch (board) {
            case Board::Special:
                manager->Show_Reward_Special(day);
                return;
            case Board::SpecialItem: {
                manager->Show_Reward_Special_Item(day, item);
                if (Inventory* page = LobbyItemPages::inventory()) page->InitInvenPage(1);
                return;
            }
            case Board::Regular:
                manager->Show_Reward_Attend(day);
                return;
        }
    };
    switch (board) {
        case Board::Special:
            server->Attend_Reward(player->Record().userID, day,
                                  [answer](const std::string& code) { answer(code, -1); });
            return;
        case Board::SpecialItem:
            server->Attend_Reward_Item(player->Record().userID, day, [answer](const EventBoxReply& reply) {
                answer(reply.msg, reply.event_box_item_index);
            });
            return;
        case Board::Regular:
            server->Attend_Reward_Renewal(player->Record().userID, day,
                                          [answer](const std::string& code) { answer(code, -1); });
            return;
    }
}
