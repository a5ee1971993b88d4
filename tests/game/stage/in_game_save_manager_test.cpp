#include "game/stage/in_game_save_manager.h"

#include <gtest/gtest.h>

#include "tests/game/stage/stage_fixture.h"

namespace stage_test {
namespace {

TEST_F(StageTest, FreshRunStartsItsSaveAtRoomZero) {
    engine::PlayerPrefs::SetInt("KillEnemyCount", 9);  // left over from an earlier run
    player->currentHeroIdx = 3;
    player->playerWeaponType = 2;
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
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("KillEnemyCount"));
}

TEST_F(StageTest, DamagedRunSaveIsReadWithinItsRanges) {
    LoadStage();
    engine::PlayerPrefs::SetInt("ChapterIdx", 99);
    engine::PlayerPrefs::SetInt("ChapterStage", -4);
    engine::PlayerPrefs::SetInt("ChapterDifficulty", 7);
    engine::PlayerPrefs::SetInt("StageIdx", 500);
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
    EXPECT_EQ(resumed.acquiredItemIdx, (std::vector<int32_t>{3, 0, 0, 22}));
}

TEST_F(StageTest, RoomClearSnapshotStoresTheRunGoods) {
    GameManager& run = LoadStage();
    BeginPlay();
    run.currentStage = 6;
    run.tempAcquiredGoods = {1, 2, 3, 4, 5, 6, 7, 8, 9, 120, 30};
    run.acquiredItem = "3,15";
    run.killEnemyCount = 17;
    InGameSaveManager::instance->SaveClearStage();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Gold"), 120);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserExp"), 30);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredScrolls"), "1,2,3,4,5,6,7,8,9,");
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredItems"), "3,15");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KillEnemyCount"), 17);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerLevel"), 1);
}

}  // namespace
}  // namespace stage_test
