/*
 * Prices two ruby offers, shows the preview of the one asked for and opens the ruby-lack popup
 * when the player's rubies fall short.
 */
#include "game/events/event_shop_manager.h"

#include "game/account/record/player_info.h"
#include "game/foundation/popups/popup_manager.h"

Event_Shop_Manager* Event_Shop_Manager::instance = nullptr;

int32_t Event_Shop_Manager::PriceOf(int32_t index) {
    switch (index) {
        case 1:
            return 3000;
        case 2:
            return 1000;
        default:
            return 0;
    }
}

void Event_Shop_Manager::Awake() {
    if (instance == nullptr) instance = this;
}

void Event_Shop_Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Event_Shop_Manager::Open_Confirm_Panel(int32_t index) {
    // An index other than 1 or 2 leaves the previews as they were, yet the panel still opens.
    if (index == 1 || index == 2) {
        if (confirm_rewards[0]) confirm_rewards[0]->SetActive(index == 1);
        if (confirm_rewards[1]) confirm_rewards[1]->SetActive(index == 2);
    }
    if (Buy_Confirm_Panel) Buy_Confirm_Panel->Open();
}

void Event_Shop_Manager::Buy_Check(int32_t index) {
    buy_index = index;
    const int32_t price = PriceOf(index);
    const PlayerInfo* player = PlayerInfo::instance;
    // Having exactly the price is enough: 3000 rubies pass for offer 1, while 2999 open the popup.
    if (price <= 0 || !player || player->Record().userRuby >= price) return;
    PopupManager* popups = PopupManager::instance;
    if (popups && popups->rubyLackPanel) popups->rubyLackPanel->Open();
}
