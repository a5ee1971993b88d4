#include "game/enemies/chapters_1_2/dryad_boss_controller.h"

#include <gtest/gtest.h>

#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class DryadBossTest : public roster_test::RosterWorld {};

// Each threshold summons once, on the first attack after it is crossed.
TEST_F(DryadBossTest, SummonsAtSeventyAndFortyPercentOnce) {
    struct Case {
        int32_t summons;
        float ratio;
        bool summon;
    };
    const Case cases[] = {{0, 1.0f, false},  {0, 0.71f, false}, {0, 0.7f, true}, {0, 0.3f, true},
                          {1, 0.65f, false}, {1, 0.4f, true},   {1, 0.1f, true}, {2, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summons * 100 + static_cast<int32_t>(c.ratio * 100));
        EXPECT_EQ(DryadBossController::ShouldSummon(c.summons, c.ratio), c.summon);
    }
}

// Rage makes every living normal enemy of the room hit half again as hard for 5 s; afterwards the damage
// is back within one point (both steps truncate), and the boss itself is left alone.
TEST_F(DryadBossTest, RageRaisesNormalEnemiesForFiveSeconds) {
    engine::GameObject* roomObject = Make("Stage/Ch1/Boss3");
    ASSERT_NE(roomObject, nullptr);
    auto* boss = roomObject->GetComponentInChildren<DryadBossController>();
    ASSERT_NE(boss, nullptr);
    boss->enemyStatus->damage = 40;
    room->AddEnemy(boss->enemyStatus.get());
    EnemyStatus* a = MakeEnemy();
    EnemyStatus* b = MakeEnemy();
    a->damage = 10;
    b->damage = 7;
    boss->RageSummonEnemy();
    EXPECT_TRUE(boss->useRageSkill);
    EXPECT_EQ(a->damage, 15);
    EXPECT_EQ(b->damage, 10);
    EXPECT_EQ(boss->enemyStatus->damage, 40);
    StepSeconds(5.2f);
    EXPECT_FALSE(boss->useRageSkill);
    EXPECT_EQ(a->damage, 10);
    EXPECT_EQ(b->damage, 6);
}

}  // namespace
