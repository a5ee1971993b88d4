// The mode panels of the stage interface against stand-in mode managers: the dungeon's and survival's
// story panels, the tower path map and the raid's panels.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/stage/mode_panels.h"
#include "engine/input/input_injector.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/hero/player_controller.h"
#include "game/stage/ui/boss_hp_bar.h"
#include "game/stage/ui/raid_skill_panel_manager.h"
#include "game/stage/ui/side_story_mode.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

// Records what the interface asks of a side-story mode.
class SideStoryCalls {
public:
    // Keeps the requests in arrival order, each as a plain string with its argument, so one
    // comparison with a list such as {"init 1", "off", "boss off"} checks the kind, the order and
    // the number of calls.
    std::vector<std::string> calls;
};

// One component is both the stage's manager and the dungeon mode, so it can be installed as
// GameModeManager's gameManager and still answer the dungeon's own questions.
class DungeonRun : public GameManager, public DungeonStageMode, public SideStoryCalls {
public:
    void InitSubStoryPanel(int32_t _idx) override { calls.push_back("init " + std::to_string(_idx)); }
    void OffSubStoryPanel() override { calls.push_back("off"); }
    void OffBossAppearStory() override { calls.push_back("boss off"); }
    bool IsOnBossNode() const override { return bossNode; }
    bool IsOnDungeonMap() const override { return mapOpen; }
    // Closing the map only clears the flag that IsOnDungeonMap reports. It is not added to the
    // call list, so the story cases can compare their lists exactly.
    void OffDungeonMap() override { mapOpen = false; }
    bool bossNode = false;
    bool mapOpen = false;
};

class SurvivalRun : public GameManager, public SurvivalStageMode, public SideStoryCalls {
public:
    void InitSubStoryPanel(int32_t _idx) override { calls.push_back("init " + std::to_string(_idx)); }
    void OffSubStoryPanel() override { calls.push_back("off"); }
    void OffBossAppearStory() override { calls.push_back("boss off"); }
    // Shares the list with the story calls, so a second start of the waves would show up as an
    // extra entry.
    void StartSpawn() override { calls.push_back("spawn"); }
    // The token count and the boss health below are fixed values that the survival test looks for
    // again, 12 in the counter's text and 48000 in bossHpBarMax.
    int32_t SurvivalTokens() const override { return 12; }
    int32_t BossMaxHp() const override { return 48000; }
};

class PathRun : public GameManager, public TowerPathStageMode {
public:
    bool HeroSkinEffect2() const override { return false; }
    void SetHeroSkinEffect2(bool) override {}
    int32_t CurrentFloor() const override { return floor; }
    int32_t TowerPoints() const override { return 7; }
    void InitPath() override {}
    void SetCurrentPosEffect() override { ++marks; }
    // Stores the argument of each call instead of a count, so an opening for choosing (true) can
    // be told from one for looking (false).
    void SetCurrentPathNodeSize(bool _isSelect) override { sizes.push_back(_isSelect); }
    int32_t floor = 0;
    int32_t marks = 0;
    std::vector<bool> sizes;
};

class RaidRun : public GameManager, public RaidStageMode {
public:
    int64_t RaidTotalDamage() const override { return total; }
    // The turn is the position of the pick, 0 to 2, not a hero's index. It indexes the array
    // without a check, so a call outside that range is undefined behaviour.
    int64_t RaidHeroDamage(int32_t turn) const override { return heroes[static_cast<size_t>(turn)]; }
    int64_t total = 0;
    std::array<int64_t, 3> heroes{};
};

// Replaces the filling of the panel with a counter, so the raid test can tell that the interface
// asked for it, and how often, without any skill data.
class RaidPanel : public RaidSkillPanelManager {
public:
    void InitSkillPanel() override { ++filled; }
    int32_t filled = 0;
};

