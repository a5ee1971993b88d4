/*
 * Drives the Stage scene and checks what a run leaves in PlayerPrefs and what is read back from
 * it. Tests either play or set run fields and then read the stored keys, or overwrite keys with
 * damaged values and call a load method. The run, the hero, the skill manager and the save manager
 * are reached through shared instances, so values have to be in place before the call that saves
 * or loads them. ResumeTest reloads the scene to go through a full resume. The last test saves
 * from a forked process into its own SQLite file.
 */
#include "game/stage/in_game_save_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <set>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/storage/sqlite_settings_store.h"

#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

// Where the expected value is 0, the read passes -1 as its default, so a key that was never
// written cannot pass for a stored zero.
TEST_F(StageTest, FreshRunStartsItsSaveAtRoomZero) {
    engine::PlayerPrefs::SetInt("KillEnemyCount", 9);  // left over from an earlier run
    // Hero and weapon have to be set before LoadStage, because the save is written while the stage
    // loads.
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = 2;
    LoadStage(4, 3, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasInGameData"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameMode", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HeroIdx"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerWeaponType"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChapterIdx"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChapterStage"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChapterDifficulty"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOnStartSkillPanle", -1), 0);
    // The old count must be gone, not merely zero, so the test asks for the key itself.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("KillEnemyCount"));
}

// Chapter 99 comes back as 7 and stage 500 as 20, the nearest upper bounds, and chapter stage -4
// as 0. Difficulty is different: 7 falls back to 0 and not to the highest difficulty.
TEST_F(StageTest, DamagedRunSaveIsReadWithinItsRanges) {
    LoadStage();
    engine::PlayerPrefs::SetInt("ChapterIdx", 99);
    engine::PlayerPrefs::SetInt("ChapterStage", -4);
    engine::PlayerPrefs::SetInt("ChapterDifficulty", 7);
    engine::PlayerPrefs::SetInt("StageIdx", 500);
    // A bad scroll element counts as 0 but keeps its place, so the ones after it do not shift: 4
    // goes to index 0, "x" to index 1 and the overflowing number to index 3. The list also has
    // more elements than there are scroll slots.
    engine::PlayerPrefs::SetString("AcquiredScrolls", "4,x,,9999999999999,1,2,3,4,5,6,7,8,");
    engine::PlayerPrefs::SetString("AcquiredItems", "3,,oops,22");
    GameManager& resumed = *game;
    InGameSaveManager::LoadInGameDataGameManager(resumed);
    EXPECT_EQ(resumed.chapterIdx, 7);
    EXPECT_EQ(resumed.chapterStage, 0);
    EXPECT_EQ(resumed.chapterDifficulty, 0);
    EXPECT_EQ(resumed.currentStage, 20);
    EXPECT_EQ(resumed.tempAcquiredGoods[0], 4);
    EXPECT_EQ(resumed.tempAcquiredGoods[1], 0);
    EXPECT_EQ(resumed.tempAcquiredGoods[3], 0);
    // Elements that are not item ids are dropped, from the list the result sends too.
    EXPECT_EQ(resumed.acquiredItemIdx, (std::vector<int32_t>{3, 22}));
    EXPECT_EQ(resumed.acquiredItem, "3,22");
}

TEST_F(StageTest, RunStartedWithTheHerosOwnWeaponKindResumesWithItsAttack) {
    // A hero with no weapon worn starts with its own kind (bow); after a restart the account has no
    // attack kind again until the saved run's weapon gives it back.
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(3);
    LoadStage();
    const int32_t attack = player->Record().playerAttackType;
    // Without this check the last comparison could pass with -1 on both sides, which would prove
    // nothing about the attack being restored.
    ASSERT_GE(attack, 1);
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = -1;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = -1;
    InGameSaveManager::LoadInGameDataGameManager(*game);
    EXPECT_EQ(player->Record().playerWeaponType, 3);
    EXPECT_EQ(player->Record().playerAttackType, attack);
}

TEST_F(StageTest, RoomClearSnapshotStoresTheRunGoods) {
    GameManager& run = LoadStage();
    BeginPlay();
    run.currentStage = 6;
    // Indexes 0 to 8 are the scrolls, index 9 is gold and index 10 is user experience, so 120 must
    // end up under Gold and 30 under UserExp.
    run.tempAcquiredGoods = {1, 2, 3, 4, 5, 6, 7, 8, 9, 120, 30};
    run.acquiredItem = "3,15";
    run.killEnemyCount = 17;
    InGameSaveManager::instance->SaveClearStage();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Gold"), 120);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserExp"), 30);
    // The scroll list is written with a comma after every element, the last included, while the
    // item string is stored just as the run holds it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredScrolls"), "1,2,3,4,5,6,7,8,9,");
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredItems"), "3,15");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KillEnemyCount"), 17);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerLevel"), 1);
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

