#include "game/enemies/chapters_1_2/archer_boss_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "content/stage/room_description.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_1_2/goblin_archer_controller.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/reflect_bullet.h"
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

// In the boss's own room, each arrow of a volley takes its line's bounce count and reflection
// directions and flies on after every wall it meets (an arrow without directions stops dead there).
TEST_F(ArcherBossTest, ArrowsBounceAlongTheirLinesWithOneBounceInAThreeArrowVolley) {
    engine::GameObject* roomObject = Make("Stage/Ch1/Boss1");
    ASSERT_NE(roomObject, nullptr);
    auto* boss = roomObject->GetComponentInChildren<ArcherBossController>();
    ASSERT_NE(boss, nullptr);
    StepFrames(2);  // the room's colliders enter the physics world
    for (const int32_t n : {3, 5, 7, 1}) {
        SCOPED_TRACE(n);
        // Aim across the room, slanted, so that every line meets the side walls.
        boss->transform()->LookAt(boss->transform()->position() + engine::Vector3(1.0f, 0.0f, 0.4f));
        boss->randomNum = n;
        for (int32_t i = 0; i < n; ++i) {
            boss->warnningLines[static_cast<size_t>(i)]->EraseLine();
            boss->warnningLines[static_cast<size_t>(i)]->DrawLine(ArcherBossController::LineSegments(n));
        }
        const std::vector<TempBullet*> before = Bullets();
        boss->Attack();
        std::vector<engine::Ref<ReflectBullet>> arrows;
        for (TempBullet* b : Bullets()) {
            if (std::find(before.begin(), before.end(), b) != before.end()) continue;
            auto* arrow = dynamic_cast<ReflectBullet*>(b);
            ASSERT_NE(arrow, nullptr);
            arrows.emplace_back(arrow);
        }
        ASSERT_EQ(static_cast<int32_t>(arrows.size()), n);
        for (size_t i = 0; i < arrows.size(); ++i) {
            const WarningLine& line = *boss->warnningLines[i];
            ReflectBullet& arrow = *arrows[i];
            if (n == 3) {
                EXPECT_EQ(arrow.reflectCount, 1);
                EXPECT_EQ(arrow.reflectDir[0], line.reflectDirs[0]);
            } else {
                EXPECT_EQ(arrow.reflectCount, 2);
                EXPECT_EQ(arrow.reflectDir[1], line.reflectDirs[0]);
                EXPECT_EQ(arrow.reflectDir[0], line.reflectDirs[1]);
            }
            EXPECT_GT(line.reflectDirs[0].sqrMagnitude(), 0.5f);
        }
        // Fly: no arrow ever stands still while it lives; each ends at a wall after its last bounce.
        for (int32_t frame = 0; frame < 300; ++frame) {
            StepFrames(1);
            for (const auto& arrow : arrows) {
                if (arrow) {
                    ASSERT_GT(arrow->dir.sqrMagnitude(), 0.5f) << "frame " << frame;
                }
            }
        }
        for (const auto& arrow : arrows)
            EXPECT_FALSE(static_cast<bool>(arrow)) << "an arrow outlived its last bounce";
    }
}

// The goblin archer's reflecting arrow takes its warning line's two reflection directions.
TEST_F(ArcherBossTest, GoblinArchersReflectingArrowTakesItsLinesDirections) {
    engine::GameObject* roomObject = engine::GameObject::Create("Room");
    content::stage::BuildRoomGeometry(content::stage::ChapterRoom(0), *roomObject);
    engine::GameObject* archerObject = Make("Stage/Enemy/3");
    ASSERT_NE(archerObject, nullptr);
    auto* archer = archerObject->GetComponent<GoblinArcherController>();
    ASSERT_NE(archer, nullptr);
    ASSERT_EQ(archer->type, 3);
    archerObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 2.0f));
    archerObject->transform()->LookAt(engine::Vector3(1.0f, 0.0f, 2.4f));
    StepFrames(2);
    archer->warnningLine->DrawLine(archer->type);
    const WarningLine& line = *archer->warnningLine;
    ASSERT_GT(line.reflectDirs[0].sqrMagnitude(), 0.5f);
    ASSERT_GT(line.reflectDirs[1].sqrMagnitude(), 0.5f);
    archer->Attack();
    std::vector<ReflectBullet*> arrows;
    for (TempBullet* b : Bullets()) {
        if (auto* arrow = dynamic_cast<ReflectBullet*>(b)) arrows.push_back(arrow);
    }
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->reflectCount, 2);
    EXPECT_EQ(arrows[0]->reflectDir[1], line.reflectDirs[0]);
    EXPECT_EQ(arrows[0]->reflectDir[0], line.reflectDirs[1]);
}

}  // namespace