class ModePanelTest : public StageTest {
protected:
    // The chapter stage with the hero in play, run by a stand-in manager of `mode`.
    template <typename Run>
    Run& Enter(GameMode mode) {
        // A sword hero: a hero of an attack class is offered level-up skills.
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 1;
        // Both hero fields are edited before LoadStage, so the stage is loaded and play begins
        // with the sword hero already in place.
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
        LoadStage();
        BeginPlay();
        // One of the preloaded rooms stands for the mode's room in play.
        room = game->currentStageInfo ? game->currentStageInfo.get()
                                      : (game->stageInfos.empty() ? nullptr : game->stageInfos[0].get());
        // A fatal ASSERT returns without a value and so cannot be used in a function that returns
        // a reference. A test that goes on to use the room must assert it again itself.
        EXPECT_NE(room, nullptr);
        auto* run = engine::GameObject::Create("ModeRun")->AddComponent<Run>();
        // Cleared straight after the component is added, before the test steps any frame.
        run->reportReadyOnStart = false;
        run->currentStageInfo = room;
        // The manager and the mode are changed together: the mode selects the branch the interface
        // takes, and the manager has to implement that mode's calls.
        GameModeManager::instance->gameManager = run;
        GameModeManager::instance->gameMode = mode;
        UIManager& ui = *UIManager::instance;
        // Builds the mode panels into the interface's two canvases. It has to come before a test
        // opens one, because the tests read panel members such as topPathPanel directly.
        content::stage::BuildModePanels(ui, ui.canvasRT.get(), ui.hudCanvesRT.get());
        return *run;
    }
    UIManager& Ui() { return *UIManager::instance; }
    StageInfo* room = nullptr;
};

TEST_F(ModePanelTest, DungeonStoryPanelHoldsTheStageAndEachPartEndsItsOwnWay) {
    // Each row is one story part with its expected outcome. Part 0 only closes its panel, parts 1
    // and 2 also dismiss the boss story and bring the room back, and part 4 makes no closing call
    // and ends the run instead.
    struct Case {
        int32_t idx;
        std::vector<std::string> calls;
        bool roomShown;
        bool ended;
    };
    const Case cases[] = {
        {0, {"init 0", "off"}, false, false},
        {1, {"init 1", "off", "boss off"}, true, false},
        {2, {"init 2", "off", "boss off"}, true, false},
        {4, {"init 4"}, false, true},
    };
    for (const Case& c : cases) {
        // Entering again for each row gives a new manager with an empty call list, so rows cannot
        // add to each other's calls.
        DungeonRun& run = Enter<DungeonRun>(GameMode::Dungeon);
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(Ui().playerCtrl);
        // The room starts hidden, so finding it active afterwards proves that closing the story
        // showed it. For parts 0 and 4 it has to stay hidden.
        room->gameObject()->SetActive(false);
        // Both hero flags are preset to the opposite of what is expected after closing, otherwise
        // the checks would pass even if closing left them alone.
        Ui().playerCtrl->canMove = false;
        Ui().playerCtrl->useUltimate = true;
        Ui().OnStoryPanel_Dungeon(c.idx);
        EXPECT_TRUE(Ui().OnUIPanel);
        EXPECT_TRUE(Ui().isStoryBossStop);
        Ui().OffStoryPanel_Dungeon(c.idx);
        EXPECT_EQ(run.calls, c.calls) << c.idx;
        EXPECT_EQ(room->gameObject()->activeSelf(), c.roomShown) << c.idx;
        EXPECT_FALSE(Ui().isStoryBossStop);
        EXPECT_TRUE(Ui().playerCtrl->canMove);
        EXPECT_FALSE(Ui().playerCtrl->useUltimate);
        // The boss clear's story ends the run: the result holds the stage.
        EXPECT_EQ(run.gameState == GameState::End, c.ended) << c.idx;
        // The panel flag normally drops when the story closes. For part 4 it stays up, while
        // isStoryBossStop is cleared for every part.
        EXPECT_EQ(Ui().OnUIPanel, c.ended) << c.idx;
    }
}

