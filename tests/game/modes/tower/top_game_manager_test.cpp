/*
 * Checks two static rules of the straight tower with plain numbers, so no scene or design tables
 * are set up.
 */
#include "game/modes/tower/top_game_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(StraightTower, BossRoomsByIdRange) {
    // Ids 19 and 114 sit just past a chapter's Boss5 (18 and 113) and expect an empty path.
    const std::pair<int32_t, const char*> cases[] = {
        {14, "Stage/Ch1/Boss1"},
        {18, "Stage/Ch1/Boss5"},
        {33, "Stage/Ch2/Boss1"},
        {51, "Stage/Ch3/Boss1"},
        {76, "Stage/Ch4/Boss5"},
        {94, "Stage/Ch5/Boss4"},
        {113, "Stage/Ch6/Boss5"},
        {114, ""},
        {0, ""},
        {19, ""},
    };
    for (const auto& [id, path] : cases) EXPECT_EQ(TopGameManager::StraightBossPath(id), path) << id;
}

TEST(StraightTower, ElitesFromTheSectionAboveFifty) {
    struct Case {
        int32_t firstFloor;
        int32_t enemies;
        int32_t elites;
    };
    // Each later section adds one elite, capped by the room's enemies: floor 91 gives 5 of 6, but
    // 3 of 3.
    for (const Case c : {Case{41, 6, 0}, Case{51, 6, 1}, Case{61, 6, 2}, Case{91, 6, 5}, Case{91, 3, 3}})
        EXPECT_EQ(TopGameManager::EliteCount(c.firstFloor, c.enemies), c.elites) << c.firstFloor;
}

}  // namespace
