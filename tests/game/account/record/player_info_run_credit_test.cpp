#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace {

using record_test::RecordTest;

class RunCreditTest : public RecordTest {
protected:
    RunCreditTest() {
        record->userGold = 1000;
        record->userExp = 50;
        record->FillScrolls(std::vector<int32_t>(13, 2));
        owned.invenIdx = 501;
        owned.itemIdx = 4;
        owned.itemGrade = 5;
        owned.itemLv = 30;
        record_items::Put(*record, owned);
    }
    InvenItem owned;
};

TEST_F(RunCreditTest, GoodsAreCreditedAndFoundItemsOnlyWhereTheyFit) {
    struct Case {
        const char* name;
        std::vector<int32_t> items;
        std::optional<int32_t> first;
        bool placed;
    };
    const Case cases[] = {
        {"no items", {}, std::nullopt, true},
        {"items under free indexes", {1, 3}, 600, true},
        {"items and no index named", {1, 3}, std::nullopt, false},
        {"an item under an owned index", {1, 3}, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record->userGold = 1000;
        record->userExp = 50;
        record->FillScrolls(std::vector<int32_t>(13, 2));
        record->ReplaceInvenItems({{owned.invenIdx, owned}});
        RunCredit credit;
        credit.gold = 300;
        credit.exp = 25;
        credit.scrolls = {1, 0, 0, 0, 0, 0, 0, 0, 7};
        credit.foundItems = c.items;
        credit.firstItemIndex = c.first;
        EXPECT_EQ(record->CreditRun(credit), c.placed);
        // Goods are credited whether or not the items fit.
        EXPECT_EQ(record->userGold, 1300);
        EXPECT_EQ(record->userExp, 75);
        EXPECT_EQ(record->userScrollInfo, (std::vector<int32_t>{3, 2, 2, 2, 2, 2, 2, 2, 9, 2, 2, 2, 2}));
        EXPECT_EQ(record->invenItems.at(501).itemIdx, 4) << "the owned item stays";
        EXPECT_EQ(record->invenItems.at(501).itemGrade, 5);
        const size_t added = c.placed ? c.items.size() : 0;
        ASSERT_EQ(record->invenItems.size(), 1 + added);
        for (size_t i = 0; i < added; ++i) {
            const InvenItem& item = record->invenItems.at(*c.first + static_cast<int32_t>(i));
            EXPECT_EQ(item.itemIdx, c.items[i]);
            EXPECT_TRUE(item.isNew);
        }
    }
}

TEST_F(RunCreditTest, CountersStayInTheIntRangeAndAShortScrollListIsCompleted) {
    record->userExp = std::numeric_limits<int32_t>::max() - 1;
    PlayerInfoTestAccess::Scrolls(*record) = {std::numeric_limits<int32_t>::max()};
    RunCredit credit;
    credit.exp = 10;
    credit.scrolls = {5, 0, 0, 0, 0, 0, 0, 0, 4};
    EXPECT_TRUE(record->CreditRun(credit));
    EXPECT_EQ(record->userExp, std::numeric_limits<int32_t>::max());
    ASSERT_EQ(record->userScrollInfo.size(), 13u);
    EXPECT_EQ(record->userScrollInfo[0], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(record->userScrollInfo[8], 4);
    EXPECT_EQ(record->userScrollInfo[12], 0);
}

}  // namespace
