#include "game/shop/shop_manager.h"

#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/popups/popup_manager.h"

void ShopManager::Awake() {
    PopupHooks::shopCategory.Set(this, [this](int32_t category) { Tap_Category(category); });
}

void ShopManager::OnDestroy() {
    PopupHooks::shopCategory.Clear(this);
}

void ShopManager::Tap_Category(int32_t category) {
    currentCategory = category;
}

void ShopManager::TouchEnergyBar() {
    ++energyBarTouches;
    PopupManager* popups = PopupManager::instance;
    if (popups && popups->energyBuyPanel) popups->energyBuyPanel->Open();
}

void ShopManager::Ads_Ends(int32_t type) {
    lastAdsEndsType = type;
    PlayerInfo* record = PlayerInfo::instance;
    if (!record) return;
    const engine::DateTime now = ServerFunctionAccount::ServerNow();
    if (type == 1) {
        record->ads_time_gold = now;
    } else if (type == 2) {
        record->ads_time_ruby = now;
    } else if (type == 3 || type == 4) {
        record->ads_time_hero = now;
    }
}
