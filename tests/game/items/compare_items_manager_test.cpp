// The comparison popup: which worn item the shown one is compared with, and how each side shows its
// picture and first two options by grade.
#include <string>

#include "game/foundation/services/atlas_manager.h"
#include "game/items/compare_items_manager.h"
#include "tests/game/items/smithy_fixture.h"
#include "tests/support/record_items.h"

namespace items_test {
namespace {

// Drives the popup by two routes: the page's Compare_Items, which finds the worn partner itself,
// and Open_Item_Compare, which is handed both inventory indices. The outcome is read from the
// popup's fields and widgets. The last test leaves the popup closed and calls the option formatter
// alone, editing the design data between calls.
constexpr int32_t kSword = 1;  // type 1
constexpr int32_t kBow = 3;    // type 2
constexpr int32_t kRing = 11;  // type 6
constexpr int32_t kArmor = 7;  // type 4

class CompareTest : public SmithyTest {
protected:
    CompareTest() { compare = content::scenes::BuildCompareItems(canvas->transform()); }
    bool Opened() const { return compare->compare_panel->gameObject()->activeSelf(); }

    Compare_Items_Manager* compare = nullptr;
};

TEST_F(CompareTest, ShownItemMeetsTheWornItemOfItsSlot) {
    const int32_t sword = AddItem(kSword, 2, 3);
    const int32_t bow = AddItem(kBow, 0, 1);
    const int32_t ring = AddItem(kRing, 1, 1);
    Wear(0, sword);
    player->SetItemEquipped(sword, true);
    Open();
    page->SetSelectedItemInvenIdx(ring);
    page->Compare_Items();
    EXPECT_FALSE(Opened());  // no ring is worn
    // The bow is type 2 and the worn sword type 1, so the pairing goes by slot and not by equal
    // type.
    page->SetSelectedItemInvenIdx(bow);
    page->Compare_Items();
    EXPECT_TRUE(Opened());
    EXPECT_EQ(compare->equipped_item_index, kSword);
    EXPECT_EQ(compare->selected_item_index, kBow);
    EXPECT_EQ(compare->equipped_level->text, "Lv 3");
}

TEST_F(CompareTest, SidesShowTheOptionsOfTheirGrade) {
    struct Case {
        int32_t grade;
        int32_t atlas;
        bool firstShown, secondShown;
    };
    // Grade 0 unlocks no option, grade 1 the first, grade 3 both; the picture comes from atlas 2
    // in the rows up to grade 3 and from atlas 10 at grade 6.
    const Case cases[] = {{0, 2, false, false}, {1, 2, true, false}, {3, 2, true, true}, {6, 10, true, true}};
    const int32_t worn = AddItem(kArmor, 0, 1);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        const int32_t shown = AddItem(kArmor, c.grade, 1);
        // Three options are set whatever the grade, so a locked row is due to the grade and not to
        // a missing option.
        record_items::Edit(*player, shown, [&](InvenItem& edited) { edited.randomOption = {1, 4, 6}; });
        compare->Open_Item_Compare(worn, shown);
        EXPECT_EQ(compare->selected_image->sprite, AtlasManager::Find(c.atlas, kArmor));
        EXPECT_EQ(compare->selected_option_text_1->text.empty(), !c.firstShown);
        EXPECT_EQ(compare->selected_option_text_2->text.empty(), !c.secondShown);
        EXPECT_EQ(compare->selected_option_image_2->sprite == compare->lock_image, !c.secondShown);
        // The worn grade-0 side shows two locked rows.
        EXPECT_EQ(compare->equipped_option_image_1->sprite, compare->lock_image);
        EXPECT_EQ(compare->equipped_option_image_2->sprite, compare->lock_image);
    }
}

// The first argument picks the colour and the second the option row. In these cases a positive
// value is followed by a percent sign, zero leaves the name alone, and -3 prints as a plain 3.
TEST_F(CompareTest, OptionTextByValue) {
    const ItemRandomOptionInfo& percent = data->itemRandomOptionInfo.at(1);
    EXPECT_EQ(compare->Get_Option_Text(2, 1), "<color=#5DC35B>" + percent.itemOptionName + " " +
                                                  std::to_string(percent.itemOptionValue) + "%</color>");
    data->itemRandomOptionInfo[1].itemOptionValue = 0;
    EXPECT_EQ(compare->Get_Option_Text(6, 1), "<color=#FFE610>" + percent.itemOptionName + "</color>");
    data->itemRandomOptionInfo[1].itemOptionValue = -3;
    EXPECT_EQ(compare->Get_Option_Text(1, 1), "<color=#C1C1C1>" + percent.itemOptionName + " 3</color>");
}

}  // namespace
}  // namespace items_test
