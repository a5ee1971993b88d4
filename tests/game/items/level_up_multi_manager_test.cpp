// The multi level-up panel: the proposed target from the running totals, the plus and minus bounds, and
// the totals a confirmed jump takes and adds for items, heroes and talents.
#include <gtest/gtest.h>

#include "game/items/ability_multi_result_panel.h"
#include "game/items/item_rules.h"
#include "tests/game/items/growth_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// Exercises the multi level-up panel, first its pure planning functions and then whole jumps of
// items, heroes and talents. Opening the panel proposes a target from the wallet and the running
// price totals, the plus and minus calls move it, and LevelUp_Click sends the jump, whose result
// is applied when Answer delivers the reply. The fixture's flat price tables let the expected gold
// and scrolls be worked out by hand. Funds are set before the panel opens, or the plan is
// recomputed after they change.
constexpr const char* kItemMulti = "/User/Upgrade_Item_Multi";
constexpr const char* kTalentMulti = "/User/Upgrade_Ability_Multi";

// Replaces the price tables with flat ones so that the cost of a jump depends on the number of
// levels and not on where it starts.
class MultiTest : public GrowthTest {
protected:
    // Flat prices: every level costs 100 gold and 2 scrolls, in all three tables.
    MultiTest() {
        // The last two fields are running totals of what was paid to reach the level, so row 1
        // holds 0. A jump from 12 to 17 is the difference of two rows: 1600 - 1100 = 500 gold and
        // 32 - 22 = 10 scrolls.
        for (int32_t level = 1; level <= 100; ++level) {
            const int32_t paid = level - 1;
            data->upgradeItemInfo[level] = UpgradeItemInfo{level, 100, 2, 100 * paid, 2 * paid};
            data->upgradeHeroInfo[level] = UpgradeItemInfo{level, 100, 2, 100 * paid, 2 * paid};
        }
        // Talents are priced by the sum of their levels, which starts at 0, so this table needs a
        // row 0 and its total is 100 times the key without subtracting one.
        for (int32_t total = 0; total <= 150; ++total)
            data->upgradeAbilityInfo[total] = UpgradeAbilityInfo{total, 100, 100 * total};
    }
};

TEST(MultiPlanTest, HighestAffordableLevelFromTheRunningTotals) {
    // Row L holds what levels 1 .. L-1 cost in all: 10 gold and 1 scroll a level.
    const Level_Up_Multi_Manager::TotalsAt totals =
        [](int32_t level) -> std::optional<Level_Up_Multi_Manager::Totals> {
        // A level outside the table gives no totals, which lets the last case below check a
        // maximum of 100 against a table that ends at 80.
        if (level < 1 || level > 80) return std::nullopt;
        return Level_Up_Multi_Manager::Totals{10LL * (level - 1), level - 1LL};
    };
    struct Case {
        int32_t current, maximum;
        int64_t gold, scrolls;
        std::optional<int32_t> target;
    };
    // In the first case level 17 costs 160 - 110 = 50 gold, exactly what is held, while 18 would
    // cost 60. With 9 gold even level 13, at 10, is out of reach, so there is no target at all.
    // Spending the whole balance is allowed.
    const Case cases[] = {
        {12, 30, 50, 7, 17},                                          // gold for 5 levels, scrolls for 7
        {12, 30, 70, 5, 17},                                          // scrolls for 5
        {12, 30, 10000, 10000, 30},                                   // the cap
        {12, 30, 9, 10, std::nullopt},                                // not even one level
        {29, 30, 10, 1, 30},           {1, 100, 100000, 100000, 80},  // rows missing past 80 are skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(Level_Up_Multi_Manager::HighestAffordable(totals, c.current, c.maximum, c.gold, c.scrolls),
                  c.target);
    }
    // The price is row 17 minus row 12: 160 - 110 gold and 16 - 11 scrolls.
    const auto price = Level_Up_Multi_Manager::PriceBetween(totals, 12, 17);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->gold, 50);
    EXPECT_EQ(price->scrolls, 5);
}

