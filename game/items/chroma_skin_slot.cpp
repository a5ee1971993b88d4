/*
 * Fills one slot from a look or variant number and passes a tap on to its carousel, which reads
 * the stored ownership, index and price to choose its buttons.
 */
#include "game/items/chroma_skin_slot.h"

#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/drag_scroll_view.h"

void Chroma_Skin_Slot::Init_Slots(int32_t c, int32_t price, bool owned) {
    is_have = owned;
    // With the offset at 200, 57 is variant 57 from atlas 19, while 203 stores index -1 and takes
    // sprite 3 from atlas 18.
    const bool variant = c < Drag_Scroll_View::kBaseLookOffset;
    chroma_index = variant ? c : -1;
    chroma_price = price;
    if (slot_image)
        slot_image->sprite = variant ? AtlasManager::Find(19, c)
                                     : AtlasManager::Find(18, c - Drag_Scroll_View::kBaseLookOffset);
    if (block_panel) block_panel->SetActive(!owned);
    // The base look is filled with price -1, so it does not get this icon.
    if (limited_icon) limited_icon->SetActive(price == 0);
}

void Chroma_Skin_Slot::Block_Off() {
    is_have = true;
    if (block_panel) block_panel->SetActive(false);
}

void Chroma_Skin_Slot::ClickButton() {
    if (drag_scroll) drag_scroll->MovePage(slotIdx);
    if (SoundManager::instance) SoundManager::instance->PlayPageUp();
}
