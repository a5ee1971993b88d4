// The level-up skill choice of a chapter stage built from the content: its opening, the locked offers, a
// touch on an offer, the reroll, the waiting of a second choice and the extra first pick.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/input/input_injector.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/account/record/user_hero_info.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/hero/skill_button.h"
#include "game/hero/skill_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

TEST(SkillChoiceRooms, NoChoiceInTheLastRoomOfEachMode) {
    // The room that offers no choice depends on the mode. The bossNode flag decides only for the
    // dungeon: room 3 with it has no choice and room 20 without it has one, while survival's room
    // 30 keeps its choice even with the flag set.
    struct Case {
        GameMode mode;
        int32_t room;
        bool bossNode;
        bool choiceLess;
    };
    const Case cases[] = {
        {GameMode::Normal, 20, false, true},          {GameMode::Normal, 19, false, false},
        {GameMode::Normal, 10, false, false},         {GameMode::Event_Melee, 30, false, true},
        {GameMode::Event_Range, 30, false, true},     {GameMode::Event_Melee, 20, false, false},
        {GameMode::Event_Boss, 10, false, true},      {GameMode::Event_Boss, 20, false, false},
        {GameMode::Dungeon, 3, true, true},           {GameMode::Dungeon, 20, false, false},
        {GameMode::Event_Top_Path, 20, false, false}, {GameMode::Survival, 30, true, false},
    };
    for (const Case& c : cases) {
        // The function takes the mode as a plain number, hence the cast. The message prints the
        // same number because the enum class has no stream output of its own.
        EXPECT_EQ(UIManager::IsChoiceLessRoom(static_cast<int32_t>(c.mode), c.room, c.bossNode), c.choiceLess)
            << static_cast<int32_t>(c.mode) << " room " << c.room;
    }
}

TEST(SkillChoiceFlash, GetWordLeadsInEnglishOnlyAndTrailsElsewhere) {
    // The arguments are the language, the word for "get" and the skill's name. Only the order of
    // the last two changes with the language.
    EXPECT_EQ(UIManager::SelectedSkillLine("EN", "Get", "Multishot"), "Get Multishot");
    EXPECT_EQ(UIManager::SelectedSkillLine("KR", "획득", "멀티샷"), "멀티샷 획득");
    EXPECT_EQ(UIManager::SelectedSkillLine("JP", "獲得", "A"), "A 獲得");
}

class SkillChoiceTest : public StageTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the edits below need the player it provides.
        StageTest::SetUp();
        // A sword hero: the skill manager offers skills only to a hero with an attack class.
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 1;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
    }
    SkillManager& Skills() { return *SkillManager::instance; }
    UIManager& Ui() { return *UIManager::instance; }
    // Returns a copy, so a test can hold on to the offers and compare them with those after a
    // reroll.
    std::array<int32_t, 3> Offers() { return Skills().selectedRandomSkillIdx; }
    bool RerollShown() { return Ui().skillResetButton->gameObject()->activeSelf(); }
    // True only when every button accepts a touch. Tests poll it through RunUntil, because the
    // offers stay locked while the choice is opening.
    bool Unlocked() {
        for (const auto& b : Skills().skillButtons)
            if (!b->canSelect) return false;
        return true;
    }
    // A level-up whose choice opens (after the level-up effect).
    void LevelUp() {
        game->PlayerLevelUp();
        // Steps past the level-up effect, since the choice does not open within the call above.
        StepSeconds(0.35f);
    }
};

TEST_F(SkillChoiceTest, FirstChoiceFreezesTheStageAndATouchOnAnUnlockedOfferTakesIt) {
    LoadStage();
    BeginPlay(true);
    ASSERT_TRUE(SkillChoiceOpen());
    EXPECT_TRUE(Ui().OnUIPanel);
    // The run's first pick has no level-up heading.
    EXPECT_FALSE(Ui().skillLevelUpImgae->activeSelf());
    const std::array<int32_t, 3> offers = Offers();
    // A set drops duplicates, so a size of 3 means that the three offers are all different.
    EXPECT_EQ(std::set<int32_t>(offers.begin(), offers.end()).size(), 3u);
    // The open choice is also kept in the stored preferences: one flag for the panel and one key
    // per offer, "OnSkillPanel0" to "OnSkillPanel2", holding the skill ids in button order.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel"), 1);
    for (size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel" + std::to_string(i)), offers[i]);
        EXPECT_EQ(Skills().skillButtons[i]->skillNameText->text, Skills().RandomSkillName(offers[i]));
    }
    // The opening's end unlocks the offers.
    ASSERT_TRUE(RunUntil([&] { return Unlocked(); }, 120));
    const size_t pick = 2;
    const int32_t id = offers[pick];
    // Read before the click, so that the pick can be checked as one level more than before. The
    // list is indexed by skill id, not by button.
    const int32_t level = PlayerStatus::instance->playerSkills[static_cast<size_t>(id)];
    ASSERT_EQ(engine::InputInjector::ClickObject(Skills().skillButtons[pick]->gameObject()),
              engine::InputInjector::ClickResult::Queued);
    // The click is only queued by the injector, so frames have to pass before its effect can be
    // read.
    StepFrames(3);
    EXPECT_EQ(PlayerStatus::instance->playerSkills[static_cast<size_t>(id)], level + 1);
    EXPECT_FALSE(SkillChoiceOpen());
    EXPECT_FALSE(Ui().OnUIPanel);
    EXPECT_EQ(Ui().selectedSkillText->text, "Get " + Skills().RandomSkillName(id));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel"), 0);
    // Taking a skill clears the stored offers to -1 rather than 0, since 0 could be read as a
    // skill id.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel0"), -1);
    // Each acquired id is followed by a comma, the last one too, so one pick of skill 7 would be
    // stored as "7,".
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredSkills"), std::to_string(id) + ",");
    // A later level-up's choice carries the heading.
    LevelUp();
    ASSERT_TRUE(SkillChoiceOpen());
    EXPECT_TRUE(Ui().skillLevelUpImgae->activeSelf());
}

