// One item level-up: the checks before the request, the price of the level before, the caps and the
// notices of each refusal; the level-up marks of the worn items and the input block of the effect.
#include "tests/game/items/inventory_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// Levels up single items through the info popup and checks the price, the counters, the texts and
// the stats afterwards. LevelUp touches a bag item, scripts the reply, presses the button and
// delivers the answer; worn items are opened with TouchEquip and go through the same steps in the
// test itself. The popup stays open afterwards, so tests that go on to another item close it
// first. Other tests cover the marks that follow the scroll count, the input block and the
// tutorial's own path, which sends no request.
constexpr const char* kUpgrade = "/User/Upgrade_Item_New";

class LevelUpTest : public InventoryTest {
protected:
    // The row of a level holds the price for leaving it: Row(19) pays for the step from 19 to 20.
    const UpgradeItemInfo& Row(int32_t level) const { return data->upgradeItemInfo.at(level); }
    // Levels a bag item up from its popup with the given reply.
    void LevelUp(int32_t index, const char* code) {
        TouchBag(index);
        // Scripted before the button is pressed, so that the reply is ready when the request goes
        // out.
        Reply(kUpgrade, code);
        page->LevelUpItem();
        Answer();
    }
};

TEST_F(LevelUpTest, ChecksComeInOrderAndARefusalChangesNothing) {
    struct Case {
        const char* name;
        int32_t grade, level;
        int64_t gold;
        int32_t scrolls;
        const char* reply;  // nullptr: no request may go out
        const char* notice;
        bool goldPanel;
    };
    // The rows follow the order of the checks: level 80, gold, scrolls, the cap of the grade, then
    // the server. Rows two to four share one item at its cap of 20; without gold it gets the gold
    // panel, without scrolls the scroll notice, and only with both the cap notice.
    const Case cases[] = {
        {"level 80 whatever the gold", 6, 80, 0, 0, nullptr, "Upgrade_Lots_Notice", false},
        {"gold before the cap", 0, 20, 0, 99, nullptr, nullptr, true},
        {"scrolls before the cap", 0, 20, 100000, 0, nullptr, "Lobby_Ingredient_Lack_Detail", false},
        {"the cap of the grade", 0, 20, 100000, 99, nullptr, "Lobby_ItemLevelUp_MaxLevel", false},
        {"server GOLD", 0, 5, 100000, 99, "GOLD", nullptr, true},
        {"server SCROLL", 0, 5, 100000, 99, "SCROLL", "Lobby_Ingredient_Lack_Detail", false},
        {"server MAX", 0, 5, 100000, 99, "MAX", "Lobby_ItemLevelUp_MaxLevel", false},
        {"server ERROR", 0, 5, 100000, 99, "ERROR", "Lobby_ServerError_Detail", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t item = AddItem(9, c.grade, c.level);
        page->InitInvenPage();
        PlayerInfoTestAccess::Edit(*player).userGold = c.gold;
        player->SetScrollCount(5, c.scrolls);
        // Cleared so that the count below covers this case alone.
        scripted->ClearLog();
        // Cases that expect no request still have an OK scripted, so a request sent by mistake
        // would also show up as a changed level or price.
        LevelUp(item, c.reply ? c.reply : "OK");
        EXPECT_EQ(Sent(kUpgrade), c.reply ? 1 : 0);
        EXPECT_EQ(ShownNotice(), c.notice ? Notice(c.notice) : std::string("<none>"));
        EXPECT_EQ(popups->goldLackPanel->gameObject()->activeSelf(), c.goldPanel);
        // Level, gold, scrolls and the daily mission are compared with the values set above, since
        // a refusal may not change any of them.
        EXPECT_EQ(player->Record().invenItems.at(item).itemLv, c.level);
        EXPECT_EQ(player->Record().userGold, c.gold);
        EXPECT_EQ(player->Record().userScrollInfo[5], c.scrolls);
        EXPECT_EQ(player->Record().userDailyMissionInfo[3], 0);
        if (c.notice) CloseNotice();
        if (c.goldPanel) {
            popups->goldLackPanel->close = true;
            popups->goldLackPanel->FastClose();
        }
        page->ExitItemInfo();
    }
}

TEST_F(LevelUpTest, AConfirmedLevelTakesThePriceOfTheLevelBeforeAndShowsTheCap) {
    // One level below the cap of grade 0, so a single level-up reaches 20 and turns both price
    // texts into "MAX".
    const int32_t item = AddItem(9, 0, 19);
    Open();
    LevelUp(item, "OK");
    EXPECT_EQ(player->Record().invenItems.at(item).itemLv, 20);
    // The player starts with 100000 gold and 50 scrolls of this kind. The price is that of level
    // 19, although the item stands at 20 by now.
    EXPECT_EQ(player->Record().userGold, 100000 - Row(19).requireGold);
    EXPECT_EQ(player->Record().userScrollInfo[5], 50 - Row(19).requireIngredient);
    EXPECT_EQ(page->itemInfoItemLevelText->text, "Lv : 20 / 20");
    EXPECT_EQ(page->ingredientText->text, "MAX");
    EXPECT_EQ(page->levelUpGoldText->text, "MAX");
    EXPECT_EQ(page->invenSlots[static_cast<size_t>(CellOf(item))]->levelText->text, "Lv. 20");
    EXPECT_EQ(player->Record().userDailyMissionInfo[3], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[3], 1);
    // Not worn: no stat slot and no combat power moved.
    EXPECT_EQ(ItemPart(0), 0);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 0);
}

