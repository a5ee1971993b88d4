// Adding items to the player record's inventory.
#include <limits>
#include <set>

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"

bool PlayerInfo::AddInvenItem(const InvenItem& item) {
    return invenItems.try_emplace(item.invenIdx, item).second;
}

PlayerInfo::NewItemRefusal PlayerInfo::CheckNewItem(const InvenItem& item, const DataManager* data) const {
    if (invenItems.count(item.invenIdx) != 0) return NewItemRefusal::KeyTaken;
    if (!data || data->itemInfo.count(item.itemIdx) == 0) return NewItemRefusal::UnknownDesign;
    return NewItemRefusal::None;
}

PlayerInfo::NewItemRefusal PlayerInfo::AddNewItem(InvenItem item, const DataManager* data) {
    return AddNewItems({item}, data);
}

PlayerInfo::NewItemRefusal PlayerInfo::AddNewItems(std::vector<InvenItem> items, const DataManager* data) {
    std::set<int32_t> seen;
    for (InvenItem& item : items) {
        const NewItemRefusal refusal = CheckNewItem(item, data);
        if (refusal != NewItemRefusal::None) return refusal;
        if (!seen.insert(item.invenIdx).second) return NewItemRefusal::KeyTaken;
        item.itemType = data->itemInfo.at(item.itemIdx).itemType;
    }
    for (const InvenItem& item : items) invenItems.emplace(item.invenIdx, item);
    return NewItemRefusal::None;
}

bool PlayerInfo::AddFoundItems(int32_t firstIndex, const std::vector<int32_t>& itemIdxs) {
    if (itemIdxs.empty()) return true;
    const DataManager* data = DataManager::instance;
    // Every item is checked before the first one is added, so a reply that does not fit changes nothing.
    std::vector<InvenItem> items;
    items.reserve(itemIdxs.size());
    for (size_t i = 0; i < itemIdxs.size(); ++i) {
        const int64_t key = static_cast<int64_t>(firstIndex) + static_cast<int64_t>(i);
        if (key > std::numeric_limits<int32_t>::max()) return false;
        InvenItem item;
        item.invenIdx = static_cast<int32_t>(key);
        item.itemIdx = itemIdxs[i];
        // The run dropped it from its own tables and the backend accepted it; its type is read where the
        // item table has it.
        if (data) {
            const auto design = data->itemInfo.find(item.itemIdx);
            if (design != data->itemInfo.end()) item.itemType = design->second.itemType;
        }
        item.itemGrade = 0;
        item.randomOption = {0, 0, 0};
        item.itemLv = 1;
        item.isNew = true;
        if (invenItems.count(item.invenIdx) != 0) return false;
        items.push_back(item);
    }
    for (const InvenItem& item : items) AddInvenItem(item);
    return true;
}
