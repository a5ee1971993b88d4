#include "game/lobby_core/limited_skin_grant.h"

#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"

namespace limited_skin {

bool Grant(int32_t skinKey) {
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data || skinKey < 0) return false;
    const auto skin = data->heroSkinInfo.find(skinKey);
    if (skin == data->heroSkinInfo.end()) return false;
    const size_t at = static_cast<size_t>(skinKey);
    if (player->my_skin.size() <= at) player->my_skin.resize(at + 1, false);
    if (player->my_skin[at]) return false;
    player->my_skin[at] = true;
    const std::optional<PlayerInfo::StatBonus> bonus =
        PlayerInfo::UnlockBonus(skin->second.unlock_index, skin->second.unlock_value);
    if (bonus) {
        if (PlayerStatusInfo* slot = player->Status(bonus->slot)) {
            int32_t& part = bonus->isPercent ? slot->statusPartnerP : slot->statusPartner;
            part = stat_math::Add(part, bonus->value);
        }
    }
    RecordScreenHooks::setEquipmentPanelTexts(false);
    RecordScreenHooks::systemChatLimitedSkin(skinKey);
    return true;
}

}  // namespace limited_skin
