#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "game/account/record/inven_item.h"
#include "game/account/record/player_info.h"

// Set-ups of the player record's bag for tests. The record changes its items only through its steps; a test
// that needs a state those steps reach only through the screens and the backend (an item of a given grade,
// options the tables do not hold, a type that disagrees with the table) files the whole bag again, the way
// a login or a reload delivers it.
namespace record_items {

// Files `item` under its own user item index, replacing an item held there.
inline void Put(PlayerInfo& record, const InvenItem& item) {
    std::map<int32_t, InvenItem> bag = record.Record().invenItems;
    bag[item.invenIdx] = item;
    EXPECT_TRUE(record.ReplaceInvenItems(std::move(bag)));
}

// Changes the held item `key` through `edit` (its user item index stays).
inline void Edit(PlayerInfo& record, int32_t key, const std::function<void(InvenItem&)>& edit) {
    std::map<int32_t, InvenItem> bag = record.Record().invenItems;
    const auto found = bag.find(key);
    if (found == bag.end()) {
        ADD_FAILURE() << "the bag holds no item " << key;
        return;
    }
    edit(found->second);
    found->second.invenIdx = key;
    EXPECT_TRUE(record.ReplaceInvenItems(std::move(bag)));
}

// Empties the bag.
inline void Clear(PlayerInfo& record) {
    record.ReplaceInvenItems({});
}

}  // namespace record_items
