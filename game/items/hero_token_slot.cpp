#include "game/items/hero_token_slot.h"

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"

void HeroTokenSlot::SetHeroTokenSlot(int32_t h) {
    heroIdx = h;
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t count = player && h >= 0 && h < static_cast<int32_t>(player->userHeroTokenInfo.size())
                              ? player->userHeroTokenInfo[static_cast<size_t>(h)]
                              : 0;
    if (count < 1) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (countText) countText->text = "x" + std::to_string(count);
    if (tokenImage) tokenImage->sprite = AtlasManager::Find(12, h);
    if (background && DataManager::instance) {
        const auto design = DataManager::instance->heroInfo.find(h);
        if (design != DataManager::instance->heroInfo.end())
            background->sprite = AtlasManager::Find(3, design->second.heroGrade);
    }
}
