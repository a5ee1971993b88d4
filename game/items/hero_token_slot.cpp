/*
 * Draws one hero's token count from the player record into a list cell, or hides the cell when
 * there is nothing to show. The stored hero key is what a later touch passes to the material
 * notice.
 */
#include "game/items/hero_token_slot.h"

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/character_select_manager.h"

void HeroTokenSlot::SetHeroTokenSlot(int32_t h) {
    heroIdx = h;
    const PlayerInfo* player = PlayerInfo::instance;
    // The key indexes the token list directly, so a missing player, a negative key or one past the
    // end counts as 0 tokens.
    const int32_t count =
        player && h >= 0 && h < static_cast<int32_t>(player->Record().userHeroTokenInfo.size())
            ? player->Record().userHeroTokenInfo[static_cast<size_t>(h)]
            : 0;
    if (count < 1) {
        if (countText) countText->text.clear();
        gameObject()->SetActive(false);
        return;
    }
    if (background && DataManager::instance) {
        const auto design = DataManager::instance->heroInfo.find(h);
        const int32_t back = design != DataManager::instance->heroInfo.end()
                                 ? CharacterSelectManager::GradeBackSprite(design->second.heroGrade)
                                 : -1;
        // A hero without a design record gives -1 and leaves the background as it was.
        if (back >= 0) background->sprite = AtlasManager::Find(3, back);
    }
    if (tokenImage) tokenImage->sprite = AtlasManager::Find(12, h);
    if (countText) countText->text = xString + std::to_string(count);
    // Needed because an earlier call with 0 tokens may have switched this cell off.
    gameObject()->SetActive(true);
}

void HeroTokenSlot::TouchTokenSlot() {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel_Material(1, heroIdx, "");
}
