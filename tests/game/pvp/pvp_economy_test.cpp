/*
 * Checks how gold is earned, spent and shown during a battle. The fixture builds the battle, sets
 * the game to Start and gives the manager labels and buttons to write to. A test then writes gold,
 * level, stars or buffs straight into `mine`, acts through the manager, the slot or the side
 * record, and compares the gold left with the label text. Gold written this way bypasses the
 * game's own calls, so tests that look at buttons or colours call UpdateGoldUI themselves. The
 * draw tables are checked as plain functions, without the battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using pvp_test::PvpTest;

engine::Text* MakeText(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
}

class PvpEconomyTest : public PvpTest {
protected:
    PvpEconomyTest() {
        // Has to come first: `manager` and `mine` are null until the battle is built.
        BuildBattle();
        manager->gameState = PvpGameState::Start;
        manager->goldText = MakeText("Gold");
        manager->levelUpGoldText = MakeText("LevelUpGold");
        manager->goldPerRoundText = MakeText("GoldPerRound");
        manager->changeSlotGoldText = MakeText("ChangeSlotGold");
        // One level text, price text and button per attack type. The objects share names, so only
        // the array index tells them apart.
        for (size_t t = 0; t < 3; ++t) {
            manager->attackTypeUpgradeLevelTexts[t] = MakeText("UpgradeLevel");
            manager->attackTypeUpgradeGoldTexts[t] = MakeText("UpgradeGold");
            manager->attackTypeUpgradeButtons[t] =
                engine::GameObject::Create("Upgrade")->AddComponent<engine::Button>();
        }
    }

    // A draw slot showing `hero`, with its cover.
    PvpHeroSlot* SlotShowing(int32_t hero, int32_t grade) {
        engine::GameObject* object = engine::GameObject::Create("Slot");
        auto* slot = object->AddComponent<PvpHeroSlot>();
        slot->blockPanel = engine::GameObject::Create("Block");
        slot->upgradeEffect = engine::GameObject::Create("Upgrade");
        // The slot starts from the star count the side already holds for the hero, so a test that
        // wants kept stars sets them before this call. The hero number is used as an index and
        // must not be negative.
        slot->InitSlot(hero, grade, mine->summonHeroStarCnt[static_cast<size_t>(hero)]);
        // Puts the slot in the manager's own list. The first test calls only the manager after
        // this and still expects the slot's cover to switch on.
        manager->drawHeroSlots.emplace_back(slot);
        return slot;
    }
};

TEST_F(PvpEconomyTest, AGradeFourHeroCostsSeventySeventyThenOneFortyAndThenIsRefused) {
    mine->myGold = 1000;
    PvpHeroSlot* slot = SlotShowing(3, 4);  // hero 3 is of grade 4
    const int32_t prices[] = {70, 70, 140};
    for (const int32_t price : prices) {
        ASSERT_TRUE(manager->CanSummonHero(3, 4));
        EXPECT_EQ(manager->GetSummonGold(3, 4), price);
        // Read afresh for each purchase, so every price is checked by itself and not only as a
        // sum.
        const int32_t before = mine->GetGold();
        manager->AddSummonQueue(3, 4);
        EXPECT_EQ(before - mine->GetGold(), price);
    }
    EXPECT_EQ(mine->summonHeroStarCnt[3], 3);
    // Three purchases of one hero leave a single queue entry; the repeats raise its star count
    // instead.
    EXPECT_EQ(mine->summonQueue.size(), 1u);
    EXPECT_FALSE(manager->CanSummonHero(3, 4));
    EXPECT_TRUE(slot->blockPanel->activeSelf());
    // 70 + 70 + 140 = 280 spent, which leaves 1000 - 280 = 720 on the label.
    EXPECT_EQ(manager->myUsedGold, 280);
    EXPECT_EQ(manager->goldText->text, "720");
}

TEST_F(PvpEconomyTest, AHeroOnTheFieldCannotBeBoughtAndAfterItsDeathCostsItsKeptStars) {
    mine->myGold = 1000;
    mine->summonHeroStarCnt[1] = 3;  // hero 1, grade 3
    // The fixture also enters the unit in the side's summonedHero and isSummonHeroes, which is
    // what puts the hero on the field here.
    PvpHeroStatus* unit = MakeUnit(1, true, {}, 3);
    EXPECT_FALSE(manager->CanSummonHero(1, 3));
    manager->DeadHero(*unit, true);
    EXPECT_TRUE(manager->CanSummonHero(1, 3));
    // Three times the 50 gold that the same hero costs without stars in the slot test at the end
    // (60 down to 10).
    EXPECT_EQ(manager->GetSummonGold(1, 3), 150);
}

TEST_F(PvpEconomyTest, LevelUpsCostTwoToFiveHundredAndEndAtMax) {
    mine->myGold = 2000;
    // The label is the price of the next level, so each row's label equals the following row's
    // price until MAX.
    const struct {
        int32_t price;
        const char* label;
        const char* income;
    } steps[] = {{200, "300", "+ 125"}, {300, "400", "+ 175"}, {400, "500", "+ 225"}, {500, "MAX", "+ 275"}};
    for (const auto& s : steps) {
        const int32_t before = mine->GetGold();
        manager->TouchLevelUpButton();
        EXPECT_EQ(before - mine->GetGold(), s.price);
        EXPECT_EQ(manager->levelUpGoldText->text, s.label);
        EXPECT_EQ(manager->goldPerRoundText->text, s.income);
    }
    EXPECT_EQ(mine->GetLevel(), 5);
    // 600 gold is left (2000 - 1400), more than the last price of 500, so it is the level that
    // stops this touch and not the gold.
    manager->TouchLevelUpButton();
    EXPECT_EQ(mine->GetLevel(), 5);
    EXPECT_EQ(mine->GetGold(), 600);
}

TEST_F(PvpEconomyTest, ALevelUpWithTooLittleGoldDoesNothing) {
    // One below the first price of 200.
    mine->myGold = 199;
    manager->TouchLevelUpButton();
    EXPECT_EQ(mine->GetLevel(), 1);
    EXPECT_EQ(mine->GetGold(), 199);
}

TEST_F(PvpEconomyTest, RoundIncomeByLevelAndBuffEleven) {
    // Income is 25 + 50 per level, and buff 11 adds a flat 30: level 5 gives 275, or 305 with the
    // buff.
    const struct {
        int32_t level;
        bool buff11;
        int32_t income;
    } cases[] = {{1, false, 75}, {3, false, 175}, {5, false, 275}, {1, true, 105}, {5, true, 305}};
    for (const auto& c : cases) {
        mine->myLevel = c.level;
        mine->myBuff[11] = c.buff11 ? 1 : 0;
        // Starting from zero makes the gold held afterwards equal to the income.
        mine->myGold = 0;
        mine->AddRoundGold();
        EXPECT_EQ(mine->GetGold(), c.income) << c.level << " " << c.buff11;
        // The label must include the buff as well, although only the level is passed in.
        manager->UpdateRoundGoldUI(c.level);
        EXPECT_EQ(manager->goldPerRoundText->text, "+ " + std::to_string(c.income));
    }
}

TEST_F(PvpEconomyTest, BuffTwelveMakesTheFirstRerollOfARoundFree) {
    mine->myGold = 120;
    mine->myBuff[12] = 1;
    // The flag alone does not refresh the price label; this call is made after setting it, and the
    // label then reads 0.
    mine->SetBuff12();
    EXPECT_EQ(manager->changeSlotGoldText->text, "0");
    manager->TouchChangeHeroSlotButton();
    EXPECT_EQ(mine->GetGold(), 120);
    EXPECT_EQ(manager->changeSlotGoldText->text, "50");
    manager->TouchChangeHeroSlotButton();
    EXPECT_EQ(mine->GetGold(), 70);
    manager->TouchChangeHeroSlotButton();
    manager->TouchChangeHeroSlotButton();
    // From 120: free, then 50 (70 left), then 50 (20 left), then refused because 20 is below 50.
    EXPECT_EQ(mine->GetGold(), 20);  // the last touch could not pay
}

TEST_F(PvpEconomyTest, UpgradePricesWithAndWithoutBuffFourteen) {
    const struct {
        bool buff14;
        std::vector<int32_t> prices;
        std::vector<std::string> labels;
    } cases[] = {{false, {50, 100, 150, 200, 250}, {"100", "150", "200", "250", "MAX"}},
                 {true, {25, 50, 75, 100, 125}, {"50", "75", "100", "125", "MAX"}}};
    for (const auto& c : cases) {
        // Both cases use the same side record, so the counts of the first must be cleared before
        // the second.
        mine->attackTypeUpgradeCnt = {0, 0, 0};
        mine->myBuff[14] = c.buff14 ? 1 : 0;
        if (c.buff14) mine->SetBuff14();
        // `n` is the number of upgrades already bought, so it is both the expected count before
        // the purchase and the index of its price.
        for (size_t n = 0; n < c.prices.size(); ++n) {
            // Exactly the price enables the button; one less disables it.
            mine->myGold = c.prices[n] - 1;
            manager->UpdateGoldUI();
            EXPECT_FALSE(manager->attackTypeUpgradeButtons[1]->interactable);
            // Calls the manager directly, past the disabled button, so the manager itself has to
            // refuse when gold is short.
            manager->TouchAttackTypeUpgrade(1);
            EXPECT_EQ(mine->attackTypeUpgradeCnt[1], static_cast<int32_t>(n));
            mine->myGold = c.prices[n];
            manager->UpdateGoldUI();
            EXPECT_TRUE(manager->attackTypeUpgradeButtons[1]->interactable) << c.buff14 << " " << n;
            manager->TouchAttackTypeUpgrade(1);
            EXPECT_EQ(mine->GetGold(), 0);
            EXPECT_EQ(manager->attackTypeUpgradeLevelTexts[1]->text, "Lv." + std::to_string(n + 1));
            EXPECT_EQ(manager->attackTypeUpgradeGoldTexts[1]->text, c.labels[n]);
        }
        // More than any price in the table, so the refusal can only come from the limit of five
        // upgrades.
        mine->myGold = 1000;
        manager->TouchAttackTypeUpgrade(1);
        EXPECT_EQ(mine->attackTypeUpgradeCnt[1], 5);
        EXPECT_EQ(mine->GetGold(), 1000);
    }
}

TEST_F(PvpEconomyTest, TheDrawTablesByLevelAndBuffThirteen) {
    // Level 1: grade 6 never (0 %), a battle skill for the top 1 %.
    const pvp_rules::DrawTable sums = pvp_rules::RunningSums(pvp_rules::kPlayerDrawTables[0]);
    // A draw equal to a running sum belongs to the next outcome: 59.99 gives grade 3 and 60.0
    // gives grade 4. The shares are 60, 38, 1, 0 and 1 percent, and 100.0 itself still falls in
    // the last one.
    const struct {
        float r;
        int32_t outcome;
    } draws[] = {{0.0f, 3},  {59.99f, 3}, {60.0f, 4}, {97.99f, 4},
                 {98.0f, 5}, {98.99f, 5}, {99.0f, 0}, {100.0f, 0}};
    for (const auto& d : draws) EXPECT_EQ(pvp_rules::DrawOutcome(sums, d.r), d.outcome) << d.r;
    // Without the buff the index is level - 1; with it, the index is the level. Level 5 with the
    // buff therefore needs a sixth table.
    const struct {
        int32_t level;
        bool buff13;
        int32_t table;
    } tables[] = {{1, false, 0}, {5, false, 4}, {3, true, 3}, {5, true, 5}};
    for (const auto& t : tables) EXPECT_EQ(pvp_rules::DrawTableIndex(t.level, t.buff13), t.table);
    EXPECT_EQ(pvp_rules::PercentLabel(0.0f), "0%");
    EXPECT_EQ(pvp_rules::PercentLabel(38.0f), "38%");
}

TEST_F(PvpEconomyTest, BuyingEmptiesTheSlotAndALaterGoldChangeLeavesItsColour) {
    mine->myGold = 60;
    PvpHeroSlot* slot = SlotShowing(1, 3);
    // SlotShowing gives the slot no price text, so it is attached here before the colour is first
    // set.
    slot->requiredGoldText = MakeText("Price");
    slot->SetGoldUICorlor();
    slot->TouchSlot();
    EXPECT_EQ(slot->GetHeroIdx(), -1);
    EXPECT_EQ(mine->GetGold(), 10);
    // Taken after the purchase, when the slot is already empty. Dropping the gold from 10 to 0
    // must then leave the colour alone.
    const engine::Color before = slot->requiredGoldText->color;
    mine->myGold = 0;
    manager->UpdateGoldUI();
    EXPECT_EQ(slot->requiredGoldText->color, before);
}

}  // namespace
