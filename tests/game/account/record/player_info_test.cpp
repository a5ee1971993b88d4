/*
 * Checks how a player record starts out and how its gold, ruby, energy, daily points and
 * experience change. RecordTest cases work on the record and the design data, while TopBarTest
 * adds a lobby scene, a top bar and a talent page so that the effect of an update on the screen
 * can be read too. A case seeds fields through PlayerInfoTestAccess::Edit, calls one update and
 * compares Record() with the expected values. For the bar it matters whether a change counts up,
 * which leaves the old value in a calc field, or is redrawn at once, which writes the text.
 * ExpTest runs the level-up rule over a table of cases.
 */
#include "game/account/record/player_info.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/events/mission_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/items/ability_manager.h"
#include "game/lobby_core/upper_ui_manager.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using record_test::RecordTest;

class TopBarTest : public RecordTest {
protected:
    TopBarTest() {
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        // Scene 0 is the lobby for these tests; the stage scene test sets 2 and creates no bar.
        scenes->sceneIdx = 0;
        bar = engine::GameObject::Create("UpperUI")->AddComponent<UpperUIManager>();
        talents = engine::GameObject::Create("Ability")->AddComponent<AbilityManager>();
        talents->goldText = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
        // The price lies between the balances of the gold test: 1500 gold covers 1200 and shows it
        // plain, 1100 does not and shows it in red.
        store->upgradeAbilityInfo[0] = UpgradeAbilityInfo{0, 1200, 0};
        PlayerInfoTestAccess::Edit(*record).userGold = 1000;
        PlayerInfoTestAccess::Edit(*record).userRuby = 200;
        // No balance here is -1, so a calc field still at -1 proves that no count-up was started.
        bar->calcGold = -1;
        bar->calcRuby = -1;
    }
    ScenesManager* scenes = nullptr;
    UpperUIManager* bar = nullptr;
    AbilityManager* talents = nullptr;
};

