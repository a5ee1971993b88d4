/*
 * Fills one portrait with a hero's picture, name and red mark, and on a touch opens the story list
 * of the hero stored last. InitSlot may run again on the same slot with another hero, as it does
 * on a list refresh.
 */
#include "game/castle/world/castle_hero_interact_slot.h"

#include "engine/ui/image.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"

void CastleHeroInteractSlot::InitSlot(int32_t _heroIdx, bool _hasData, int32_t _markIdx) {
    heroIdx = _heroIdx;
    hasData = _hasData;
    specialMarkIdx = _markIdx;
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(_heroIdx) : nullptr;
    // -1 means no skin: the picture then comes from atlas 6 by hero index, otherwise from atlas 13
    // by skin index.
    const int32_t skin = hero ? hero->heroSkin : -1;
    if (heroImage)
        heroImage->sprite = skin < 0 ? AtlasManager::Find(6, _heroIdx) : AtlasManager::Find(13, skin);
    if (redMark) redMark->SetActive(_hasData);
    if (nameText) {
        // Cleared first, or a reused slot would keep the previous hero's name when the new one has
        // no row.
        nameText->text.clear();
        if (const DataManager* data = DataManager::instance) {
            const auto row = data->heroInfo.find(_heroIdx);
            if (row != data->heroInfo.end()) nameText->text = row->second.heroFirstName;
        }
    }
}

void CastleHeroInteractSlot::TouchSlot() {
    CastleManager* castle = CastleManager::instance;
    if (castle && castle->replaySpecialManager) castle->replaySpecialManager->OnPanel(heroIdx);
}
