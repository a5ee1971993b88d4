/*
 * Fills in the picture and coloured title line of a won name tag, then plays the achievement sound
 * and opens the popup.
 */
#include "game/shop/notice_reward_nametag.h"

#include <string>

#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"

void Notice_Reward_NameTag::Open_Reward_Panel_NameTag(int32_t type, int32_t index) {
    if (type == 0) {
        // The tag's index is its sprite number in atlas 25, with no offset.
        if (reward_image) reward_image->sprite = AtlasManager::Find(25, index);
        std::string name;
        if (const DataManager* data = DataManager::instance) {
            const auto found = data->nameTagInfo.find(index);
            // A tag missing from the table leaves the name empty, so the title ends after the
            // dash.
            if (found != data->nameTagInfo.end()) name = found->second.nametag_name;
        }
        if (reward_name) {
            reward_name->text = "<color=#4CFF9E>" +
                                LocalizationService::Instance()->GetTextByKey("NameTag_Title") +
                                "</color> - " + name;
        }
    }
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    if (notice_nametag_panel) notice_nametag_panel->FastOpen();
}