TEST_F(ModePanelTest, DungeonBossNodeOffersNoChoiceAndTheBackKeyClosesItsMapFirst) {
    DungeonRun& run = Enter<DungeonRun>(GameMode::Dungeon);
    run.bossNode = true;
    // No frame is stepped before the check, so it covers what the request does at once on a boss
    // node.
    Ui().OnSkillSelectPanel(false);
    EXPECT_FALSE(SkillChoiceOpen());
    run.mapOpen = true;
    engine::InputInjector::PressBack();
    StepFrames(2);
    EXPECT_FALSE(run.mapOpen);
    // One press has one effect: it is used up by closing the map and does not also open the pause.
    EXPECT_FALSE(Ui().isOnPausePanel);
}

TEST_F(ModePanelTest, SurvivalStoryEndsBringTheBossBarThePlayOrTheResult) {
    {
        SurvivalRun& run = Enter<SurvivalRun>(GameMode::Survival);
        Ui().OnStoryPanel_Survival(1);
        EXPECT_TRUE(Ui().OnUIPanel);
        EXPECT_EQ(run.calls, (std::vector<std::string>{"init 1"}));
        // Closing part 1 hands over to the boss fight: the health bar appears with the manager's
        // maximum, and the stage is free to move again.
        Ui().OffStoryPanel_Survival(1);
        EXPECT_EQ(run.calls, (std::vector<std::string>{"init 1", "off", "boss off"}));
        EXPECT_TRUE(Ui().isBossHpBarShown);
        EXPECT_EQ(Ui().bossHpBarMax, 48000);
        EXPECT_FALSE(Ui().OnUIPanel);
        EXPECT_FALSE(Ui().isStoryBossStop);
        // The counter shows the run's tokens.
        Ui().UpdateAcquiredUserGoldText();
        EXPECT_EQ(Ui().acquiredUserGoldText->text, "12");
    }
    // A second run is entered so that the part 2 story starts from an unused manager. The block
    // above keeps its own `run` out of this scope.
    SurvivalRun& run = Enter<SurvivalRun>(GameMode::Survival);
    Ui().OnStoryPanel_Survival(2);
    Ui().OffStoryPanel_Survival(2);
    EXPECT_EQ(run.gameState, GameState::End);
    // The run must end with result 1, not merely reach the End state.
    EXPECT_EQ(run.endResult, 1);
}

TEST_F(ModePanelTest, SurvivalWavesStartAfterTheFirstPickOnly) {
    SurvivalRun& run = Enter<SurvivalRun>(GameMode::Survival);
    // The level is set by hand because it separates the two picks: the one made at level 1 starts
    // the waves, the one at level 2 does not.
    PlayerStatus::instance->level = 1;
    Ui().OnSkillSelectPanel(false);
    // TakePick gives a negative value when nothing was taken. Asserting here keeps a choice that
    // never opened from looking like a fault in the spawn calls.
    ASSERT_GE(TakePick(), 0);
    EXPECT_EQ(run.calls, (std::vector<std::string>{"spawn"}));
    PlayerStatus::instance->level = 2;
    Ui().OnSkillSelectPanel(false);
    ASSERT_GE(TakePick(), 0);
    // Still the single "spawn" of the first pick, so the waves were not started a second time.
    EXPECT_EQ(run.calls.size(), 1u);
}

TEST(TowerPathMap, NextBossFloorIsTheNextMultipleOfTen) {
    // The result is strictly above the given floor, so a boss floor leads on to the next one: 9
    // gives 10, but 10 gives 20. In these rows it equals (floor / 10 + 1) * 10 with integer
    // division, for instance 13 / 10 = 1, then 2 * 10 = 20.
    const int32_t cases[][2] = {{0, 10}, {1, 10}, {9, 10}, {10, 20}, {13, 20}, {29, 30}};
    for (const auto& c : cases) EXPECT_EQ(UIManager::NextBossFloor(c[0]), c[1]) << c[0];
}

