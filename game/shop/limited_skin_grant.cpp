/*
 * Adds a limited skin to the player's record; only when the record accepts it are the inventory's
 * equipment texts refreshed and the system-chat hook called.
 */
#include "game/shop/limited_skin_grant.h"

#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/lobby/lobby_manager.h"

namespace limited_skin {

bool Grant(int32_t skinKey) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->GrantSkin(skinKey) != PlayerInfo::GrowthRefusal::None) return false;
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->inven) lobby->inven->SetEquipmentPanelTexts(false);
    RecordScreenHooks::systemChatLimitedSkin(skinKey);
    return true;
}

}  // namespace limited_skin