// Adds a restart to the stage fixture: the scene is loaded again while PlayerPrefs keeps what the
// earlier run saved.
class ResumeTest : public StageTest {
protected:
    // Steps two frames after the load before it fetches the manager again from GameModeManager.
    // Use the returned reference from then on, not one taken before the call.
    GameManager& Resume() {
        engine::SceneManager::LoadScene("Stage");
        StepFrames(2);
        game = GameModeManager::instance->gameManager.get();
        return *game;
    }
};

TEST_F(ResumeTest, TheResumedClearedRoomHoldsNoEnemiesAndTheHeroWalksOn) {
    LoadStage();
    BeginPlay();
    ASSERT_TRUE(PassGate());
    KillRoom();
    ASSERT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), 1);
    GameManager& resumed = Resume();
    ASSERT_TRUE(resumed.hasSaveData);
    ASSERT_TRUE(resumed.currentStageInfo);
    EXPECT_EQ(resumed.currentStageInfo->livingEnemyCount, 0);
    // Entries of the list may be empty. Those that are set must be inactive, which goes together
    // with the living count of 0.
    for (const auto& enemy : resumed.currentStageInfo->enemyList)
        if (enemy) {
            EXPECT_FALSE(enemy->gameObject()->activeInHierarchy());
        }
    // The test starts the resumed room by hand: it sets the state to Ready, spawns the hero and
    // lets two seconds pass before trying the gate.
    resumed.gameState = GameState::Ready;
    resumed.SpawnPlayer();
    StepSeconds(2.0f);
    // Nothing is killed after the resume, so passing the gate shows that the room counts as
    // cleared. The stage then goes from 1 to 2.
    EXPECT_TRUE(PassGate());
    EXPECT_EQ(resumed.currentStage, 2);
}

