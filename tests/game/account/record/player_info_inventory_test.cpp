#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "tests/game/account/record/record_fixture.h"

namespace {

using record_test::RecordTest;

class InventoryAddTest : public RecordTest {
protected:
    InventoryAddTest() {
        owned.invenIdx = 501;
        owned.itemIdx = 4;
        owned.itemType = 4;
        owned.itemGrade = 5;
        owned.itemLv = 30;
        owned.randomOption = {3, 9, 1};
        owned.isEquipped = true;
        record->invenItems[owned.invenIdx] = owned;
    }

    static void ExpectSame(const InvenItem& a, const InvenItem& b) {
        EXPECT_EQ(a.itemIdx, b.itemIdx);
        EXPECT_EQ(a.itemGrade, b.itemGrade);
        EXPECT_EQ(a.itemLv, b.itemLv);
        EXPECT_EQ(a.randomOption, b.randomOption);
        EXPECT_EQ(a.isEquipped, b.isEquipped);
    }

    InvenItem owned;
};

TEST_F(InventoryAddTest, AnItemUnderAnOwnedIndexIsRefusedAndTheOwnedOneKept) {
    InvenItem found;
    found.invenIdx = 501;
    found.itemIdx = 1;
    found.itemLv = 1;
    EXPECT_FALSE(record->AddInvenItem(found));
    ExpectSame(record->invenItems.at(501), owned);
    found.invenIdx = 502;
    EXPECT_TRUE(record->AddInvenItem(found));
    EXPECT_EQ(record->invenItems.at(502).itemIdx, 1);
}

TEST_F(InventoryAddTest, FoundItemsGoUnderConsecutiveIndexesOrNotAtAll) {
    struct Case {
        const char* name;
        int32_t first;
        std::vector<int32_t> items;
        bool added;
    };
    const Case cases[] = {
        {"free indexes", 600, {1, 3}, true},
        {"the first index owned", 501, {1}, false},
        {"a later index owned", 499, {1, 3, 5}, false},
        {"past the largest index", std::numeric_limits<int32_t>::max(), {1, 3}, false},
        {"nothing found", 501, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<int32_t, InvenItem> before = record->invenItems;
        EXPECT_EQ(record->AddFoundItems(c.first, c.items), c.added);
        ExpectSame(record->invenItems.at(501), owned);
        if (!c.added) {
            EXPECT_EQ(record->invenItems.size(), before.size()) << "none of them is added";
            continue;
        }
        EXPECT_EQ(record->invenItems.size(), before.size() + c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i) {
            const InvenItem& item = record->invenItems.at(c.first + static_cast<int32_t>(i));
            EXPECT_EQ(item.itemIdx, c.items[i]);
            EXPECT_EQ(item.itemType, store->itemInfo.at(c.items[i]).itemType);
            EXPECT_EQ(item.itemLv, 1);
            EXPECT_EQ(item.itemGrade, 0);
            EXPECT_TRUE(item.isNew);
        }
        for (size_t i = 0; i < c.items.size(); ++i)
            record->invenItems.erase(c.first + static_cast<int32_t>(i));
    }
}

TEST_F(InventoryAddTest, ANewItemIsCheckedBeforeItIsAdded) {
    using Refusal = PlayerInfo::NewItemRefusal;
    const int32_t unknown = 987654;
    ASSERT_EQ(store->itemInfo.count(unknown), 0u);
    struct Case {
        const char* name;
        int32_t key;
        int32_t itemIdx;
        bool withTables;
        Refusal result;
    };
    const Case cases[] = {
        {"a free index and a known item", 700, 3, true, Refusal::None},
        {"an owned index", 501, 3, true, Refusal::KeyTaken},
        {"an unknown design number", 701, unknown, true, Refusal::UnknownDesign},
        {"an owned index and an unknown item", 501, unknown, true, Refusal::KeyTaken},
        {"no design tables to check against", 702, 3, false, Refusal::UnknownDesign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<int32_t, InvenItem> before = record->invenItems;
        InvenItem item;
        item.invenIdx = c.key;
        item.itemIdx = c.itemIdx;
        item.itemType = 99;  // the table's type wins
        item.itemGrade = 2;
        item.itemLv = 1;
        item.randomOption = {5, 6, 0};
        item.isNew = true;
        const DataManager* data = c.withTables ? store : nullptr;
        EXPECT_EQ(record->CheckNewItem(item, data), c.result);
        EXPECT_EQ(record->invenItems.size(), before.size()) << "the check changes nothing";
        EXPECT_EQ(record->AddNewItem(item, data), c.result);
        ExpectSame(record->invenItems.at(501), owned);
        if (c.result != Refusal::None) {
            EXPECT_EQ(record->invenItems.size(), before.size());
            continue;
        }
        const InvenItem& added = record->invenItems.at(c.key);
        EXPECT_EQ(added.invenIdx, c.key);
        EXPECT_EQ(added.itemIdx, c.itemIdx);
        EXPECT_EQ(added.itemType, store->itemInfo.at(c.itemIdx).itemType);
        EXPECT_EQ(added.itemGrade, 2);
        EXPECT_EQ(added.randomOption, (std::array<int32_t, 3>{5, 6, 0}));
        EXPECT_TRUE(added.isNew);
        EXPECT_EQ(record->AddNewItem(item, data), Refusal::KeyTaken) << "a second add is refused";
        record->invenItems.erase(c.key);
    }
}

TEST_F(InventoryAddTest, SeveralNewItemsAreAddedAllOrNone) {
    using Refusal = PlayerInfo::NewItemRefusal;
    auto make = [](int32_t key, int32_t itemIdx) {
        InvenItem item;
        item.invenIdx = key;
        item.itemIdx = itemIdx;
        item.itemLv = 1;
        return item;
    };
    struct Case {
        const char* name;
        std::vector<InvenItem> items;
        Refusal result;
    };
    const Case cases[] = {
        {"all fit", {make(800, 1), make(801, 3), make(802, 5)}, Refusal::None},
        {"the last one under an owned index", {make(800, 1), make(801, 3), make(501, 5)}, Refusal::KeyTaken},
        {"two under one index", {make(800, 1), make(800, 3)}, Refusal::KeyTaken},
        {"an unknown item in the middle",
         {make(800, 1), make(801, 987654), make(802, 5)},
         Refusal::UnknownDesign},
        {"none", {}, Refusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<int32_t, InvenItem> before = record->invenItems;
        EXPECT_EQ(record->AddNewItems(c.items, store), c.result);
        ExpectSame(record->invenItems.at(501), owned);
        if (c.result != Refusal::None) {
            EXPECT_EQ(record->invenItems.size(), before.size()) << "none of them is added";
            continue;
        }
        EXPECT_EQ(record->invenItems.size(), before.size() + c.items.size());
        for (const InvenItem& item : c.items) {
            EXPECT_EQ(record->invenItems.at(item.invenIdx).itemType,
                      store->itemInfo.at(item.itemIdx).itemType);
            record->invenItems.erase(item.invenIdx);
        }
    }
}

}  // namespace