TEST_F(MultiTest, ItemJumpTakesTheTotalsAndAddsOneCombatStepPerLevel) {
    const int32_t item = AddItem(9, 2, 12);
    const int32_t kind = data->itemInfo.at(9).itemType;
    // The optional slot is dereferenced unchecked, so item 9 must be of a type that can be worn.
    // The item is worn because the combat and status checks below need a hero who gains from it.
    Wear(*item_rules::EquipSlotOfType(kind), item);
    PlayerInfoTestAccess::Edit(*player).userGold = 500;
    player->SetScrollCount(kind, 14);
    Open();
    const int32_t attackBefore =
        player->Record().statusInfo[static_cast<size_t>(data->itemInfo.at(9).itemStatusType)].statusItem;
    multi->Open_LevelUp_Multi(item);
    EXPECT_EQ(multi->target_level, 17);  // gold for 5 levels, scrolls for 7
    // Plus may go past what the player can pay, up to the cap; the button turns off instead of the
    // target being held back.
    multi->Level_Set_Plus();
    EXPECT_EQ(multi->target_level, 18);
    EXPECT_FALSE(multi->levelUp_btn->interactable);  // gold short
    // Thirty presses are more than the distance to either bound, so both loops test the clamp and
    // not the exact count.
    for (int32_t i = 0; i < 30; ++i) multi->Level_Set_Plus();
    EXPECT_EQ(multi->target_level, 30);  // the grade's cap
    for (int32_t i = 0; i < 30; ++i) multi->Level_Set_Minus();
    EXPECT_EQ(multi->target_level, 13);  // never below the next level
    for (int32_t i = 0; i < 4; ++i) multi->Level_Set_Plus();
    ASSERT_EQ(multi->target_level, 17);
    Reply(kItemMulti, "OK");
    multi->LevelUp_Click();
    Answer();
    // The request carries the number of levels gained, 17 - 12 = 5, and not the target level.
    EXPECT_NE(LastBody(kItemMulti).find("\"upgrade_level\":\"5\""), std::string::npos);
    EXPECT_EQ(player->Record().invenItems.at(item).itemLv, 17);
    EXPECT_EQ(player->Record().userGold, 0);
    EXPECT_EQ(player->Record().userScrollInfo[static_cast<size_t>(kind)], 4);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat,
              5 * PlayerInfo::ItemLevelFactor(2));
    // The daily mission counts the whole jump once, while the achievement takes the level reached,
    // 17.
    EXPECT_EQ(player->Record().userDailyMissionInfo[3], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[3], 17);
    EXPECT_EQ(multi->target_level, 18);  // the panel stays open on the next level
    EXPECT_GT(
        player->Record().statusInfo[static_cast<size_t>(data->itemInfo.at(9).itemStatusType)].statusItem,
        attackBefore);
}

// Jumps from 20 to 30 so that the milestone at 25 is passed without being the level stopped at; an
// implementation that looked only at the final level would miss its bonus.
TEST_F(MultiTest, HeroJumpAddsEveryLevelsCombatStepAndMilestone) {
    HeroInfo& design = data->heroInfo.at(0);
    design.heroGrade = 4;
    Own(0, 20);
    player->SetScrollCount(0, 1000);
    PlayerInfoTestAccess::Edit(*player).userGold = 1000000;
    Open();
    const std::optional<PlayerInfo::StatBonus> bonus =
        PlayerInfo::UnlockBonus(design.heroUnlockTypes.at(0), design.heroUnlockValues.at(0));
    ASSERT_TRUE(bonus);
    // A reference into the live record, so reading it after the jump gives the new value;
    // partnerBefore is a copy and keeps the old one. The bonus goes to the percent or the flat
    // part depending on isPercent.
    const PlayerStatusInfo& bonusSlot = player->Record().statusInfo[static_cast<size_t>(bonus->slot)];
    const int32_t partnerBefore = bonus->isPercent ? bonusSlot.statusPartnerP : bonusSlot.statusPartner;
    multi->Open_LevelUp_Multi_Hero(0);
    // The 45 levels from 20 would cost 4500 gold and 90 scrolls, far below what is held, so 65 is
    // the cap of a grade 4 hero and not a limit of funds.
    EXPECT_EQ(multi->target_level, 65);
    for (int32_t i = 0; i < 50; ++i) multi->Level_Set_Minus();
    ASSERT_EQ(multi->target_level, 21);
    for (int32_t i = 0; i < 9; ++i) multi->Level_Set_Plus();
    ASSERT_EQ(multi->target_level, 30);
    Reply(kItemMulti, "OK");
    multi->LevelUp_Click();
    Answer();
    // A hero jump uses the same endpoint as an item; item_type "0" tells them apart, and the
    // hero's own index stands in the item field. The scrolls are likewise taken from entry 0.
    EXPECT_NE(LastBody(kItemMulti).find("\"item_type\":\"0\""), std::string::npos);
    EXPECT_NE(LastBody(kItemMulti).find("\"user_item_index\":\"" + std::to_string(design.heroIdx) + "\""),
              std::string::npos);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroLevel, 30);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat,
              10 * PlayerInfo::HeroLevelCombatStep(4));
    EXPECT_EQ(player->Record().userGold, 1000000 - 1000);
    EXPECT_EQ(player->Record().userScrollInfo[0], 1000 - 20);
    EXPECT_EQ(player->Record().userDailyMissionInfo[4], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[6], 30);
    // The level-25 milestone passed on the way is applied as a level-up to 25 would apply it.
    EXPECT_EQ(bonus->isPercent ? bonusSlot.statusPartnerP : bonusSlot.statusPartner,
              partnerBefore + bonus->value);
}