TEST_F(ResumeTest, RunStoppedDuringALevelUpChoiceInRoom7ReplaysTheRoomWithTheSameOffers) {
    // A sword hero: the skill manager offers skills only to a hero with an attack class.
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = 1;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
    GameManager& run = LoadStage();
    BeginPlay();  // the first choice of the run, taken
    UIManager& ui = *UIManager::instance;
    const std::vector<int32_t> taken = InGameSaveManager::LoadAcquiredSkills();
    // BeginPlay has taken exactly one skill. The list is compared again after the resume to show
    // that replaying the open choice neither adds nor loses one.
    ASSERT_EQ(taken.size(), 1u);
    run.currentStage = 7;
    run.gameState = GameState::Start;
    run.tempAcquiredGoods[9] = 80;
    run.killEnemyCount = 31;
    PlayerStatus::instance->level = 3;
    PlayerStatus::instance->currentExp = 120;
    // Opening the panel also writes the save, so the room, goods, kills, level and experience
    // above have to be set first.
    ui.OnSkillSelectPanel(false);  // a level-up in the middle of room 7
    // Copied by value, because the instance is asked again after the scene has been reloaded.
    const std::array<int32_t, 3> offers = SkillManager::instance->selectedRandomSkillIdx;
    // Room 7 is not cleared yet, so the save names room 6, and the resumed run enters room 7 again
    // from there.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), 6);

    GameManager& resumed = Resume();
    EXPECT_TRUE(resumed.hasSaveData);
    EXPECT_EQ(resumed.currentStage, 6);
    EXPECT_EQ(resumed.tempAcquiredGoods[9], 80);
    EXPECT_EQ(resumed.killEnemyCount, 31);
    // Passing true leaves the choice open, as the next check needs; the plain call at the start of
    // the run takes a skill.
    BeginPlay(true);
    // The same offers again, on the buttons, without a roll.
    EXPECT_TRUE(SkillChoiceOpen());
    EXPECT_EQ(SkillManager::instance->selectedRandomSkillIdx, offers);
    for (size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ(SkillManager::instance->skillButtons[i]->skillIdx, offers[i]) << i;
    EXPECT_EQ(InGameSaveManager::LoadAcquiredSkills(), taken);
    EXPECT_EQ(PlayerStatus::instance->level, 3);
    EXPECT_EQ(PlayerStatus::instance->currentExp, 120);
    // The required experience is not set by the test but looked up by level, here entry 3 for
    // level 3.
    EXPECT_EQ(PlayerStatus::instance->requireExp, resumed.requiredExp[3]);
}

// Three skill ids that overwrite the offers of one saved choice.
struct DamagedOffer {
    int32_t a, b, c;
};

TEST_F(ResumeTest, SavedOffersThatDoNotCheckAreReplacedByAFreshChoice) {
    // Each row breaks one rule: an id below 0, the same id twice, the first id past the end, and
    // an id far past it.
    const DamagedOffer damaged[] = {
        {-1, 2, 3}, {5, 5, 6}, {1, 2, SkillManager::kSkillCount}, {7, 8, 2000000}};
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = 1;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
    for (const DamagedOffer& d : damaged) {
        GameManager& run = LoadStage();
        BeginPlay();
        run.currentStage = 3;
        // The panel is opened first so that the save records an open choice; only then are its
        // three ids overwritten.
        UIManager::instance->OnSkillSelectPanel(false);
        engine::PlayerPrefs::SetInt("OnSkillPanel0", d.a);
        engine::PlayerPrefs::SetInt("OnSkillPanel1", d.b);
        engine::PlayerPrefs::SetInt("OnSkillPanel2", d.c);
        // The argument picks the panel: 0 for skills, 1 for the angel, 2 for the devil. The load
        // is tried directly here and then once more through a whole resume.
        EXPECT_FALSE(InGameSaveManager::instance->LoadInGameDataSelectPanelOnOff(0));
        Resume();
        BeginPlay(true);
        EXPECT_TRUE(SkillChoiceOpen()) << d.a << "," << d.b << "," << d.c;
        const std::array<int32_t, 3> offers = SkillManager::instance->selectedRandomSkillIdx;
        // A set drops duplicates, so a size of 3 means three different offers.
        EXPECT_EQ(std::set<int32_t>(offers.begin(), offers.end()).size(), 3u);
        for (const int32_t id : offers) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, SkillManager::kSkillCount);
            EXPECT_TRUE(SkillManager::instance->CanSelect(id)) << id;
        }
    }
    // The angel's and devil's offers are checked the same way.
    engine::PlayerPrefs::SetInt("OnAngelPanel", 1);
    engine::PlayerPrefs::SetInt("OnAngelPanel0", 12);
    engine::PlayerPrefs::SetInt("OnAngelPanel1", 3);
    // Only the second id changes between the two angel loads: 12 with 3 is refused and 12 with 1
    // is accepted, after which loadedOffer holds the pair.
    EXPECT_FALSE(InGameSaveManager::instance->LoadInGameDataSelectPanelOnOff(1));
    engine::PlayerPrefs::SetInt("OnAngelPanel1", 1);
    EXPECT_TRUE(InGameSaveManager::instance->LoadInGameDataSelectPanelOnOff(1));
    EXPECT_EQ(InGameSaveManager::instance->loadedOffer, (std::array<int32_t, 2>{12, 1}));
    engine::PlayerPrefs::SetInt("OnDevilPanel", 2);
    engine::PlayerPrefs::SetInt("OnDevilPanel0", 4);
    EXPECT_FALSE(InGameSaveManager::instance->LoadInGameDataSelectPanelOnOff(2));
}

// Level 50 is cut to 12, and the required experience follows the cut level. Negative experience
// and lives become 0.
TEST_F(StageTest, HeroValuesOfADamagedSaveAreClampedOrIgnored) {
    GameManager& run = LoadStage();
    BeginPlay();
    PlayerStatus& hero = *PlayerStatus::instance;
    // The maximum is set before loading because it is the bound for the stored health: 999999
    // becomes 1000.
    hero.myMaxHp = 1000;
    hero.isRubyResurrection = true;
    engine::PlayerPrefs::SetInt("PlayerLevel", 50);
    engine::PlayerPrefs::SetInt("CurrentExp", -40);
    engine::PlayerPrefs::SetInt("PlayerCurrentHp", 999999);
    engine::PlayerPrefs::SetInt("RubyResurrection", 7);
    engine::PlayerPrefs::SetInt("LifeCount", -3);
    // Elements that are not numbers, empty ones and 99 are dropped. The second 5 stays, so the
    // list keeps duplicates and order.
    engine::PlayerPrefs::SetString("AcquiredSkills", "5,x,12,,5,99,");
    InGameSaveManager::LoadInGameDataPlayerStatus(hero, run);
    EXPECT_EQ(hero.level, 12);
    EXPECT_EQ(hero.requireExp, run.requiredExp[12]);
    EXPECT_EQ(hero.currentExp, 0);
    EXPECT_EQ(hero.myCurrentHp, 1000);
    EXPECT_TRUE(hero.isRubyResurrection);
    EXPECT_EQ(hero.lifeCount, 0);
    EXPECT_EQ(InGameSaveManager::LoadAcquiredSkills(), (std::vector<int32_t>{5, 12, 5}));
}