TEST_F(ModePanelTest, PathMapShowsTheHeroAndLetsTheBackKeyCloseItOnlyWhenLooking) {
    PathRun& run = Enter<PathRun>(GameMode::Event_Top_Path);
    PlayerStatus& hero = *PlayerStatus::instance;
    // Health is set to half and the ultimate to 2 of 5, so each bar has a width that neither an
    // empty nor a full bar would give.
    hero.myMaxHp = 1000;
    hero.myCurrentHp = 500;
    hero.UltimateCount = 5;
    hero.myCurrentUltimateCount = 2;
    run.floor = 13;
    Ui().OnTopPathPanel(true);
    EXPECT_TRUE(Ui().topPathPanel->activeSelf());
    EXPECT_TRUE(Ui().isOnPathPanel);
    // canOnPathPanel is false while the player has to choose a node and true when the map is only
    // looked at. The back key checks below follow the same split.
    EXPECT_FALSE(Ui().canOnPathPanel);
    EXPECT_TRUE(Ui().OnUIPanel);
    // The label names the next boss floor, not the current one: the hero is on floor 13, so it
    // reads 20.
    EXPECT_EQ(Ui().pathDesStageText->text, "20");
    EXPECT_NEAR(Ui().pathHpBarRect->sizeDelta().x, 130.0f, 0.5f);
    EXPECT_FLOAT_EQ(Ui().pathHpBarRect->sizeDelta().y, 43.0f);
    // The width is the filled share of 248, here 2 / 5 * 248 = 99.2.
    EXPECT_FLOAT_EQ(Ui().pathManaBarRect->sizeDelta().x, 2.0f / 5.0f * 248.0f);
    EXPECT_FLOAT_EQ(Ui().pathManaBarRect->sizeDelta().y, 25.0f);
    EXPECT_EQ(Ui().pathHpText->text, std::to_string(hero.myCurrentHp));
    EXPECT_EQ(Ui().pathManaText->text, "2 / 5");
    EXPECT_EQ(Ui().pathPointText->text, "x 7");
    EXPECT_EQ(run.marks, 1);
    // The argument of OnTopPathPanel reaches the manager unchanged, so this opening for a choice
    // records true.
    EXPECT_EQ(run.sizes, (std::vector<bool>{true}));
    // Choosing: the back key does nothing (no pause either).
    engine::InputInjector::PressBack();
    StepFrames(2);
    EXPECT_TRUE(Ui().isOnPathPanel);
    EXPECT_FALSE(Ui().isOnPausePanel);
    Ui().OffTopPathPanel();
    EXPECT_FALSE(Ui().topPathPanel->activeSelf());
    EXPECT_FALSE(Ui().OnUIPanel);
    // Closing also restores canOnPathPanel, which the opening for a choice had cleared.
    EXPECT_TRUE(Ui().canOnPathPanel);
    // Looking: the back key closes the map, and the next press pauses.
    Ui().OnTopPathPanel(false);
    EXPECT_TRUE(Ui().canOnPathPanel);
    EXPECT_EQ(run.sizes, (std::vector<bool>{true, false}));
    engine::InputInjector::PressBack();
    StepFrames(2);
    EXPECT_FALSE(Ui().isOnPathPanel);
    // The press that closes the map must not also pause. Only the following press, with no map
    // left to close, may do that.
    EXPECT_FALSE(Ui().isOnPausePanel);
    engine::InputInjector::PressBack();
    StepFrames(2);
    EXPECT_TRUE(Ui().isOnPausePanel);
    Ui().OffPausePanel();
    // The counter shows the run's tower points.
    Ui().UpdateAcquiredUserGoldText();
    EXPECT_EQ(Ui().acquiredUserGoldText->text, "7");
}

