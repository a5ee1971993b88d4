/*
 * Drives the steps that put items into a player's bag, change them there and take them out, and
 * checks that a refused step leaves the bag as it was. The bag is a map keyed by user item index,
 * read through the const Record() view. The base fixture plants one worn item under 501, which
 * serves both as the index that adds collide with and as the witness that nothing overwrites it. A
 * second fixture adds four more items and runs a table of steps, restoring the same starting bag
 * before each row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "tests/game/account/record/record_fixture.h"

namespace {

using record_test::RecordTest;

// Keeps a copy of the planted item in `owned`, so tests can compare the stored entry with what was
// put in. Its grade 5, level 30 and worn mark differ from the grade 0 and level 1 of a found item,
// so an overwrite shows.
class InventoryAddTest : public RecordTest {
protected:
    // The result of the add is not looked at here; if it failed, the first at(501) in a test would
    // throw for the missing key.
    InventoryAddTest() {
        owned.invenIdx = 501;
        owned.itemIdx = 4;
        owned.itemType = 4;
        owned.itemGrade = 5;
        owned.itemLv = 30;
        owned.randomOption = {3, 9, 1};
        owned.isEquipped = true;
        record->AddInvenItem(owned);
    }

    // Compares what an overwrite by another item would alter. Index, type, new mark and bookmark
    // are left out here; ExpectSameBag adds them where whole bags are compared.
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
    ExpectSame(record->Record().invenItems.at(501), owned);
    // Only the index differs from the refused attempt, so the taken index alone explains the
    // refusal.
    found.invenIdx = 502;
    EXPECT_TRUE(record->AddInvenItem(found));
    EXPECT_EQ(record->Record().invenItems.at(502).itemIdx, 1);
}

// AddFoundItems files items[i] under first + i and decides for the whole list before anything is
// stored.
TEST_F(InventoryAddTest, FoundItemsGoUnderConsecutiveIndexesOrNotAtAll) {
    struct Case {
        const char* name;
        int32_t first;
        std::vector<int32_t> items;
        bool added;
    };
    // Starting at 499, three items need 499, 500 and 501, so the third one collides and the two
    // that would fit stay out as well. Starting at the largest int32_t, the first item has an
    // index but the second has none. An empty list claims no index, so it succeeds even when it
    // starts at the owned 501.
    const Case cases[] = {
        {"free indexes", 600, {1, 3}, true},
        {"the first index owned", 501, {1}, false},
        {"a later index owned", 499, {1, 3, 5}, false},
        {"past the largest index", std::numeric_limits<int32_t>::max(), {1, 3}, false},
        {"nothing found", 501, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, not a reference: Record() hands out the live record, so a reference would follow
        // the change and the sizes would always agree.
        const std::map<int32_t, InvenItem> before = record->Record().invenItems;
        EXPECT_EQ(record->AddFoundItems(c.first, c.items), c.added);
        ExpectSame(record->Record().invenItems.at(501), owned);
        if (!c.added) {
            EXPECT_EQ(record->Record().invenItems.size(), before.size()) << "none of them is added";
            continue;
        }
        // The size together with the lookup of each expected key rules out an extra item filed
        // somewhere else.
        EXPECT_EQ(record->Record().invenItems.size(), before.size() + c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i) {
            // A found item is only a design number in the list: its type comes from the design
            // table, and it starts at level 1, grade 0 and marked new.
            const InvenItem& item = record->Record().invenItems.at(c.first + static_cast<int32_t>(i));
            EXPECT_EQ(item.itemIdx, c.items[i]);
            EXPECT_EQ(item.itemType, store->itemInfo.at(c.items[i]).itemType);
            EXPECT_EQ(item.itemLv, 1);
            EXPECT_EQ(item.itemGrade, 0);
            EXPECT_TRUE(item.isNew);
        }
        // The rows share one record, so the added items are taken out again; otherwise they would
        // still occupy their indexes in later rows.
        for (size_t i = 0; i < c.items.size(); ++i)
            record->RemoveInvenItems({c.first + static_cast<int32_t>(i)});
    }
}

// CheckNewItem answers without storing, and AddNewItem must give the same answer for the same item
// and tables.
TEST_F(InventoryAddTest, ANewItemIsCheckedBeforeItIsAdded) {
    using Refusal = PlayerInfo::NewItemRefusal;
    const int32_t unknown = 987654;
    // Guards the rows below: if the tables did hold this number, the expected UnknownDesign
    // refusals would mean nothing.
    ASSERT_EQ(store->itemInfo.count(unknown), 0u);
    struct Case {
        const char* name;
        int32_t key;
        int32_t itemIdx;
        bool withTables;
        Refusal result;
    };
    // When both the index and the design number are bad, KeyTaken is reported, so the index is
    // judged first. Missing tables give UnknownDesign even for item 3, which the first row accepts
    // with tables.
    const Case cases[] = {
        {"a free index and a known item", 700, 3, true, Refusal::None},
        {"an owned index", 501, 3, true, Refusal::KeyTaken},
        {"an unknown design number", 701, unknown, true, Refusal::UnknownDesign},
        {"an owned index and an unknown item", 501, unknown, true, Refusal::KeyTaken},
        {"no design tables to check against", 702, 3, false, Refusal::UnknownDesign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<int32_t, InvenItem> before = record->Record().invenItems;
        InvenItem item;
        item.invenIdx = c.key;
        item.itemIdx = c.itemIdx;
        item.itemType = 99;  // the table's type wins
        item.itemGrade = 2;
        item.itemLv = 1;
        item.randomOption = {5, 6, 0};
        item.isNew = true;
        const DataManager* data = c.withTables ? store : nullptr;
        // Checked before the add on purpose: after a successful add the item's own index is taken
        // and the check would answer differently.
        EXPECT_EQ(record->CheckNewItem(item, data), c.result);
        EXPECT_EQ(record->Record().invenItems.size(), before.size()) << "the check changes nothing";
        EXPECT_EQ(record->AddNewItem(item, data), c.result);
        ExpectSame(record->Record().invenItems.at(501), owned);
        if (c.result != Refusal::None) {
            EXPECT_EQ(record->Record().invenItems.size(), before.size());
            continue;
        }
        const InvenItem& added = record->Record().invenItems.at(c.key);
        EXPECT_EQ(added.invenIdx, c.key);
        EXPECT_EQ(added.itemIdx, c.itemIdx);
        // The item went in with type 99, so a match shows that the add replaced it with the
        // table's type. Grade, options and new mark are kept as the caller gave them.
        EXPECT_EQ(added.itemType, store->itemInfo.at(c.itemIdx).itemType);
        EXPECT_EQ(added.itemGrade, 2);
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between macro arguments.
        EXPECT_EQ(added.randomOption, (std::array<int32_t, 3>{5, 6, 0}));
        EXPECT_TRUE(added.isNew);
        EXPECT_EQ(record->AddNewItem(item, data), Refusal::KeyTaken) << "a second add is refused";
        record->RemoveInvenItems({c.key});
    }
}

// AddNewItems must judge the whole list before storing anything, whether the bad item stands in
// the middle or at the end.
TEST_F(InventoryAddTest, SeveralNewItemsAreAddedAllOrNone) {
    using Refusal = PlayerInfo::NewItemRefusal;
    // Leaves the type unset, because the add fills it in from the design table.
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
    // In "two under one index" 800 is free in the bag, so the clash exists only inside the list;
    // comparing each item with the bag alone would not find it. The later rows count on 800 to 802
    // being free again, which the removal at the end of a successful row ensures.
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
        const std::map<int32_t, InvenItem> before = record->Record().invenItems;
        EXPECT_EQ(record->AddNewItems(c.items, store), c.result);
        ExpectSame(record->Record().invenItems.at(501), owned);
        if (c.result != Refusal::None) {
            EXPECT_EQ(record->Record().invenItems.size(), before.size()) << "none of them is added";
            continue;
        }
        EXPECT_EQ(record->Record().invenItems.size(), before.size() + c.items.size());
        // Walks the case's own list rather than the bag, so removing entries from the bag does not
        // disturb the loop.
        for (const InvenItem& item : c.items) {
            EXPECT_EQ(record->Record().invenItems.at(item.invenIdx).itemType,
                      store->itemInfo.at(item.itemIdx).itemType);
            record->RemoveInvenItems({item.invenIdx});
        }
    }
}

// Every inventory step on one bag: a refused step leaves the whole bag as it was, a made one changes only
// what it names.
class InventoryStepTest : public InventoryAddTest {
protected:
    // The base constructor has already run, so 501 is in the bag and the four adds here must use
    // other indexes.
    InventoryStepTest() {
        // 501 (from the base) is armor marked worn; 502 a new sword at level 5 worn by hero 2 without the
        // mark (the page has not drawn it yet); 503 and 504 plain items; 505 at the top grade.
        PlayerInfoTestAccess::Edit(*record).userHeroInfo.at(2).hero_weapon = 502;
        Add(502, 1, 0, 5, true);
        Add(503, 3, 0, 1, false);
        Add(504, 5, 2, 1, false);
        // Uses the named limit instead of a number, so the item stays at the top grade if the
        // limit moves.
        Add(505, 1, InvenItem::kTopGrade, 1, false);
    }

    // The ASSERT needs a function returning void, which a constructor is not, so the constructor
    // adds its items through this helper.
    void Add(int32_t key, int32_t itemIdx, int32_t grade, int32_t level, bool isNew) {
        InvenItem item;
        item.invenIdx = key;
        item.itemIdx = itemIdx;
        item.itemType = store->itemInfo.at(itemIdx).itemType;
        item.itemGrade = grade;
        item.itemLv = level;
        // From grade 1 upward the first option slot is filled: 504 at grade 2 gets {1, 0, 0},
        // while 503 at grade 0 gets {0, 0, 0} and still has the slot to open.
        item.randomOption = {grade >= 1 ? 1 : 0, 0, 0};
        item.isNew = isNew;
        ASSERT_TRUE(record->AddInvenItem(item));
    }

    // With equal sizes checked first, finding each key of `a` in `b` proves that the key sets are
    // the same, so one walk is enough.
    static void ExpectSameBag(const std::map<int32_t, InvenItem>& a, const std::map<int32_t, InvenItem>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (const auto& [key, item] : a) {
            SCOPED_TRACE(key);
            ASSERT_EQ(b.count(key), 1u);
            const InvenItem& other = b.at(key);
            EXPECT_EQ(item.invenIdx, other.invenIdx);
            EXPECT_EQ(item.itemType, other.itemType);
            ExpectSame(item, other);
            EXPECT_EQ(item.isNew, other.isNew);
            EXPECT_EQ(item.isBookmark, other.isBookmark);
        }
    }
};

// Each row pairs a step with the change it should make to a plain copy of the bag. To cover a new
// step, add one row that succeeds and one for each reason it can be refused.
TEST_F(InventoryStepTest, EachStepChecksFirstAndRefusesWhole) {
    using Bag = std::map<int32_t, InvenItem>;
    using Refusal = PlayerInfo::ItemRefusal;
    using NewRefusal = PlayerInfo::NewItemRefusal;
    const int32_t top = std::numeric_limits<int32_t>::max();
    auto item = [](int32_t key, int32_t itemIdx) {
        InvenItem made;
        made.invenIdx = key;
        made.itemIdx = itemIdx;
        made.itemLv = 1;
        return made;
    };
    struct Case {
        const char* name;
        std::function<bool(PlayerInfo&)> step;  // true when the step was made
        std::function<void(Bag&)> change;       // what it changes; none: it is refused
    };
    const DataManager* data = store;
    // LevelUpItem takes the level the caller believes the item has, then the new one: 5 matches
    // 502 and raises it to 9, while 4 does not match and is refused. ChangeItemRandomOption takes
    // the slot, then the option; slot 3 lies just past the three slots.
    const Case cases[] = {
        // adding
        {"a sound new item",
         [&](PlayerInfo& r) { return r.AddNewItem(item(600, 3), data) == NewRefusal::None; },
         [&](Bag& bag) {
             bag[600] = item(600, 3);
             // item() leaves the type unset while AddNewItem fills it from the table, so the
             // expected entry needs it written in.
             bag[600].itemType = 3;
         }},
        {"a new item under an occupied key",
         [&](PlayerInfo& r) { return r.AddNewItem(item(503, 1), data) == NewRefusal::None; }, nullptr},
        {"a new item of an unknown design number",
         [&](PlayerInfo& r) { return r.AddNewItem(item(600, 987654), data) == NewRefusal::None; }, nullptr},
        // The bag has no size limit of its own; it is full where the user item indexes end.
        {"found items past the last user item index",
         [&](PlayerInfo& r) {
             return r.AddFoundItems(top, {1, 3});
         },
         nullptr},
        // replacing
        {"a whole bag with an item filed under another index",
         [&](PlayerInfo& r) {
             // The key of each entry must equal the item's own invenIdx. 701 holds an item that
             // says 9, and the sound entry under 700 is not taken over either.
             return r.ReplaceInvenItems({{700, item(700, 1)}, {701, item(9, 1)}});
         },
         nullptr},
        {"a sound whole bag",
         [&](PlayerInfo& r) {
             return r.ReplaceInvenItems({{700, item(700, 1)}});
         },
         [&](Bag& bag) {
             // The new bag takes the place of the old one and is not merged into it: all five
             // starting items are gone. The type is expected as given, since this step does not
             // fill it from the tables.
             bag = {{700, item(700, 1)}};
         }},
        // removing
        {"removing a sound pair",
         [](PlayerInfo& r) {
             return r.RemoveInvenItems({503, 504}) == Refusal::None;
         },
         [](Bag& bag) {
             bag.erase(503);
             bag.erase(504);
         }},
        {"removing an unknown key",
         [](PlayerInfo& r) {
             // 503 could go on its own, but the unknown 999 holds it back: the whole list is
             // checked before the first removal.
             return r.RemoveInvenItems({503, 999}) == Refusal::None;
         },
         nullptr},
        {"removing a key twice",
         [](PlayerInfo& r) {
             return r.RemoveInvenItems({503, 503}) == Refusal::None;
         },
         nullptr},
        {"removing an item marked worn",
         [](PlayerInfo& r) {
             // 501 carries the worn mark itself. In the next row 502 has no mark and is refused
             // because hero 2's weapon slot names it, so a removal must look in both places.
             return r.RemoveInvenItems({503, 501}) == Refusal::None;
         },
         nullptr},
        {"removing an item in a hero's slot",
         [](PlayerInfo& r) { return r.RemoveInvenItems({502}) == Refusal::None; }, nullptr},
        // changing an owned item
        {"a level up", [](PlayerInfo& r) { return r.LevelUpItem(502, 5, 9) == Refusal::None; },
         [](Bag& bag) { bag[502].itemLv = 9; }},
        {"a level up answering an older request",
         [](PlayerInfo& r) { return r.LevelUpItem(502, 4, 5) == Refusal::None; }, nullptr},
        {"a level up of an unknown key",
         [](PlayerInfo& r) { return r.LevelUpItem(999, 1, 2) == Refusal::None; }, nullptr},
        {"an option change",
         [](PlayerInfo& r) { return r.ChangeItemRandomOption(504, 0, 11) == Refusal::None; },
         [](Bag& bag) { bag[504].randomOption[0] = 11; }},
        {"an option change to an unknown option",
         [](PlayerInfo& r) { return r.ChangeItemRandomOption(504, 0, 77) == Refusal::None; }, nullptr},
        {"an option change outside the slots",
         [](PlayerInfo& r) { return r.ChangeItemRandomOption(504, 3, 2) == Refusal::None; }, nullptr},
        {"an option change of an unknown key",
         [](PlayerInfo& r) { return r.ChangeItemRandomOption(999, 0, 2) == Refusal::None; }, nullptr},
        {"a fusion opening the first option",
         [](PlayerInfo& r) { return r.RaiseItemGrade(503, 2) == Refusal::None; },
         [](Bag& bag) {
             // Grade 0 to 1 opens the first slot, which takes the option passed in. In the next
             // row 504 goes from 2 to 3 with option 0, opens nothing and keeps the option it had.
             bag[503].itemGrade = 1;
             bag[503].randomOption[0] = 2;
         }},
        {"a fusion opening no option",
         [](PlayerInfo& r) { return r.RaiseItemGrade(504, 0) == Refusal::None; },
         [](Bag& bag) { bag[504].itemGrade = 3; }},
        {"a fusion with an unknown option",
         [](PlayerInfo& r) { return r.RaiseItemGrade(503, 77) == Refusal::None; }, nullptr},
        {"a fusion of an item at the top grade",
         [](PlayerInfo& r) { return r.RaiseItemGrade(505, 3) == Refusal::None; }, nullptr},
        {"a fusion of an unknown key",
         [](PlayerInfo& r) { return r.RaiseItemGrade(999, 3) == Refusal::None; }, nullptr},
        {"seeing a new item", [](PlayerInfo& r) { return r.MarkItemSeen(502); },
         [](Bag& bag) { bag[502].isNew = false; }},
        {"seeing an item already seen", [](PlayerInfo& r) { return r.MarkItemSeen(503); }, nullptr},
        {"a bookmark", [](PlayerInfo& r) { return r.SetItemBookmark(503, true); },
         [](Bag& bag) { bag[503].isBookmark = true; }},
        {"a bookmark of an unknown key", [](PlayerInfo& r) { return r.SetItemBookmark(999, true); }, nullptr},
        {"a worn mark", [](PlayerInfo& r) { return r.SetItemEquipped(502, true); },
         [](Bag& bag) { bag[502].isEquipped = true; }},
        {"a worn mark of an unknown key", [](PlayerInfo& r) { return r.SetItemEquipped(999, true); },
         nullptr},
    };
    const Bag start = record->Record().invenItems;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the rows independent of each other and of their order. It is an ASSERT because
        // later rows would prove nothing if they began from some other bag.
        ASSERT_TRUE(record->ReplaceInvenItems(start));
        Bag expected = start;
        // A std::function built from nullptr is empty and tests as false, so a row marked as
        // refused leaves `expected` equal to the start.
        if (c.change) c.change(expected);
        EXPECT_EQ(c.step(*record), c.change != nullptr);
        // Compares the whole bag after refused and successful steps alike, so a side effect on an
        // item the step does not name is caught too.
        ExpectSameBag(record->Record().invenItems, expected);
    }
}

}  // namespace
