// The player record's inventory steps: adding, replacing, removing and changing owned items. Each step
// checks everything before it changes anything, so a refused step leaves the bag as it was.
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"

// An item already held under this key is kept as it is, and the answer is false.
bool PlayerInfo::AddInvenItem(const InvenItem& item) {
    return record_.invenItems.try_emplace(item.invenIdx, item).second;
}

// Compares with the bag only; two new items that share a key both pass here and are told apart in
// AddNewItems. Absent design data answers UnknownDesign.
PlayerInfo::NewItemRefusal PlayerInfo::CheckNewItem(const InvenItem& item, const DataManager* data) const {
    if (record_.invenItems.count(item.invenIdx) != 0) return NewItemRefusal::KeyTaken;
    if (!data || data->itemInfo.count(item.itemIdx) == 0) return NewItemRefusal::UnknownDesign;
    return NewItemRefusal::None;
}

PlayerInfo::NewItemRefusal PlayerInfo::AddNewItem(InvenItem item, const DataManager* data) {
    return AddNewItems({item}, data);
}

// The list is taken by value because the item types are filled in on the copies. The bag is
// touched only after the whole list has passed.
PlayerInfo::NewItemRefusal PlayerInfo::AddNewItems(std::vector<InvenItem> items, const DataManager* data) {
    std::set<int32_t> seen;
    for (InvenItem& item : items) {
        const NewItemRefusal refusal = CheckNewItem(item, data);
        if (refusal != NewItemRefusal::None) return refusal;
        // Without this test the second of two items with the same key would be dropped silently by
        // the emplace below.
        if (!seen.insert(item.invenIdx).second) return NewItemRefusal::KeyTaken;
        // The lookup cannot throw, since CheckNewItem has just found this row.
        item.itemType = data->itemInfo.at(item.itemIdx).itemType;
    }
    for (const InvenItem& item : items) record_.invenItems.emplace(item.invenIdx, item);
    return NewItemRefusal::None;
}

// Keys run on from firstIndex: 500 with three items gives 500, 501 and 502, so the batch cannot
// clash with itself. Unlike AddNewItems, an item without a design row is still taken.
bool PlayerInfo::AddFoundItems(int32_t firstIndex, const std::vector<int32_t>& itemIdxs) {
    if (itemIdxs.empty()) return true;
    const DataManager* data = DataManager::instance;
    // Every item is checked before the first one is added, so a reply that does not fit changes nothing.
    std::vector<InvenItem> items;
    items.reserve(itemIdxs.size());
    for (size_t i = 0; i < itemIdxs.size(); ++i) {
        // Counted in 64 bits so that running past the last key is seen: from 2147483647 a second
        // item would need 2147483648, and the whole batch is refused.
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
        // With taken keys refused here, the result of AddInvenItem below needs no check.
        if (record_.invenItems.count(item.invenIdx) != 0) return false;
        items.push_back(item);
    }
    for (const InvenItem& item : items) AddInvenItem(item);
    return true;
}

// Each map key must equal the item's own invenIdx, because lookups go by the key while the item
// carries the index. One mismatch keeps the old bag; otherwise nothing of it remains.
bool PlayerInfo::ReplaceInvenItems(std::map<int32_t, InvenItem> items) {
    for (const auto& [key, item] : items) {
        if (key != item.invenIdx) return false;
    }
    record_.invenItems = std::move(items);
    return true;
}

// Items whose design row is absent keep the type they already have.
void PlayerInfo::TypeInvenItems(const DataManager& data) {
    for (auto& [key, item] : record_.invenItems) {
        const auto design = data.itemInfo.find(item.itemIdx);
        if (design != data.itemInfo.end()) item.itemType = design->second.itemType;
    }
}

// The pointer stays good while other items come and go, as map nodes do not move, but not after
// this item is erased or the bag is replaced.
InvenItem* PlayerInfo::MutableItem(int32_t user_item_index) {
    const auto found = record_.invenItems.find(user_item_index);
    return found == record_.invenItems.end() ? nullptr : &found->second;
}

