/*
 * Stores the touched equip slot on the inventory, then calls its swap.
 */
#include "game/items/swap_item_slot.h"

#include "game/items/inventory.h"

void SwapItemSlot::TouchSwapSlot(int32_t equipSlotIdx) {
    if (!inven) return;
    inven->selectSwapSlotIdx = equipSlotIdx;
    inven->TouchSwapSlot(equipSlotIdx);
}
