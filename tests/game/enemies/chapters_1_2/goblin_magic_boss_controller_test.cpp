#include "game/enemies/chapters_1_2/goblin_magic_boss_controller.h"

#include <gtest/gtest.h>

#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

// The fire wall is chosen only with the hero within 4 units; beyond, the redraw decides between the bomb
// and the fireballs. The other draws stand.
TEST(GoblinMagicBossRules, FireWallOnlyWithTheHeroClose) {
    struct Case {
        int32_t draw;
        float distance;
        int32_t redraw, choice;
    };
    const Case cases[] = {{2, 3.9f, 0, 2}, {2, 4.0f, 1, 2}, {2, 4.1f, 0, 0},
                          {2, 9.0f, 1, 1}, {0, 9.0f, 1, 0}, {1, 1.0f, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw * 100 + static_cast<int32_t>(c.distance * 10));
        EXPECT_EQ(GoblinMagicBossController::AttackChoice(c.draw, c.distance, c.redraw), c.choice);
    }
}

class GoblinMagicBossTest : public roster_test::RosterWorld {};

// The fireball clip casts at both of its events and ends the attack at the second.
TEST_F(GoblinMagicBossTest, FireballClipEndsAtItsSecondCast) {
    engine::GameObject* roomObject = Make("Stage/Ch1/Boss4");
    ASSERT_NE(roomObject, nullptr);
    auto* boss = roomObject->GetComponentInChildren<GoblinMagicBossController>();
    ASSERT_NE(boss, nullptr);
    boss->endAttackAni = false;
    boss->ReflectAttack();
    EXPECT_EQ(boss->attackCount, 1);
    EXPECT_FALSE(boss->endAttackAni);
    boss->ReflectAttack();
    EXPECT_EQ(boss->attackCount, 0);
    EXPECT_TRUE(boss->endAttackAni);
    EXPECT_EQ(Bullets().size(), 2u);
}

}  // namespace
