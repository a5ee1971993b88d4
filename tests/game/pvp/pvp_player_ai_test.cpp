/*
 * Drives the computer opponent by calling Act directly on a prepared battle and then reads gold,
 * level, summon queue and upgrades from the shared `other` player info. The fixture links the AI
 * to both sides and to the manager. Each test then sets levels, gold, units or draw slots before
 * the first Act, because those are the inputs the decision is checked against. The last test
 * leaves Act out and checks slot sorting and the comparer alone.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/pvp/battle/pvp_player_ai.h"
#include "tests/game/pvp/pvp_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using pvp_test::PvpTest;

class PvpPlayerAITest : public PvpTest {
protected:
    PvpPlayerAITest() {
        // A fixed seed makes the random draws repeat from run to run, so the exact gold and queue
        // checks stay stable.
        engine::Random::InitState(7);
        BuildBattle();
        manager->gameState = PvpGameState::Start;
        ai = engine::GameObject::Create("PvpPlayerAI")->AddComponent<PvpPlayerAI>();
        ai->myPlayerInfo = mine;
        ai->otherPlayerInfo = other;
        manager->pvpPlayerAI = ai;
        StepFrames(1);
    }

    // Fills slots from the front, each with grade 3 and the star count `other` now holds for that
    // hero. The index is unchecked, so a list must not be longer than drawHeroSlots.
    void FillSlots(std::initializer_list<int32_t> heroes) {
        size_t i = 0;
        for (const int32_t h : heroes)
            ai->drawHeroSlots[i++].InitSlot(h, 3, other->summonHeroStarCnt[static_cast<size_t>(h)]);
    }

    PvpPlayerAI* ai = nullptr;
};

TEST_F(PvpPlayerAITest, TheCatchUpLevelUpIsPaidEvenIntoDebt) {
    mine->myLevel = 3;
    other->myGold = 100;
    ai->Act();
    EXPECT_EQ(other->GetLevel(), 2);
    // The level costs 140: 100 - 140 = -40.
    EXPECT_EQ(other->GetGold(), -40);
    EXPECT_TRUE(other->summonQueue.empty());
    EXPECT_EQ(ai->currentDrawPercent, pvp_rules::kAiDrawTables[1]);
}

TEST_F(PvpPlayerAITest, TwoSlotsOfTheSameHeroAreBoughtTogetherAtThePairPrice) {
    MakeUnit(1, true);
    MakeUnit(2, true);  // two living units of the player: a budget of at least one
    other->myGold = 100;
    FillSlots({4, 4, 0, 2, 6});  // hero 4 is of grade 3: the pair costs 100
    ai->Act();
    ASSERT_EQ(other->summonQueue.size(), 1u);
    EXPECT_EQ(other->summonQueue.front(), 4);
    EXPECT_EQ(other->summonHeroStarCnt[4], 2);
    EXPECT_EQ(other->GetGold(), 0);
    EXPECT_EQ(manager->otherUsedGold, 100);
}

TEST_F(PvpPlayerAITest, AFruitlessPassPaysFortyToRedrawAndThenStopsBelowFifty) {
    MakeUnit(1, true);
    MakeUnit(2, true);
    MakeUnit(0, false);  // every slot shows the AI's hero already on the field
    other->myGold = 60;
    FillSlots({0, 0, 0, 0, 0});
    ai->Act();
    // One redraw takes 60 to 20, and 20 is too little for another.
    EXPECT_EQ(other->GetGold(), 20);
    EXPECT_TRUE(other->summonQueue.empty());
}

TEST_F(PvpPlayerAITest, TheSecondCatchUpOnlyAgainstPlayersRatedSixteenHundredOrMore) {
    const struct {
        int32_t rating;
        bool rises;
    } cases[] = {{1599, false}, {1600, true}};
    for (const auto& c : cases) {
        PlayerInfoTestAccess::Edit(*player).pvp_point = c.rating;
        other->myLevel = 1;
        mine->myLevel = 2;
        for (const int32_t h : {0, 1, 2}) {
            if (!mine->Hero(h)) MakeUnit(h, true);
        }
        for (int32_t tick = 0; tick < 20; ++tick) {
            // Gold goes back to zero before each call, so a rise cannot come from savings and debt
            // does not pile up over the 20 calls.
            other->myGold = 0;
            ai->Act();
        }
        EXPECT_EQ(other->GetLevel() > 1, c.rises) << c.rating;
    }
}

TEST_F(PvpPlayerAITest, TheAIUpgradesOnlyTheFirstTwoAttackTypes) {
    for (int32_t tick = 0; tick < 300; ++tick) {
        other->myGold = 100000;
        // With gold refilled and the queue emptied each time, neither a shortage nor waiting
        // summons limit the upgrades.
        other->summonQueue.clear();
        ai->Act();
    }
    EXPECT_GT(other->attackTypeUpgradeCnt[0] + other->attackTypeUpgradeCnt[1], 0);
    EXPECT_EQ(other->attackTypeUpgradeCnt[2], 0);
}

TEST_F(PvpPlayerAITest, SlotsSortByGradeThenStarWithEmptySlotsLast) {
    ai->drawHeroSlots[0].ResetSlot();
    ai->drawHeroSlots[1].InitSlot(1, 3, 2);
    ai->drawHeroSlots[2].InitSlot(16, 6, 1);
    ai->drawHeroSlots[3].InitSlot(2, 3, 1);
    ai->drawHeroSlots[4].InitSlot(3, 4, 1);
    ai->SortSlot();
    const int32_t order[] = {16, 3, 1, 2, -1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ai->drawHeroSlots[i].heroIdx, order[i]) << i;
    // The comparer: the same hero compares both ways; otherwise by grade, then by star.
    PvpAIHeroSlot a, b;
    a.InitSlot(1, 3, 1);
    b.InitSlot(1, 3, 2);
    EXPECT_TRUE(a < b && a > b);
    b.InitSlot(2, 4, 1);
    // A result of 1 places the first argument later: grade 3 against grade 4 gives 1, and the
    // swapped call gives -1.
    EXPECT_EQ(PvpAIHeroSlot::Compare(a, b), 1);
    EXPECT_EQ(PvpAIHeroSlot::Compare(b, a), -1);
}

}  // namespace