TEST_F(SkillChoiceTest, ALevelUpDuringTheChoiceWaitsAndOpensWithAFreshRollAfterThePick) {
    LoadStage();
    BeginPlay(true);
    ASSERT_TRUE(SkillChoiceOpen());
    LevelUp();
    StepFrames(10);
    // The first choice is still the one in force, as the second level-up must neither replace nor
    // close it.
    ASSERT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel"), 1);
    const int32_t taken = TakePick(0);
    ASSERT_GE(taken, 0);
    // The waiting choice opens on the next frame with offers of its own, never the one just taken when
    // it has reached its top level.
    StepFrames(2);
    ASSERT_TRUE(SkillChoiceOpen());
    EXPECT_TRUE(Ui().OnUIPanel);
    // Checks that each offer can still be taken instead of comparing it with the skill just
    // picked, because that skill may be offered again while it is below its top level.
    for (const int32_t id : Offers()) EXPECT_TRUE(Skills().CanSelect(id)) << id;
    TakePick(1);
    StepFrames(2);
    EXPECT_FALSE(SkillChoiceOpen());
    // Two level-ups lead to two acquired skills, so the waiting choice was neither lost nor opened
    // twice.
    EXPECT_EQ(SkillManager::instance->acquiredSkillList.size(), 2u);
}

TEST_F(SkillChoiceTest, NoChoiceOpensInRoomTwenty) {
    GameManager& run = LoadStage();
    BeginPlay();
    // Changes only the room number after play has begun. In the normal mode, room 20 is the one
    // without a choice.
    run.currentStage = 20;
    LevelUp();
    // Waits well beyond the usual opening, so a choice that was merely delayed would be caught
    // too.
    StepSeconds(1.0f);
    EXPECT_FALSE(SkillChoiceOpen());
    EXPECT_FALSE(Ui().OnUIPanel);
}

TEST_F(SkillChoiceTest, RerollButtonShowsWithATicketOncePerOfferAndAgainOnTheNextOffer) {
    GameManager& run = LoadStage();
    // The ticket count is set before play begins, so the first choice already opens without one.
    PlayerInfoTestAccess::Edit(*player).skill_reset_ticket = 0;
    BeginPlay(true);
    ASSERT_TRUE(RunUntil([&] { return Unlocked(); }, 120));
    EXPECT_FALSE(RerollShown());  // no ticket
    // A press that cannot buy a reroll leaves the offers to be taken.
    run.CanResetSkill();
    // A refused reroll must not leave the buttons locked or the pause blocked, or the player would
    // be stuck in the choice.
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(Ui().canOpenPause);
    TakePick();
    PlayerInfoTestAccess::Edit(*player).skill_reset_ticket = 1;
    LevelUp();
    ASSERT_TRUE(RunUntil([&] { return Unlocked(); }, 120));
    ASSERT_TRUE(RerollShown());
    EXPECT_TRUE(run.canResetSkill);
    // The backend confirmed the ticket: the offer is rolled again and locked until its opening ends.
    Skills().EndSelect();
    Ui().ResetSkill();
    // The reroll uses up the permission for this offer, which is why the button disappears with
    // it.
    EXPECT_FALSE(run.canResetSkill);
    EXPECT_FALSE(RerollShown());
    EXPECT_TRUE(SkillChoiceOpen());
    const std::array<int32_t, 3> after = Offers();
    // The stored ids, the buttons and the manager's list must all carry the new roll. If one were
    // left behind, a button could show one skill and give another.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel" + std::to_string(i)), after[i]);
        EXPECT_EQ(Skills().skillButtons[i]->skillIdx, after[i]);
        EXPECT_FALSE(Skills().skillButtons[i]->canSelect);
    }
    EXPECT_EQ(std::set<int32_t>(after.begin(), after.end()).size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return Unlocked(); }, 120));
    // Unlocking the new offers must not bring the button back, since this offer has already had
    // its reroll.
    EXPECT_FALSE(RerollShown());
    // A second reroll of the same offer changes nothing.
    Ui().ResetSkill();
    // Neither the ids nor the locks change, so the repeated call did not start another opening.
    EXPECT_EQ(Offers(), after);
    EXPECT_TRUE(Unlocked());
    TakePick();
    LevelUp();
    ASSERT_TRUE(RunUntil([&] { return Unlocked(); }, 120));
    EXPECT_TRUE(RerollShown());
}