TEST_F(RecordTest, CreationGivesTheDefaultsAndFiftyNumberedSlots) {
    ASSERT_EQ(PlayerInfo::instance, record);
    ASSERT_EQ(record->Record().statusInfo.size(), 50u);
    for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(record->Record().statusInfo[i].statusIndex, i);
    EXPECT_EQ(record->Record().maxEnergy, 20);
    EXPECT_EQ(record->Record().userMysticCube_pity, -1);
    EXPECT_EQ(record->Record().selectedEventDifficulty, -1);
    EXPECT_EQ(record->Record().selectedRaidHeroIdx, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(record->Record().squareHeroInfo.moveSpeed, 7);
    EXPECT_TRUE(record->Record().isFirst);
    EXPECT_TRUE(record->Record().lobby_alarm_golden);
}

TEST_F(RecordTest, SecondRecordLeavesTheFirstRecordsDataUntouched) {
    PlayerInfoTestAccess::Edit(*record).userGold = 777;
    Slot(0).statusItem = 5;
    PlayerInfo* second = engine::GameObject::Create("Second")->AddComponent<PlayerInfo>();
    // The duplicate is gone once a frame has run, so the pointer to it must not be used after this
    // step.
    StepFrames(1);
    EXPECT_EQ(PlayerInfo::instance, record);
    EXPECT_EQ(record->Record().userGold, 777);
    EXPECT_EQ(record->Record().statusInfo[0].statusItem, 5);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    (void)second;
}

// The names are filled in when the first frame runs, not on creation, hence the step before the
// first check. The fixture starts in language 2 and its destructor clears the refresher, so a
// later language change cannot reach a dead record.
TEST_F(RecordTest, SlotsAreNamedAtStartAndOnLanguageChange) {
    StepFrames(1);
    EXPECT_EQ(record->Record().statusInfo[0].statusName, "Attack");
    EXPECT_EQ(record->Record().statusInfo[20].statusName, "Max HP");
    ASSERT_TRUE(store->ChangeLanguage(6)) << store->loadError;
    EXPECT_EQ(record->Record().statusInfo[0].statusName, "Angriff");
}

// A loss skips the count-up even with false as the second argument: 200 - 50 is written as 150 and
// calcRuby keeps its marker.
TEST_F(TopBarTest, NegativeRubyRedrawsAtOnceAndLeavesTheCountUp) {
    record->UpdateRuby(-50, false);
    EXPECT_EQ(record->Record().userRuby, 150);
    EXPECT_EQ(bar->rubyText, "150");
    EXPECT_EQ(bar->calcRuby, -1);
}

TEST_F(TopBarTest, GoldRewardCountsUpFromTheOldValueAndRefreshesTalents) {
    record->UpdateUserGold(500, false);
    EXPECT_EQ(record->Record().userGold, 1500);
    EXPECT_EQ(bar->calcGold, 1000);
    // The text stays empty because the count-up has only been given its starting value, 1000.
    EXPECT_EQ(bar->goldText, "");
    // The talent page redraws the next level's price against the new gold at once.
    EXPECT_EQ(talents->goldText->text, "1200");
    record->UpdateUserGold(-400, true);
    EXPECT_EQ(bar->goldText, "1,100");
    EXPECT_EQ(talents->goldText->text, "<color=#F83537>1200</color>");
}

// SetEnergy does not clamp to maxEnergy, which is 20 by default, so the bar may show more than the
// cap.
TEST_F(TopBarTest, EnergyIsSetAboveTheCap) {
    record->SetEnergy(25, true);
    EXPECT_EQ(record->Record().userEnergy, 25);
    EXPECT_EQ(bar->energyText, "25 / 20");
}

TEST_F(TopBarTest, DailyMissionPointsKeepTheOldValueForTheBar) {
    PlayerInfoTestAccess::Edit(*record).userDailyMissionExp = 40;
    record->UpdateUserDailyMissionExp(20);
    EXPECT_EQ(bar->calcDailyMissionExp, 40);
    EXPECT_EQ(record->Record().userDailyMissionExp, 60);
}

// wantRuby is the gain on top of the 200 ruby that TopBarTest seeds, and wantAchieve is the number
// of levels gained.
struct ExpCase {
    int32_t level, exp, gain;
    int32_t wantLevel, wantExp, wantRuby, wantAchieve;
};

class ExpTest : public TopBarTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(ExpTest, LevelUpRule) {
    const ExpCase& c = GetParam();
    PlayerInfoTestAccess::Edit(*record).userLevel = c.level;
    PlayerInfoTestAccess::Edit(*record).userExp = c.exp;
    record->UpdateUserExp(c.gain);
    EXPECT_EQ(record->Record().userLevel, c.wantLevel);
    EXPECT_EQ(record->Record().userExp, c.wantExp);
    EXPECT_EQ(record->Record().userRuby, 200 + c.wantRuby);
    EXPECT_EQ(record->Record().userAchieveInfo[2], c.wantAchieve);
    // The bar gets the experience and level from before the gain, even when no level is reached.
    EXPECT_EQ(bar->calcExp, c.exp);
    EXPECT_EQ(bar->calcLevel, c.level);
}

// Each fixture level costs 100 experience and pays 100 ruby. From level 64, 250 buys one level and
// leaves 150, since level 65 has no row to pay for. From level 10 the largest gain buys 55 levels
// for 5500.
INSTANTIATE_TEST_SUITE_P(Cases, ExpTest,
                         ::testing::Values(ExpCase{65, 50, 1000, 65, 1050, 0, 0},  // top level: exp only
                                           ExpCase{64, 0, 250, 65, 150, 100, 1},   // two levels' worth
                                           ExpCase{10, 10, 300, 13, 10, 300, 3},   // three levels
                                           ExpCase{10, 10, 89, 10, 99, 0, 0},      // not enough
                                           ExpCase{10, 0, 2147483647, 65, 2147478147, 5500,
                                                   55}));  // saturates

TEST_F(TopBarTest, LevelUpInTheLobbyRedrawsRubyAndRechecksAchievements) {
    auto* missions = engine::GameObject::Create("Missions")->AddComponent<Mission_Manager>();
    // With the other achievements needing 5 and counting 0, only number 2, which needs a single
    // level-up, can turn the reward flag on.
    for (auto& [key, achieve] : store->achieveInfo) achieve.achieveUnit = 5;
    store->achieveInfo[2].achieveUnit = 1;
    PlayerInfoTestAccess::Edit(*record).userLevel = 5;
    record->UpdateUserExp(100);
    EXPECT_EQ(bar->rubyText, "300");
    EXPECT_TRUE(missions->canReward_achieve);
}

TEST_F(RecordTest, LevelUpInAStageSceneAddsRubyWithoutATopBar) {
    auto* scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
    scenes->sceneIdx = 2;
    PlayerInfoTestAccess::Edit(*record).userLevel = 5;
    record->UpdateUserExp(100);
    EXPECT_EQ(record->Record().userLevel, 6);
    EXPECT_EQ(record->Record().userRuby, 100);
}

// Level 6 takes 100 of the 1000; with no row for level 7 the remaining 900 stay as experience.
TEST_F(RecordTest, MissingLevelRowStopsTheLevelUp) {
    store->levelInfo.erase(7);
    PlayerInfoTestAccess::Edit(*record).userLevel = 6;
    record->UpdateUserExp(1000);
    EXPECT_EQ(record->Record().userLevel, 7);
    EXPECT_EQ(record->Record().userExp, 900);
}

}  // namespace
