// The bag list of the equipment page: membership, both orders and paging.
#include <vector>

#include "tests/game/items/inventory_fixture.h"
#include "tests/support/record_items.h"

namespace items_test {
namespace {

TEST_F(InventoryTest, BothOrdersPutBookmarksFirstAndKeepTheOrderOfAddingForTies) {
    const int32_t marked = AddItem(5, 0, 1, true);  // bookmarked grade 0
    const int32_t epic = AddItem(4, 6, 1);          // grade 6, item number 4
    const int32_t low = AddItem(3, 0, 5);           // item number 3, grade 0
    const int32_t high = AddItem(3, 0, 9);
    const int32_t lowAgain = AddItem(3, 0, 5);  // equal to `low` in every key, added later
    const int32_t worn = AddItem(1, 3, 1);
    Wear(0, worn);
    Open();

    struct Case {
        int32_t order;
        std::vector<int32_t> want;
    };
    const Case cases[] = {{0, {marked, epic, high, low, lowAgain}}, {1, {marked, high, low, lowAgain, epic}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        if (page->invenSortingType != c.order) page->TouchSortButton();
        EXPECT_EQ(page->SortedInvenItems(), c.want);
        // The cells show the same order, and the worn item is in none of them.
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(page->invenSlots[i]->invenIdx, c.want[i]);
        EXPECT_EQ(ShownCells(), 5);
        EXPECT_EQ(CellOf(worn), -1);
    }
}

TEST_F(InventoryTest, PagesCountEveryHeldItemSoTheLastPageCanBeEmpty) {
    for (int32_t i = 0; i < 94; ++i) AddItem(1 + i % 16, i % 7, 1);
    // Six worn items still count towards the pages: 100 held.
    for (int32_t s = 0; s < 6; ++s) Wear(s, AddItem(s == 0 ? 3 : 7 + 2 * (s - 1), 0, 1));
    Open();

    EXPECT_EQ(ShownCells(), 94);
    EXPECT_FALSE(page->leftButton->activeSelf());
    EXPECT_TRUE(page->rightButton->activeSelf());
    page->PageUP();
    EXPECT_EQ(page->invenPageIdx, 1);
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_TRUE(page->leftButton->activeSelf());
    EXPECT_FALSE(page->rightButton->activeSelf());
    page->PageUP();  // clamped to the last page
    EXPECT_EQ(page->invenPageIdx, 1);
    // The order changes, the page stays.
    page->TouchSortButton();
    EXPECT_EQ(page->invenPageIdx, 1);
    page->PageDown();
    EXPECT_EQ(page->invenPageIdx, 0);
    EXPECT_EQ(ShownCells(), 94);
    EXPECT_FALSE(page->leftButton->activeSelf());
    EXPECT_TRUE(page->rightButton->activeSelf());
}

TEST_F(InventoryTest, FewerThanAHundredItemsShowNoArrow) {
    for (int32_t i = 0; i < 99; ++i) AddItem(1 + i % 16, 0, 1);
    Open();
    EXPECT_EQ(ShownCells(), 99);
    EXPECT_FALSE(page->leftButton->activeSelf());
    EXPECT_FALSE(page->rightButton->activeSelf());
    // One more item makes a second, empty page.
    AddItem(1, 0, 1);
    page->InitInvenPage();
    EXPECT_EQ(ShownCells(), 100);
    EXPECT_TRUE(page->rightButton->activeSelf());
    page->PageUP();
    EXPECT_EQ(ShownCells(), 0);
}

TEST_F(InventoryTest, CreationTakesItemTypesFromTheItemTable) {
    const int32_t ring = AddItem(9, 4, 1);
    record_items::Edit(*player, ring,
                       [&](InvenItem& edited) { edited.itemType = 1; });  // disagrees with the table
    Open();
    EXPECT_EQ(player->Record().invenItems.at(ring).itemType, 5);
}

TEST_F(InventoryTest, BookmarkMovesTheItemToTheTopWhenThePopupCloses) {
    const int32_t first = AddItem(1, 6, 1);
    const int32_t second = AddItem(2, 0, 1);
    Open();
    TouchBag(second);
    Reply("/User/Item_Bookmark", "OK");
    page->Item_Bookmark();
    Answer();
    EXPECT_TRUE(player->Record().invenItems.at(second).isBookmark);
    EXPECT_EQ(page->item_detail_bookmark->sprite, page->bookmark_on);
    EXPECT_EQ(page->invenSlots[0]->invenIdx, first);  // the list waits for the popup to close
    page->ExitItemInfo();
    EXPECT_EQ(page->invenSlots[0]->invenIdx, second);
    EXPECT_EQ(page->selectedItemInvenIdx, -1);

    // A refused toggle changes nothing and shows the server error.
    TouchBag(second);
    Reply("/User/Item_Bookmark", "ERROR");
    page->Item_Bookmark();
    Answer();
    EXPECT_TRUE(player->Record().invenItems.at(second).isBookmark);
    EXPECT_EQ(ShownNotice(), Notice("Lobby_ServerError_Detail"));
}

}  // namespace
}  // namespace items_test