TEST_F(StageTest, ModesThatAreNeverResumedWriteNoSave) {
    const GameMode silent[] = {GameMode::Event_Top, GameMode::Event_Top_Path, GameMode::Raid,
                               GameMode::Dungeon, GameMode::Survival};
    GameManager& run = LoadStage();
    BeginPlay();
    for (const GameMode mode : silent) {
        // LoadStage has already saved a run in a mode that does save, so the keys are removed
        // before each mode is tried.
        InGameSaveManager::DeleteSavedRun();
        engine::PlayerPrefs::SetInt("LocalStoryIdx", 3);
        // The mode is switched on the live manager, so each save method has to look at it when
        // called.
        GameModeManager::instance->gameMode = mode;
        InGameSaveManager& save = *InGameSaveManager::instance;
        InGameSaveManager::SaveStartInfo(run);
        InGameSaveManager::SaveStartInfo_Event(run, {4, 9});
        save.SaveClearStage();
        save.SaveSelectPanelOnOff(0, true, 1, 2, 3);
        save.SaveSkill(4);
        save.SaveHasInGameData(1);
        save.SavePlayerHp();
        save.SaveLifeCount();
        save.SaveUltimateCount();
        // LocalStoryIdx is set at this point, so this loop also fails if that marker is ever added
        // to SaveKeys.
        for (const std::string& key : InGameSaveManager::SaveKeys())
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(key))
                << key << " in mode " << static_cast<int32_t>(mode);
        // Deleting is not gated, and keeps the story marker.
        engine::PlayerPrefs::SetInt("HasInGameData", 1);
        save.DeleteData();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalStoryIdx"), 3);
    }
    // The boss event does write its save, so not every event mode is silent. Its stage list ends
    // with a comma, like the scrolls.
    GameModeManager::instance->gameMode = GameMode::Event_Boss;
    InGameSaveManager::SaveStartInfo_Event(run, {4, 9});
    EXPECT_EQ(engine::PlayerPrefs::GetString("BossStageIdx"), "4,9,");
    // Adding or removing a save key means changing this number too.
    EXPECT_EQ(InGameSaveManager::SaveKeys().size(), 49u);
}

// The values saved together all derive from one room number, so a mix of two saves would show up
// as values that disagree.
TEST_F(StageTest, ProcessKilledWhileSavingLeavesTheLastCompleteSave) {
    GameManager& run = LoadStage();
    BeginPlay();
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("stage_killed_save_" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(file);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game saves room after room until it is killed; it tells the test once the first save is
        // complete, so that a slow machine still kills it in the middle of later saves.
        ::close(ready[0]);
        // The child opens its own store after the fork, since an SQLite connection must not be
        // carried across one. Binding it changes PlayerPrefs in the child alone.
        engine::SqliteSettingsStore store([](std::string_view) {});
        store.Open(file);
        engine::PlayerPrefs::Bind(&store);
        // The count is high so that the kill arrives long before the loop ends; a normal exit
        // would fail the WIFSIGNALED check.
        for (int32_t i = 0; i < 10000000; ++i) {
            // Rooms run from 1 to 19 and start over: i = 18 gives 19 and i = 19 gives 1.
            const int32_t room = 1 + i % 19;
            run.currentStage = room;
            run.tempAcquiredGoods[9] = room * 10;
            run.killEnemyCount = room;
            run.acquiredItem = std::to_string(room);
            InGameSaveManager::instance->SaveClearStage();
            if (i == 0) {
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                ::close(ready[1]);
            }
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end; otherwise this read would block forever if the
    // child died without writing. In that case it returns 0.
    const ssize_t got = ::read(ready[0], &byte, 1);  // ends at the first save or when the child dies
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked only after waitpid, so a failure here does not leave the child behind.
    ASSERT_EQ(got, 1) << "the saving process ended before its first save";
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::SqliteSettingsStore reopened([](std::string_view) {});
    ASSERT_TRUE(reopened.Open(file));
    ASSERT_TRUE(reopened.HasKey("StageIdx"));
    const int32_t room = reopened.GetInt("StageIdx", -1);
    EXPECT_GE(room, 1);
    EXPECT_LE(room, 19);
    // If the last complete save was for room 7, gold must be 70, the kill count 7 and the item
    // list "7".
    EXPECT_EQ(reopened.GetInt("Gold", -1), room * 10);
    EXPECT_EQ(reopened.GetInt("KillEnemyCount", -1), room);
    EXPECT_EQ(reopened.GetString("AcquiredItems", ""), std::to_string(room));
    reopened.Close();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace stage_test