TEST_F(ModePanelTest, RaidPanelsListThePickedHeroesTheirDamageAndTheBossTime) {
    // The picks are hero indices, with -1 for an empty place. They are set before the panel is
    // initialised because its entries are shown or hidden by them.
    PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = {3, -1, 5};
    RaidRun& run = Enter<RaidRun>(GameMode::Raid);
    Ui().InitHeroDamagePanel();
    const bool shown[] = {true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Ui().raidHeroDamages[i]->activeSelf(), shown[i]) << i;
        // The hidden middle entry is reset to "0" as well, so no entry keeps an old text.
        EXPECT_EQ(Ui().raidHeroDamgeTexts[i]->text, "0") << i;
    }
    // The first argument is the place in the pick list, not the hero's index: place 2 belongs to
    // hero 5 here.
    Ui().UpdateHeroDamage(2, 1234567);
    EXPECT_EQ(Ui().raidHeroDamgeTexts[2]->text, "1,234,567");
    Ui().UpdateHeroDamage(3, 5);  // no such entry
    Ui().UpdateHeroDamage(-1, 5);
    // Entry 0 is still untouched, so neither index outside 0 to 2 was clamped onto the first
    // entry.
    EXPECT_EQ(Ui().raidHeroDamgeTexts[0]->text, "0");
    // A raid's total passes 32 bits.
    run.total = 3000000000LL;
    Ui().UpdateRaidTotalDamage();
    EXPECT_EQ(Ui().totalDamageText->text, "3,000,000,000");
    Ui().UpdateRaidBossTime(0.5f);
    // Half of the time gives a width of 350, while the height stays at 29.
    EXPECT_FLOAT_EQ(Ui().raidTimeRectT->sizeDelta().x, 350.0f);
    EXPECT_FLOAT_EQ(Ui().raidTimeRectT->sizeDelta().y, 29.0f);
}

TEST_F(ModePanelTest, RaidSkillPanelFillsAtOnceFreezesTheStageAndItsChoiceFreesIt) {
    Enter<RaidRun>(GameMode::Raid);
    auto* panel = engine::GameObject::Create("RaidPanel")->AddComponent<RaidPanel>();
    Ui().raidSkillPanelManager = panel;
    Ui().OnUIPanel = true;  // it does not wait for another panel
    Ui().OnRaidSkillPanel(false);
    // No frame is stepped between the call and this check, so the panel must be filled within the
    // call itself, and exactly once.
    EXPECT_EQ(panel->filled, 1);
    EXPECT_TRUE(Ui().raidSkillPanel->activeSelf());
    EXPECT_TRUE(Ui().OnUIPanel);
    Ui().OffRaidSkillPanel();
    EXPECT_FALSE(Ui().raidSkillPanel->activeSelf());
    EXPECT_FALSE(Ui().OnUIPanel);
}

// ---- the raid's result ----