// The server chooses which talents rise and sends one entry per level gained, so a talent can be
// listed twice. The panel must add both levels but show a single row for it.
TEST_F(MultiTest, TalentJumpListsEachRisenTalentOnce) {
    PlayerInfoTestAccess::Edit(*player).userLevel = 20;
    Open();
    multi->Open_LevelUp_Multi_Ability(0);
    EXPECT_EQ(multi->max_level, 60);
    for (int32_t i = 0; i < 60; ++i) multi->Level_Set_Minus();
    for (int32_t i = 0; i < 3; ++i) multi->Level_Set_Plus();
    // The talent sum starts at 0, so minus stops at 1 and three presses of plus give 4, which
    // matches the four entries in the reply and costs 400 gold.
    ASSERT_EQ(multi->target_level, 4);
    const int64_t gold = player->Record().userGold;
    ReplyBody(kTalentMulti, "{\"msg\":\"OK\",\"ability_index\":[3,3,6,8]}");
    multi->LevelUp_Click();
    Answer();
    // The reply counts talents from 1 and the record from 0: 3, 3, 6, 8 become two levels for
    // talent 2 and one each for 5 and 7.
    EXPECT_EQ(player->Record().userAbilityLevelInfo[2], 2);
    EXPECT_EQ(player->Record().userAbilityLevelInfo[5], 1);
    EXPECT_EQ(player->Record().userAbilityLevelInfo[7], 1);
    EXPECT_EQ(player->Record().userGold, gold - 400);
    EXPECT_EQ(player->Record().userAchieveInfo[4], 4);
    std::vector<int32_t> shown;
    // Entries can be null, and rows from an earlier result stay in the list hidden, so a row
    // counts when it exists and is active.
    for (const auto& row : multi->ability_results)
        if (row && row->gameObject()->activeSelf()) shown.push_back(row->talentIndex);
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 5, 7}));
    EXPECT_EQ(multi->ability_results[0]->after_lv->text, "Lv. 2");
    const int32_t slot = data->abilityInfo.at(2).abilityStatus;
    EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(slot)].statusAbility,
              2 * data->abilityInfo.at(2).abilityRise);
    // The talent page keeps its own level count, which has to follow a jump made from this panel.
    EXPECT_EQ(talents->levelCount, 4);

    // A second jump of one talent hides the rows left from the first.
    ReplyBody(kTalentMulti, "{\"msg\":\"OK\",\"ability_index\":[1]}");
    multi->LevelUp_Click();
    Answer();
    shown.clear();
    for (const auto& row : multi->ability_results)
        if (row && row->gameObject()->activeSelf()) shown.push_back(row->talentIndex);
    EXPECT_EQ(shown, (std::vector<int32_t>{0}));
}

TEST_F(MultiTest, RefusalsAndShortagesChangeNothing) {
    const int32_t item = AddItem(9, 2, 12);
    const int32_t kind = data->itemInfo.at(9).itemType;
    PlayerInfoTestAccess::Edit(*player).userGold = 50;
    player->SetScrollCount(kind, 0);
    Open();
    multi->Open_LevelUp_Multi(item);
    // With 50 gold and no scrolls not one level can be paid, yet the panel still opens on the next
    // level, 13, with the button off.
    EXPECT_EQ(multi->target_level, 13);
    EXPECT_FALSE(multi->levelUp_btn->interactable);
    // Both short: the scroll shortage is the message.
    EXPECT_NE(multi->levelUp_Multi_Ment->text.find(Notice("Lobby_Ingredient_Lack_Detail")),
              std::string::npos);
    PlayerInfoTestAccess::Edit(*player).userGold = 100000;
    player->SetScrollCount(kind, 100);
    // The panel is already open, so the plan is recomputed by hand after the funds change. The
    // request can then leave, and the shortage comes from the server's SCROLL reply.
    multi->Set_LevelUp_Multi();
    Reply(kItemMulti, "SCROLL");
    multi->LevelUp_Click();
    Answer();
    EXPECT_EQ(ShownNotice(), Notice("Lobby_Ingredient_Lack_Detail"));
    EXPECT_EQ(player->Record().invenItems.at(item).itemLv, 12);
    EXPECT_EQ(player->Record().userGold, 100000);
    EXPECT_EQ(player->Record().userDailyMissionInfo[3], 0);
    CloseNotice();

    // An item at its cap does not open the panel.
    const int32_t capped = AddItem(9, 0, 20);
    multi->levelUp_Multi_Panel->FastClose();
    multi->Open_LevelUp_Multi(capped);
    EXPECT_EQ(ShownNotice(), Notice("Upgrade_Lots_Notice"));
    CloseNotice();

    // The feature switch closes all three openings.
    service->serverFlags_2.assign(31, false);
    service->serverFlags_2[2] = true;
    multi->Open_LevelUp_Multi_Hero(0);
    EXPECT_EQ(ShownNotice(), Notice("Lobby_Chapter_Maintainance"));
}

}  // namespace
}  // namespace items_test
