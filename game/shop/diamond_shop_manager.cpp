/*
 * Sells offers 1 to 8 for diamonds in three steps: Open_Shop draws the balance and opens the
 * panel, Buy_Check stores the chosen offer and opens the confirmation, and Buy_Server sends that
 * offer. buy_index carries the choice from the second step to the third, so Buy_Check has to run
 * before Buy_Server. Prices, names and amounts are looked up by offer number alone, so a new offer
 * needs an entry in each lookup.
 */
#include "game/shop/diamond_shop_manager.h"

#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_shop.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {

std::string Text(const char* key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->scrollInfo.find(kind);
    return found == data->scrollInfo.end() ? std::string() : found->second.scrollName;
}

}  // namespace

int32_t Diamond_Shop_Manager::Price(int32_t offer) {
    switch (offer) {
        case 1:
        case 2:
        case 3:
            return 50;
        case 4:
        case 5:
        case 7:
        case 8:
            return 30;
        case 6:
            return 10;
        default:
            return 0;
    }
}

std::string Diamond_Shop_Manager::OfferName(int32_t offer) {
    // Offers 1 to 6 are named after their scroll kind; 7 and 8 are the item-scroll bundles.
    static constexpr int32_t kKinds[] = {9, 10, 11, 12, 15, 0};
    if (offer >= 1 && offer <= 6) return ScrollName(kKinds[offer - 1]);
    if (offer == 7 || offer == 8) return Text("Lobby_HeroSelect_LevelUp_UpgradeTitle");
    return {};
}

std::string Diamond_Shop_Manager::OfferGoodsName(int32_t offer) {
    if (offer != 7 && offer != 8) return OfferName(offer);
    // Offer 7 gives the item scrolls of kinds 1 to 4, offer 8 those of kinds 5 to 8.
    const int32_t first = offer == 7 ? 1 : 5;
    std::string names;
    // Offer 8 starts at 5 and so walks kinds 5, 6, 7 and 8.
    for (int32_t kind = first; kind < first + 4; ++kind) {
        if (!names.empty()) names += ", ";
        names += ScrollName(kind);
    }
    return names;
}

int32_t Diamond_Shop_Manager::OfferAmount(int32_t offer) {
    // For the bundles the amount is per scroll kind: offer 7 stands for 100 of each of its four
    // kinds.
    if (offer >= 1 && offer <= 5) return 10;
    if (offer >= 6 && offer <= 8) return 100;
    return 0;
}

void Diamond_Shop_Manager::Open_Shop() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (my_diamond && player) my_diamond->text = std::to_string(player->Record().userDiamond);
    if (content) content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (shop_panel) shop_panel->Open();
}

void Diamond_Shop_Manager::Buy_Check(int32_t offer) {
    // An offer outside 1 to 8 leaves the name as it was.
    if (product_name && offer >= 1 && offer <= 8) product_name->text = OfferName(offer);
    buy_index = offer;
    if (buy_check_panel) buy_check_panel->Open();
}

void Diamond_Shop_Manager::Buy_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameShop* server = ServerFunctionGameShop::Running();
    if (!player || !server) return;
    // An early answer from the local record, which saves a request when the diamonds are short;
    // the reply can still refuse with "NO".
    if (player->Record().userDiamond < Price(buy_index)) {
        Notice("Lobby_Dia_Lack_Detail");
        return;
    }
    const engine::Ref<Diamond_Shop_Manager> self(this);
    // Copied because buy_index may change before the reply arrives, and the reward popup must show
    // the offer that was sent.
    const int32_t offer = buy_index;
    server->Diamond_Shop(player->Record().userID, offer, [self, offer](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
                popup->Open_Reward_Panel(2, offer, -1);
            // The player is looked up again, as the reply comes later than the checks above.
            const PlayerInfo* buyer = PlayerInfo::instance;
            if (self->my_diamond && buyer)
                self->my_diamond->text = std::to_string(buyer->Record().userDiamond);
            return;
        }
        Notice(code == "NO" ? "Lobby_Dia_Lack_Detail" : "Lobby_ServerError_Detail");
    });
}