TEST(RaidResultRules, TokensAndRubiesByTotalDamage) {
    // Most rows stand in pairs on both sides of a step: 99,999 still earns 5 tokens and 50 rubies,
    // 100,000 earns 6 and 51. The last row shows that nothing is added above 20,000,000, and its
    // damage is too large for a signed 32-bit integer.
    const struct {
        int64_t damage;
        int64_t tokens;
        int64_t rubies;
    } cases[] = {
        {0, 5, 50},
        {99'999, 5, 50},
        {100'000, 6, 51},
        {999'999, 10, 59},
        {1'000'000, 11, 60},
        {9'999'999, 19, 68},
        {10'000'000, 20, 75},
        {19'999'999, 24, 95},
        {20'000'000, 25, 100},
        {3'000'000'000, 25, 100},
    };
    for (const auto& c : cases) {
        const UIManager::RaidReward reward = UIManager::RaidResultReward(c.damage);
        EXPECT_EQ(reward.tokens, c.tokens) << c.damage;
        EXPECT_EQ(reward.rubies, c.rubies) << c.damage;
    }
}

TEST_F(ModePanelTest, RaidResultShowsEachPickedHeroTheFirstTopDamageAsMvpAndTheRewards) {
    RaidRun& run = Enter<RaidRun>(GameMode::Raid);
    UIManager& ui = Ui();
    ASSERT_TRUE(ui.raidResultPanel);
    // Heroes 2 and 5 picked, the third pick empty; hero 5 wears a skin.
    const auto skin = data->heroSkinInfo.begin();
    // The iterator is dereferenced below for the skin's key and name, so an empty skin table has
    // to stop the test here.
    ASSERT_NE(skin, data->heroSkinInfo.end());
    userHeroInfo skinned;
    skinned.hasHero = true;
    skinned.heroSkin = skin->first;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[5] = skinned;
    PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = {2, 5, -1};
    // The damages follow the order of the picks, so the first two belong to heroes 2 and 5. They
    // are equal on purpose, to test the tie.
    run.heroes = {700'000, 700'000, 0};
    run.total = 1'400'000;
    RaidRankingInfo unranked;
    unranked.ranking = 99999;
    PlayerInfoTestAccess::Edit(*player).my_ranking_raid[0] = unranked;
    ui.ShowRaidResult();

    EXPECT_TRUE(ui.raidResultPanel->activeSelf());
    EXPECT_TRUE(ui.exitButton->activeSelf());
    EXPECT_TRUE(ui.raidResultSlots[0]->activeSelf());
    EXPECT_TRUE(ui.raidResultSlots[1]->activeSelf());
    EXPECT_FALSE(ui.raidResultSlots[2]->activeSelf());
    EXPECT_FALSE(ui.raidResultSlotParent[2]->activeSelf());
    EXPECT_EQ(ui.raidHeroFirstNameTexts[0]->text, data->heroInfo.at(2).heroFirstName);
    EXPECT_EQ(ui.raidHeroLastNameTexts[0]->text, data->heroInfo.at(2).heroLastName);
    // A worn skin replaces only the first name. The last name still comes from the hero's own
    // entry.
    EXPECT_EQ(ui.raidHeroFirstNameTexts[1]->text, skin->second.skinName);
    EXPECT_EQ(ui.raidHeroLastNameTexts[1]->text, data->heroInfo.at(5).heroLastName);
    EXPECT_EQ(ui.raidResultDamageTexts[0]->text, "700,000");
    EXPECT_EQ(ui.raidResultTotalDamageText->text, "1,400,000");
    // A tie goes to the earlier hero.
    EXPECT_TRUE(ui.raidMvps[0]->activeSelf());
    EXPECT_FALSE(ui.raidMvps[1]->activeSelf());
    // 1.4 million: 1 + 10 tokens, 0 + 60 rubies, and the bonus of a player not yet ranked.
    EXPECT_EQ(ui.raidResultTokenText->text, "+ 11");
    // The 60 rubies for the damage and a bonus of 1000 make 1060. The bonus does not touch the
    // tokens.
    EXPECT_EQ(ui.raidResultRubyText->text, "+ 1060");

    // A ranked player gets no bonus; the strictly greater damage of a later hero makes it the MVP.
    PlayerInfoTestAccess::Edit(*player).my_ranking_raid[0]->ranking = 12;
    run.heroes = {100, 900, 0};
    // The total is set apart from the heroes' damages, which add up to only 1,000. The rewards
    // follow the total: 50,000 is below the first step, so 5 tokens and 50 rubies.
    run.total = 50'000;
    ui.ShowRaidResult();
    // The result is shown a second time on the same panel, so the mark left on the first hero has
    // to be taken away as well as the new one set.
    EXPECT_FALSE(ui.raidMvps[0]->activeSelf());
    EXPECT_TRUE(ui.raidMvps[1]->activeSelf());
    EXPECT_EQ(ui.raidResultTokenText->text, "+ 5");
    EXPECT_EQ(ui.raidResultRubyText->text, "+ 50");
}

}  // namespace
}  // namespace stage_test
