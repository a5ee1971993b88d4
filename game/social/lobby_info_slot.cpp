/*
 * Fills a hero cell with its portrait and stars, or hides the whole cell.
 */
#include "game/social/lobby_info_slot.h"

#include "game/foundation/services/atlas_manager.h"

void Lobby_Info_Slot::Init_Slot(int32_t hero_index, int32_t hero_level, int32_t hero_upgrade,
                                int32_t hero_skin) {
    gameObject()->SetActive(true);
    if (hero_image)
        hero_image->sprite =
            hero_skin >= 1 ? AtlasManager::Find(13, hero_skin - 1) : AtlasManager::Find(6, hero_index - 1);
    // Star i is shown while i is below hero_upgrade: 3 shows the first three, and 0 or less shows
    // none.
    for (int32_t i = 0; i < static_cast<int32_t>(starImages.size()); ++i) {
        if (starImages[static_cast<size_t>(i)])
            starImages[static_cast<size_t>(i)]->SetActive(i < hero_upgrade);
    }
}

void Lobby_Info_Slot::Init_Slot_Close() {
    gameObject()->SetActive(false);
}
