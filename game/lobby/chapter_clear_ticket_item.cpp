/*
 * Fills one reward row from the design table; an unknown item leaves `info` null, and that null
 * empties the name, icon and emblem, so a reused row keeps nothing of its former item.
 */
#include "game/lobby/chapter_clear_ticket_item.h"

#include <string>

#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"

void Chapter_Clear_Ticket_Item::Set_Reward_Item(int32_t index) {
    const DataManager* data = DataManager::instance;
    const ItemInfo* info = nullptr;
    if (data) {
        const auto found = data->itemInfo.find(index);
        if (found != data->itemInfo.end()) info = &found->second;
    }
    if (item_name) item_name->text = info ? info->itemName : std::string();
    if (item_image) item_image->sprite = info ? AtlasManager::Find(2, index) : nullptr;
    if (item_emblem) item_emblem->sprite = info ? AtlasManager::Find(4, info->itemType) : nullptr;
}
