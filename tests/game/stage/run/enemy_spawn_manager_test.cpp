/*
 * Fills rooms through the run's spawn manager and checks what it placed. LoadEnemyPrefabs sets the
 * kinds to draw from, InitEnemy fills one room, and the manager's own arrays then describe that
 * latest fill, so they are read before the next one. Because the draws are random, the tests check
 * limits over repeated fills instead of exact layouts. LoadStage has to come before a fill, as it
 * provides the game that holds the manager.
 */
#include "game/stage/run/enemy_spawn_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "game/enemies/framework/split.h"
#include "game/stage/objects/obstacle_info.h"
#include "tests/game/stage/stage_fixture.h"

namespace stage_test {
namespace {

struct CountCase {
    int32_t stageIdx;
    int32_t target;
};

TEST(EnemySpawnRules, TargetCountPerCreationNumber) {
    // The target starts at 5 and grows by one every four rooms until it stays at 8: index 7 gives
    // 5 + 7 / 4 = 6, while 40 is still 8.
    const CountCase cases[] = {{0, 5}, {3, 5}, {4, 6}, {7, 6}, {8, 7}, {11, 7}, {12, 8}, {13, 8}, {40, 8}};
    for (const CountCase& c : cases)
        EXPECT_EQ(EnemySpawnManager::TargetEnemyCount(c.stageIdx), c.target) << c.stageIdx;
}

class EnemySpawnTest : public StageTest {
protected:
    // A fresh room of creation number idx, filled by the run's spawn manager.
    StageInfo& Fill(int32_t idx) {
        auto* go = engine::GameObject::Create("Room");
        auto* stage = go->AddComponent<StageInfo>();
        // Set before the fill, because the target count depends on it.
        stage->stageIdx = idx;
        game->enemySpawnManager->InitEnemy(*stage);
        return *stage;
    }
    // Enemies placed (a split enemy counts once: its parent).
    static int32_t Placed(const StageInfo& stage) {
        int32_t n = 0;
        // One split enemy fills three entries, a parent and two children, and adds 1 here.
        for (const auto& e : stage.enemyList) n += e->isSplit ? 0 : 1;
        return n;
    }
};

TEST_F(EnemySpawnTest, RoomsHoldAtMostTheirTargetOverAtMostFourRows) {
    LoadStage(1, 0);
    EnemySpawnManager& spawner = *game->enemySpawnManager;
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t idx = i % 16;
        StageInfo& stage = Fill(idx);
        const int32_t placed = Placed(stage);
        EXPECT_LE(placed, EnemySpawnManager::TargetEnemyCount(idx));
        // Targets start at 5, so this lower bound works out to 4.
        EXPECT_GE(placed, std::min(4, EnemySpawnManager::TargetEnemyCount(idx)));
        EXPECT_EQ(stage.livingEnemyCount, static_cast<int32_t>(stage.enemyList.size()));
        int32_t rows = 0;
        int32_t obstacles = 0;
        for (int32_t y = 0; y < 5; ++y) {
            int32_t inRow = 0;
            for (int32_t x = 0; x < 5; ++x) {
                // In map21Check a 1 marks an enemy and 2 or more an obstacle.
                inRow += spawner.map21Check[y][x] == 1 ? 1 : 0;
                obstacles += spawner.map21Check[y][x] >= 2 ? 1 : 0;
            }
            EXPECT_EQ(inRow, spawner.spawnEnemyCntLineArr[y]);
            // A row of two keeps its middle free.
            if (spawner.spawnEnemyCntLineArr[y] == 2) {
                EXPECT_NE(spawner.map21Check[y][2], 1);
            }
            rows += inRow > 0 ? 1 : 0;
        }
        EXPECT_LE(rows, 4);
        EXPECT_LE(obstacles, 5);
        // Kinds: two or three distinct ones.
        std::set<int32_t> kinds;
        // The set drops repeats, so equal sizes mean that no kind was drawn twice.
        for (int32_t k = 0; k < spawner.selectedEnemyCnt; ++k) kinds.insert(spawner.selectedEnemyListIdx[k]);
        EXPECT_EQ(static_cast<int32_t>(kinds.size()), spawner.selectedEnemyCnt);
        EXPECT_GE(spawner.selectedEnemyCnt, 2);
        engine::Destroy(stage.gameObject());
    }
}

TEST_F(EnemySpawnTest, SplitEnemyAddsThreeEntriesToTheRoom) {
    LoadStage();
    EnemySpawnManager& spawner = *game->enemySpawnManager;
    StageMonsterInfo only;
    // -1 marks an unused entry, which leaves kind 2, one that splits, as the only choice.
    only.monster_index = {2, -1, -1, -1, -1};
    spawner.LoadEnemyPrefabs(only);
    StageInfo& stage = Fill(0);
    EXPECT_EQ(stage.enemyList.size() % 3, 0u);
    EXPECT_EQ(stage.livingEnemyCount, static_cast<int32_t>(stage.enemyList.size()));
    ASSERT_GE(stage.enemyList.size(), 3u);
    // The parent comes first and its two children follow; splitParent leads from a child back to
    // it.
    EXPECT_FALSE(stage.enemyList[0]->isSplit);
    EXPECT_TRUE(stage.enemyList[1]->isSplit);
    EXPECT_TRUE(stage.enemyList[2]->isSplit);
    EXPECT_EQ(EnemyStatus::Of(stage.enemyList[1].get())->splitParent.get(), stage.enemyList[0].get());
}

TEST_F(EnemySpawnTest, StageWithFewerKindsThanDrawsStillFillsItsRooms) {
    LoadStage();
    EnemySpawnManager& spawner = *game->enemySpawnManager;
    StageMonsterInfo one;
    one.monster_index = {3, -1, -1, -1, -1};
    spawner.LoadEnemyPrefabs(one);
    for (int32_t i = 0; i < 20; ++i) {
        StageInfo& stage = Fill(i);
        // With one kind loaded the selection stops at one, yet the room still gets at least four
        // enemies.
        EXPECT_EQ(spawner.selectedEnemyCnt, 1);
        EXPECT_GE(Placed(stage), 4);
    }
    // With no kind at all the room stays empty and its living count is 0.
    StageMonsterInfo none;
    none.monster_index = {-1, -1, -1, -1, -1};
    spawner.LoadEnemyPrefabs(none);
    StageInfo& empty = Fill(0);
    EXPECT_TRUE(empty.enemyList.empty());
    EXPECT_EQ(empty.livingEnemyCount, 0);
}

TEST_F(EnemySpawnTest, KindsAreLoadedInTableOrderSkippingNone) {
    LoadStage();
    EnemySpawnManager& spawner = *game->enemySpawnManager;
    StageMonsterInfo info;
    // The -1 between 9 and 11 is skipped and does not end the list.
    info.monster_index = {7, 9, -1, 11, -1};
    spawner.LoadEnemyPrefabs(info);
    EXPECT_EQ(spawner.enemyPrefabIds, (std::vector<int32_t>{7, 9, 11}));
    EXPECT_EQ(spawner.enemyPrefabs.size(), 3u);
}

TEST_F(EnemySpawnTest, FixedObstaclesAtMostFive) {
    LoadStage();
    EnemySpawnManager& spawner = *game->enemySpawnManager;
    std::vector<ObstacleInfo*> fixed;
    // Ten candidates, twice the limit, so that the cap of five can be exceeded if it fails.
    for (int32_t i = 0; i < 10; ++i) {
        auto* o = engine::GameObject::Create("Fixed")->AddComponent<ObstacleInfo>();
        // One stone and one water object: a slot that rolls an obstacle always shows one of them.
        o->stoneObstacles.emplace_back(engine::GameObject::Create("Stone", o->transform()));
        o->waterObstacles.emplace_back(engine::GameObject::Create("Water", o->transform()));
        o->OffAll();
        spawner.obstacleInfos.emplace_back(o);
        fixed.push_back(o);
    }
    for (int32_t round = 0; round < 30; ++round) {
        // Switched off first, so the count covers one round's draw and not obstacles left on from
        // earlier rounds.
        spawner.OffFixedObstacle();
        spawner.OnFixedObstacle();
        int32_t on = 0;
        for (ObstacleInfo* o : fixed) on += o->IsShown() ? 1 : 0;
        EXPECT_LE(on, 5);
    }
}

}  // namespace
}  // namespace stage_test
