#include "game/enemies/chapters_1_2/archer_boss_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class ArcherBossTest : public roster_test::RosterWorld {};

// The volley size of each of the eight equally likely draws: 1, 3, 5 and 7 arrows in the ratio 2:3:2:1,
// and what each size shows and flies: one bounce for three arrows, two for the others.
TEST_F(ArcherBossTest, VolleySizesBouncesAndLineSegmentsFollowTheDraw) {
    struct Case {
        int32_t draw, volley, segments, reflects;
    };
    const Case cases[] = {{0, 1, 3, 2}, {1, 1, 3, 2}, {2, 3, 2, 1}, {3, 3, 2, 1},
                          {4, 3, 2, 1}, {5, 5, 3, 2}, {6, 5, 3, 2}, {7, 7, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        const int32_t volley = ArcherBossController::VolleySize(c.draw);
        EXPECT_EQ(volley, c.volley);
        EXPECT_EQ(ArcherBossController::LineSegments(volley), c.segments);
        EXPECT_EQ(ArcherBossController::ReflectCount(volley), c.reflects);
    }
}

// The volley's event fires one arrow along each of the first n warning lines, as boss hits.
TEST_F(ArcherBossTest, VolleyEventFiresOneArrowPerShownLine) {
    engine::GameObject* roomObject = Make("Stage/Ch1/Boss1");
    ASSERT_NE(roomObject, nullptr);
    auto* boss = roomObject->GetComponentInChildren<ArcherBossController>();
    ASSERT_NE(boss, nullptr);
    ASSERT_GE(boss->warnningLines.size(), 7u);
    int32_t fired = 0;
    for (const int32_t n : {1, 3, 5, 7}) {
        SCOPED_TRACE(n);
        boss->randomNum = n;
        boss->endAttackAni = false;
        boss->Attack();
        const auto bullets = Bullets();
        EXPECT_EQ(static_cast<int32_t>(bullets.size()) - fired, n);
        fired = static_cast<int32_t>(bullets.size());
        for (TempBullet* b : bullets) EXPECT_EQ(b->enemyType, 1);
        EXPECT_TRUE(boss->endAttackAni);
    }
}

}  // namespace
