/*
 * Leaves the grant to PlayerInfo; any refusal returns false before the hooks run, so the panel
 * texts and chat line follow only a successful grant.
 */
#include "game/lobby_core/limited_skin_grant.h"

#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"

namespace limited_skin {

bool Grant(int32_t skinKey) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->GrantSkin(skinKey) != PlayerInfo::GrowthRefusal::None) return false;
    RecordScreenHooks::setEquipmentPanelTexts(false);
    RecordScreenHooks::systemChatLimitedSkin(skinKey);
    return true;
}

}  // namespace limited_skin
