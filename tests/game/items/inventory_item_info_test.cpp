// The item-info popup: level line, fixed and random option lines by grade, the price line and the
// new-item mark.
#include <string>

#include "tests/game/items/inventory_fixture.h"
#include "tests/support/record_items.h"

namespace items_test {
namespace {

// Touches items made for each case and reads what the info popup then shows. The constructor first
// puts three random options into the data tables and gives armour 7 two fixed options, so the
// expected lines rest on known values. Items added after Open need InitInvenPage before TouchBag
// can reach them, and each popup is closed with ExitItemInfo before the next touch. Line, Gem and
// Lock read the same row k from three parallel lists.
class ItemInfoTest : public InventoryTest {
protected:
    ItemInfoTest() {
        // The three values cover the three ways a line is written: 4 gives "Power 4%", -3 gives
        // "Fire 3" without sign or percent, and 0 leaves just the name "Ice".
        AddOption(901, 2, "Power", 4);
        AddOption(902, 5, "Fire", -3);
        AddOption(903, 1, "Ice", 0);
        ItemInfo& armor = data->itemInfo.at(7);
        // Both fixed options raise the same stat, so they can be joined into one line: 10 alone or
        // 10 + 15 = 25.
        armor.itemOptionStatusType = {5, 5};
        armor.itemOptionValues = {10, 15};
    }
    void AddOption(int32_t index, int32_t grade, const std::string& name, int32_t value) {
        ItemRandomOptionInfo option;
        option.itemOptionIdx = index;
        option.itemOptionGrade = grade;
        option.itemOptionName = name;
        option.itemOptionValue = value;
        data->itemRandomOptionInfo[index] = option;
    }
    std::string Line(int32_t k) const { return page->itemRandomOptionText[static_cast<size_t>(k)]->text; }
    bool Gem(int32_t k) const { return page->gemImages[static_cast<size_t>(k)]->gameObject()->activeSelf(); }
    bool Lock(int32_t k) const { return page->lockImgae[static_cast<size_t>(k)]->activeSelf(); }
};

TEST_F(ItemInfoTest, OptionLinesFollowTheGrade) {
    Open();
    // Read from the page, so the expected lines do not depend on the wording.
    const std::string lock = page->unlockGradeString;
    struct Case {
        int32_t grade;
        std::string lines[3];
        bool gems[3];
        bool locks[3];
        const char* levelLine;
    };
    // The colour belongs to the option and not to the item: Power keeps this one at item grades 1,
    // 4, 5 and 6.
    const std::string power = "<color=#5DC35B>Power 4%</color>";
    const std::string fire = "<color=#F560CB>Fire 3</color>";
    const std::string ice = "<color=#C1C1C1>Ice</color>";
    // A lock marks just the option that the next grade would open. Grade 0 locks row 0, grade 1
    // row 1 and grade 5 row 2, while grade 4 shows no lock because grade 5 adds no option.
    const Case cases[] = {
        {0,
         {"<color=#5DC35B>" + lock + "</color>", "", ""},
         {false, false, false},
         {true, false, false},
         "Lv : 3 / 20"},
        {1,
         {power, "<color=#4F8BD4>" + lock + "</color>", ""},
         {true, false, false},
         {false, true, false},
         "Lv : 3 / 25"},
        {4, {power, fire, ""}, {true, true, false}, {false, false, false}, "Lv : 3 / 50"},
        {5,
         {power, fire, "<color=#FFF100>" + lock + "</color>"},
         {true, true, false},
         {false, false, true},
         "Lv : 3 / 65"},
        {6, {power, fire, ice}, {true, true, true}, {false, false, false}, "Lv : 3 / 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        const int32_t item = AddItem(7, c.grade, 3);
        // All three options are set at every grade, so a row without its option is hidden by the
        // grade and not by missing data.
        record_items::Edit(*player, item, [&](InvenItem& edited) { edited.randomOption = {901, 902, 903}; });
        page->InitInvenPage();
        TouchBag(item);
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Line(k), c.lines[k]) << k;
            EXPECT_EQ(Gem(k), c.gems[k]) << k;
            EXPECT_EQ(Lock(k), c.locks[k]) << k;
        }
        EXPECT_EQ(page->itemInfoItemLevelText->text, c.levelLine);
        // Grade 0 has no open option, hence nothing to change.
        EXPECT_EQ(page->optionChangeButton->activeSelf(), c.grade > 0);
        page->ExitItemInfo();
        // Closing has to clear the rows, or the gems and locks of one item would show up under the
        // next.
        for (int32_t k = 0; k < 3; ++k) EXPECT_FALSE(Gem(k) || Lock(k));
    }
}

TEST_F(ItemInfoTest, FixedOptionLineSumsBothOptionsFromGradeFourAndPrefixesFollowTheType) {
    Open();
    // One grade below the limit, so only the first fixed option counts and the line reads +10%;
    // the grade 4 item below reads +25%.
    const int32_t low = AddItem(7, 3, 1);
    const int32_t high = AddItem(7, 4, 1);
    const int32_t necklace = AddItem(16, 0, 1);
    const int32_t earring = AddItem(14, 0, 1);
    page->InitInvenPage();
    const std::string slot5 = player->Record().statusInfo[5].statusName;
    TouchBag(low);
    EXPECT_EQ(page->itemFixOptionText[1]->text, slot5 + " +10%");
    page->ExitItemInfo();
    TouchBag(high);
    EXPECT_EQ(page->itemFixOptionText[1]->text, slot5 + " +25%");
    page->ExitItemInfo();
    TouchBag(necklace);
    // No fixed option: the description again; necklaces take the prefix stored under key 4.
    EXPECT_EQ(page->itemFixOptionText[1]->text, data->itemInfo.at(16).itemDetail);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with the prefix.
    EXPECT_EQ(page->itemFixOptionText[0]->text.rfind(
                  LocalizationService::Instance()->GetTextByKey("Item_Explain_Pre_4"), 0),
              0u);
    page->ExitItemInfo();
    TouchBag(earring);
    EXPECT_EQ(page->itemFixOptionText[0]->text.rfind(
                  LocalizationService::Instance()->GetTextByKey("Item_Explain_Pre_5"), 0),
              0u);
}

TEST_F(ItemInfoTest, PriceLineMarksAShortageAndShowsMaxAtTheCap) {
    Open();
    const int32_t item = AddItem(9, 6, 60);
    const int32_t capped = AddItem(9, 0, 20);
    page->InitInvenPage();
    // The price is looked up under the item's present level, 60, and not under the level it would
    // reach.
    const UpgradeItemInfo& row = data->upgradeItemInfo.at(60);
    const std::string name = data->scrollInfo.at(5).scrollName;
    const std::string count = " / " + std::to_string(row.requireIngredient);
    // One scroll short. The colour then covers both the held and the required number.
    player->SetScrollCount(5, row.requireIngredient - 1);
    TouchBag(item);
    EXPECT_EQ(page->ingredientText->text,
              name + ": <color=#F83537>" + std::to_string(row.requireIngredient - 1) + count + "</color>");
    EXPECT_EQ(page->levelUpGoldText->text, std::to_string(row.requireGold));
    page->ExitItemInfo();
    // Holding exactly the required number is enough, so the colour goes away.
    player->SetScrollCount(5, row.requireIngredient);
    TouchBag(item);
    EXPECT_EQ(page->ingredientText->text, name + ": " + std::to_string(row.requireIngredient) + count);
    page->ExitItemInfo();
    TouchBag(capped);
    EXPECT_EQ(page->ingredientText->text, "MAX");
    EXPECT_EQ(page->levelUpGoldText->text, "MAX");
    EXPECT_EQ(page->ingredientText->alignment, engine::TextAnchor::MiddleCenter);
}

TEST_F(ItemInfoTest, TouchingANewItemClearsItsMarkAndTheTabCountOnce) {
    const int32_t item = AddItem(9, 0, 1);
    record_items::Edit(*player, item, [&](InvenItem& edited) { edited.isNew = true; });
    // The tab's counter is set by hand to agree with the one new item in the bag.
    tabs->newItemCount = 1;
    Open();
    const int32_t cell = CellOf(item);
    EXPECT_TRUE(page->invenSlots[static_cast<size_t>(cell)]->newItemImage->activeSelf());
    TouchBag(item);
    EXPECT_FALSE(player->Record().invenItems.at(item).isNew);
    EXPECT_EQ(tabs->newItemCount, 0);
    EXPECT_FALSE(page->invenSlots[static_cast<size_t>(cell)]->newItemImage->activeSelf());
    EXPECT_TRUE(page->equipButton->activeSelf());
    EXPECT_FALSE(page->unequipButton->activeSelf());
    page->ExitItemInfo();
    TouchBag(item);
    // The mark is already gone, so a second touch must not count down again to -1.
    EXPECT_EQ(tabs->newItemCount, 0);
    page->ExitItemInfo();
    // An empty equip slot opens nothing but swaps the two buttons.
    TouchEquip(3);
    EXPECT_FALSE(page->itemInfoPanel->gameObject()->activeSelf());
    EXPECT_FALSE(page->equipButton->activeSelf());
    EXPECT_TRUE(page->unequipButton->activeSelf());
}

}  // namespace
}  // namespace items_test
