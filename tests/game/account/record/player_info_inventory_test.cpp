#include <gtest/gtest.h>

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

}  // namespace
