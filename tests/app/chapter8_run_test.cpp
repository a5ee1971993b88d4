#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"
#include "tests/app/chapter_run.h"
#include "tests/support/test_world.h"

namespace {

TEST(Chapter8Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 7 has a hero strong enough for the demon chapter.
    const RunOutcome first = RunChapter(7, 7, 30000, 800000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.log, RecordedLog("chapter8_seed7.log"));
    const RunOutcome second = RunChapter(7, 7, 30000, 800000);
    EXPECT_EQ(first.log, second.log);
}

// The stage, the event stages, the tower and the dungeon all take their bosses from these rooms: each of the
// forty holds a boss of its chapter's roster, none the stage's stand-in (a bare enemy controller).
TEST(BossRooms, EveryChapterBossRoomHoldsItsRosterBoss) {
    test_support::TestWorld world;
    content::RegisterContent();
    for (int32_t c = 1; c <= 8; ++c) {
        for (int32_t s = 1; s <= 5; ++s) {
            const std::string path = "Stage/Ch" + std::to_string(c) + "/Boss" + std::to_string(s);
            const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
            ASSERT_NE(prefab, nullptr) << path;
            engine::GameObject* room = engine::Instantiate(*prefab);
            const EnemyController* boss = room->GetComponentInChildren<EnemyController>(true);
            ASSERT_NE(boss, nullptr) << path;
            EXPECT_NE(typeid(*boss), typeid(EnemyController)) << path;
            engine::Destroy(room);
            world.StepFrames(1);
        }
    }
}

}  // namespace
