#include "game/social/raid_manager.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

namespace {
constexpr int32_t kRaidClosedFlag = 25;
constexpr int32_t kRaidChapter = 59;
}  // namespace

void Raid_Manager::Open_Raid_Panel() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (server && kRaidClosedFlag < static_cast<int32_t>(server->serverFlags.size()) &&
        server->serverFlags[kRaidClosedFlag]) {
        return;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && player->chapter_clear > kRaidChapter) {
        if (characterSelectRaid) characterSelectRaid(raid_type);
        return;
    }
    LocalizationService* texts = LocalizationService::Instance();
    const std::string format = texts ? texts->GetTextByKey("Chapter_Error") : std::string("Chapter_Error");
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(engine::Format(format, "1-3"));
}

void Raid_Manager::Open_Raid_Panel2() {
    if (raid_panel) raid_panel->Open();
}
