/*
 * Changes the player's captain hero through the backend. Local checks come first, then the
 * request, and the reply handler updates the record and tells the listener. The return value says
 * only that a request was sent; its outcome arrives later.
 */
#include "game/social/user_info_manager.h"

#include <string>

#include "engine/core/ref.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

bool User_Info_Manager::Change_Captain_Hero(int32_t heroNumber) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunction* server = ServerFunction::instance;
    if (!player || !server) return false;
    // Hero numbers start at 1 and the record's index at 0.
    const ::userHeroInfo* hero = player->Hero(heroNumber - 1);
    if (!hero || !hero->hasHero) return false;
    engine::Ref<User_Info_Manager> self(this);
    server->Change_Captain_Hero(player->userID, heroNumber, [self, heroNumber](const std::string& code) {
        // The record is looked up again, as it may have changed or gone while the request was
        // under way.
        PlayerInfo* record = PlayerInfo::instance;
        if (code != "OK" || !record) {
            LocalizationService* texts = LocalizationService::Instance();
            if (PopupManager::instance)
                PopupManager::instance->Open_Notice_Panel(
                    texts ? texts->GetTextByKey("Lobby_ServerError_Detail")
                          : std::string("Lobby_ServerError_Detail"));
            return;
        }
        // The record is set before the callback, so a listener that reads it finds the new
        // captain. It is updated even when this screen is gone.
        record->captain_hero_index = heroNumber;
        if (self && self->onCaptainChanged) self->onCaptainChanged(heroNumber);
    });
    return true;
}