TEST_F(LevelUpTest, HighestCountsEveryHeldItemAndTiesAreHighest) {
    const int32_t a = AddItem(9, 3, 30);
    // Another item at the same level 30: the tie must still count as highest.
    AddItem(10, 3, 30);
    Open();
    LevelUp(a, "OK");
    // The flag travels in the request body as the text "True" or "False".
    EXPECT_NE(scripted->requests().back().body.find(R"("ishighest":"True")"), std::string::npos);
    EXPECT_EQ(player->Record().userAchieveInfo[3], 1);
    page->ExitItemInfo();
    const int32_t b = AddItem(11, 3, 30);
    page->InitInvenPage();
    // At 30 this item is behind the other one at 31, so the flag is "False" and the achievement
    // stays at 1.
    LevelUp(b, "OK");  // `a` now stands at 31
    EXPECT_NE(scripted->requests().back().body.find(R"("ishighest":"False")"), std::string::npos);
    EXPECT_EQ(player->Record().userAchieveInfo[3], 1);
    // The day's item level-up is kept as done or not: two level-ups leave 1, as the next login reads.
    EXPECT_EQ(player->Record().userDailyMissionInfo[3], 1);
}

TEST_F(LevelUpTest, AWornItemRaisesCombatByItsGradeStepAndItsSlotByItsGain) {
    const int32_t armor = AddItem(7, 5, 10);
    Wear(1, armor);
    Open();
    const int32_t before = ItemPart(20);
    TouchEquip(1);
    Reply(kUpgrade, "OK");
    page->LevelUpItem();
    Answer();
    // One level on a grade 5 item adds 5 to the hero's combat power.
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 5);
    // The slot holds the item's full new value, not the old one with the new one on top.
    EXPECT_EQ(ItemPart(20), Value(armor));
    EXPECT_GT(ItemPart(20), before);
    EXPECT_EQ(page->equipSlots[1]->levelText->text, "Lv. 11");
}

TEST_F(LevelUpTest, ScrollChangesMoveTheLevelUpMarkAndTheCounterOncePerCell) {
    const int32_t armor = AddItem(7, 0, 1);
    Wear(1, armor);
    // A single scroll covers the price of level 1, so spending it is enough to make the mark go
    // out.
    player->SetScrollCount(4, 1);
    Open();
    EXPECT_TRUE(page->equipSlots[1]->canLevelUp);
    EXPECT_EQ(tabs->levelUpEquipItemCount, 1);
    page->UpdateScrollSlot(4, -1);
    EXPECT_FALSE(page->equipSlots[1]->canLevelUp);
    EXPECT_EQ(tabs->levelUpEquipItemCount, 0);
    EXPECT_FALSE(page->scrollSlots[4]->gameObject()->activeSelf());
    page->UpdateScrollSlot(4, -1);  // still failing: no second decrement
    EXPECT_EQ(tabs->levelUpEquipItemCount, 0);
    EXPECT_EQ(player->Record().userScrollInfo[4], 0) << "a spend below 0 is refused";
    // 0 + 3 gives "x3"; had the refused spend been booked as -1, this would read "x2".
    page->UpdateScrollSlot(4, 3);
    EXPECT_EQ(tabs->levelUpEquipItemCount, 1);
    EXPECT_EQ(page->scrollSlots[4]->countText->text, "x3");
    page->UpdateScrollSlot(0, 5);  // hero scrolls touch no equip mark
    EXPECT_EQ(tabs->levelUpEquipItemCount, 1);
}

TEST_F(LevelUpTest, TheEffectBlocksInputForThreeQuartersOfASecond) {
    const int32_t item = AddItem(9, 0, 1);
    Open();
    LevelUp(item, "OK");
    EXPECT_FALSE(page->levelUpButton->interactable);
    EXPECT_FALSE(popups->close);
    // Just past the three quarters of a second, after which the button and the popups respond
    // again and the effect is gone.
    StepSeconds(0.8f);
    EXPECT_TRUE(page->levelUpButton->interactable);
    EXPECT_TRUE(popups->close);
    EXPECT_FALSE(page->Eff_Level_Up_Item->activeSelf());
}

}  // namespace
}  // namespace items_test

namespace items_test {
namespace {

TEST_F(LevelUpTest, TheTutorialLevelUpSetsItsCountersAndTakesNoPrice) {
    for (int32_t i = 0; i < 3; ++i) AddItem(9, 0, 1);
    const int32_t armor = AddItem(7, 1, 1);  // inventory index 4
    // The three fillers take indexes 1 to 3, so the armour has to come out at 4; the test stops
    // here if the numbering differs.
    ASSERT_EQ(armor, 4);
    // With no scrolls an ordinary level-up would be refused, so success shows that the tutorial
    // skips the price check.
    player->SetScrollCount(4, 0);
    // A start value of 7 tells setting from adding: the result has to be 2 and not 8.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[3] = 7;
    Open();
    TouchBag(armor);
    page->LevelUpTutorial();
    // The tutorial changes the record without asking the server.
    EXPECT_EQ(Sent(kUpgrade), 0);
    EXPECT_EQ(player->Record().invenItems.at(armor).itemLv, 2);
    EXPECT_EQ(player->Record().userGold, 100000);
    EXPECT_EQ(player->Record().userDailyMissionInfo[3], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[3], 2);  // set, not added
    EXPECT_EQ(page->itemInfoItemLevelText->text, "Lv : 2 / 25");
    // The popup already shows the price of the next step, from level 2.
    EXPECT_EQ(page->levelUpGoldText->text, "400");
    EXPECT_EQ(page->invenSlots[static_cast<size_t>(CellOf(armor))]->levelText->text, "Lv. 2");
}

}  // namespace
}  // namespace items_test