PlayerInfo::ItemRefusal PlayerInfo::RemoveInvenItems(const std::vector<int32_t>& keys) {
    std::set<int32_t> seen;
    for (const int32_t key : keys) {
        const InvenItem* item = Item(key);
        // A key listed twice is refused as unknown, since the first mention would already have
        // removed the item.
        if (!item || !seen.insert(key).second) return ItemRefusal::UnknownKey;
        // Wearing is recorded in two places, the item's own flag and the hero lookup; either one
        // blocks the removal.
        if (item->isEquipped || Get_Equipped_Hero(key) >= 0) return ItemRefusal::Equipped;
    }
    for (const int32_t key : keys) record_.invenItems.erase(key);
    return ItemRefusal::None;
}

// True only when the mark really changed, so a second call for the same item answers false.
bool PlayerInfo::MarkItemSeen(int32_t key) {
    InvenItem* item = MutableItem(key);
    if (!item || !item->isNew) return false;
    item->isNew = false;
    return true;
}

// Sets only the item's flag; the equipped list and the stat slots are not touched here.
bool PlayerInfo::SetItemEquipped(int32_t key, bool equipped) {
    InvenItem* item = MutableItem(key);
    if (!item) return false;
    item->isEquipped = equipped;
    return true;
}

bool PlayerInfo::SetItemBookmark(int32_t key, bool bookmark) {
    InvenItem* item = MutableItem(key);
    if (!item) return false;
    item->isBookmark = bookmark;
    return true;
}

PlayerInfo::ItemRefusal PlayerInfo::LevelUpItem(int32_t key, int32_t fromLevel, int32_t toLevel) {
    InvenItem* item = MutableItem(key);
    if (!item) return ItemRefusal::UnknownKey;
    // The caller names the level it started from. An item now at 12 refuses a step from 10 to 11,
    // so a late answer cannot pull it back. Equal levels pass and change nothing.
    if (item->itemLv != fromLevel || toLevel < fromLevel) return ItemRefusal::StaleLevel;
    item->itemLv = toLevel;
    return ItemRefusal::None;
}

namespace {

bool KnownOption(int32_t option) {
    // Option 0 empties a place and needs no design data.
    if (option == 0) return true;
    const DataManager* data = DataManager::instance;
    return data && option > 0 && data->itemRandomOptionInfo.count(option) != 0;
}

}  // namespace

// Writes the item's option place only. The stat slots are moved separately by ChangeItemOption.
PlayerInfo::ItemRefusal PlayerInfo::ChangeItemRandomOption(int32_t key, int32_t slot, int32_t option) {
    InvenItem* item = MutableItem(key);
    if (!item) return ItemRefusal::UnknownKey;
    if (slot < 0 || slot >= static_cast<int32_t>(item->randomOption.size())) return ItemRefusal::BadSlot;
    if (!KnownOption(option)) return ItemRefusal::UnknownOption;
    item->randomOption[static_cast<size_t>(slot)] = option;
    return ItemRefusal::None;
}

PlayerInfo::ItemRefusal PlayerInfo::RaiseItemGrade(int32_t key, int32_t newOption) {
    InvenItem* item = MutableItem(key);
    if (!item) return ItemRefusal::UnknownKey;
    if (item->itemGrade >= InvenItem::kTopGrade) return ItemRefusal::TopGrade;
    const int32_t grade = item->itemGrade + 1;
    // Grades 1, 2 and 6 each open one more random option.
    const int32_t opened = grade == 1 ? 0 : grade == 2 ? 1 : grade == 6 ? 2 : -1;
    // KnownOption lets 0 pass, so it is ruled out here: a newly opened place must be filled. Going
    // from grade 5 to 6 writes place 2, while going from 3 to 4 opens nothing and ignores
    // newOption.
    if (opened >= 0 && (newOption == 0 || !KnownOption(newOption))) return ItemRefusal::UnknownOption;
    item->itemGrade = grade;
    if (opened >= 0) item->randomOption[static_cast<size_t>(opened)] = newOption;
    return ItemRefusal::None;
}