TEST_F(SkillChoiceTest, RerollActsOnlyInChapterAndEventRuns) {
    GameManager& run = LoadStage();
    BeginPlay(true);
    ASSERT_TRUE(RunUntil([&] { return Unlocked(); }, 120));
    const std::array<int32_t, 3> offers = Offers();
    for (const GameMode mode :
         {GameMode::Event_Top_Path, GameMode::Dungeon, GameMode::Survival, GameMode::Raid}) {
        GameModeManager::instance->gameMode = mode;
        // Set again for every mode, so finding it still true afterwards shows that ResetSkill did
        // nothing instead of spending the permission.
        run.canResetSkill = true;
        Ui().ResetSkill();
        EXPECT_TRUE(run.canResetSkill) << static_cast<int32_t>(mode);
        EXPECT_EQ(Offers(), offers);
        EXPECT_TRUE(Unlocked());
    }
}

TEST_F(SkillChoiceTest, HeroZeroInSkinTwoTakesTwoFirstPicksOnceARun) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroSkin = 2;
    LoadStage();
    BeginPlay(true);
    ASSERT_GE(TakePick(), 0);
    // The second first pick opens at once.
    EXPECT_TRUE(SkillChoiceOpen());
    // The extra first pick is remembered in the stored preferences, which keeps it from being
    // granted again in the same run.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("heroSkinEffect2"), 1);
    ASSERT_GE(TakePick(), 0);
    EXPECT_FALSE(SkillChoiceOpen());
    // Another level-1 choice of the same run comes once.
    Ui().OnSkillSelectPanel(false);
    ASSERT_GE(TakePick(), 0);
    EXPECT_FALSE(SkillChoiceOpen());
    // Two first picks and one from the later choice make three. A repeated extra pick would have
    // left a choice open above.
    EXPECT_EQ(Skills().acquiredSkillList.size(), 3u);
}

// A tower path manager with its floor, flag and path map calls.
class TowerPathRun : public GameManager, public TowerPathStageMode {
public:
    // Here the flag for the extra pick belongs to the manager itself, so the test can tell it from
    // the stored preference of a chapter run.
    bool HeroSkinEffect2() const override { return flag; }
    void SetHeroSkinEffect2(bool on) override { flag = on; }
    int32_t CurrentFloor() const override { return floor; }
    int32_t TowerPoints() const override { return points; }
    // Counts the calls, so the test can check both that the first path waits for the last first
    // pick and that it is made only once.
    void InitPath() override { ++paths; }
    void SetCurrentPosEffect() override { ++marks; }
    void SetCurrentPathNodeSize(bool _isSelect) override { sizedForChoice = _isSelect; }
    bool flag = false;
    int32_t floor = 0;
    int32_t points = 0;
    int32_t paths = 0;
    int32_t marks = 0;
    bool sizedForChoice = false;
};

TEST_F(SkillChoiceTest, OnTheTowerPathTheFlagLivesOnTheManagerAndTheFirstPathFollowsTheFirstPick) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroSkin = 2;
    LoadStage();
    BeginPlay(true);
    auto* tower = engine::GameObject::Create("TowerPath")->AddComponent<TowerPathRun>();
    tower->reportReadyOnStart = false;
    // The tower manager is installed while the first choice, opened under the chapter's manager,
    // is still showing. The picks below are therefore handled by the tower's rules.
    GameModeManager::instance->gameManager = tower;
    GameModeManager::instance->gameMode = GameMode::Event_Top_Path;
    ASSERT_GE(TakePick(), 0);
    EXPECT_TRUE(tower->flag);
    // The chapter's stored flag has to stay unset, because on the tower path only the manager
    // remembers the extra pick.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("heroSkinEffect2", 0), 0);
    // The first pick leads straight to the extra one, so the path must not be started yet. It
    // follows after the second pick.
    EXPECT_EQ(tower->paths, 0);
    ASSERT_TRUE(SkillChoiceOpen());
    ASSERT_GE(TakePick(), 0);
    EXPECT_EQ(tower->paths, 1);
    // Past floor 0 a pick leads nowhere.
    tower->floor = 3;
    Ui().OnSkillSelectPanel(false);
    TakePick();
    // The count is unchanged: a pick on floor 3 does not start the path anew.
    EXPECT_EQ(tower->paths, 1);
}

}  // namespace
}  // namespace stage_test
