#include "game/events/event_mode_manager.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

int32_t Event_Mode_Manager::GetHeroMaxHp(int32_t hero_index) {
    return PlayerInfo::instance ? PlayerInfo::instance->GetHeroMaxHp(hero_index) : 0;
}

namespace {
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
}  // namespace

bool Event_Mode_Manager::CanStartRaid() {
    const auto hero = [this](size_t i) { return i < raidPartyHeroIdx.size() ? raidPartyHeroIdx[i] : -1; };
    if (hero(0) < 0) {
        Notice(engine::Format(Text("Lobby_Raid_Error_0"), 1));
        return false;
    }
    if (hero(2) >= 0 && hero(1) < 0) {
        Notice(engine::Format(Text("Lobby_Raid_Error_0"), 2));
        return false;
    }
    if (PlayerInfo::instance) PlayerInfo::instance->selectedRaidHeroIdx = {hero(0), hero(1), hero(2)};
    return true;
}

void Event_Mode_Manager::OpenCntOverPanel() {
    ++cntOverCount;
    Notice(Text("Lobby_Raid_Error_1"));
}
