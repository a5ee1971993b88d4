/*
 * Checks the bat boss's dash speeds and its wave attack. The speed test only passes numbers to a
 * static function, while the wave test builds the boss room, places the hero, calls the attack
 * directly and reads the bullets it leaves. Both wave cases share one fixture world, so each has
 * to clear what the one before left behind.
 */
#include "game/enemies/chapters_1_2/bat_boss_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class BatBossTest : public roster_test::RosterWorld {};

// Dash speeds: 30 for every dash in normal difficulty; in hell 40 for the single dash, 20 in a series.
TEST_F(BatBossTest, DashSpeedFollowsDifficultyAndAttack) {
    struct Case {
        int32_t difficulty, attack;
        float speed;
    };
    const Case cases[] = {{0, 0, 30.0f}, {0, 1, 30.0f}, {1, 0, 20.0f}, {1, 1, 40.0f}, {2, 1, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty * 10 + c.attack);
        EXPECT_FLOAT_EQ(BatBossController::DashSpeed(c.difficulty, c.attack), c.speed);
    }
}

// The wave attack faces the hero and sends one wave in normal difficulty, three fanned 30 degrees apart
// in hell.
TEST_F(BatBossTest, WaveAttackSendsOneWaveOrAFanOfThree) {
    struct Case {
        int32_t difficulty;
        size_t waves;
        float speed;
    };
    for (const Case& c : {Case{0, 1, 0.5f}, Case{1, 3, 0.7f}}) {
        SCOPED_TRACE(c.difficulty);
        // Waves left from the previous case would be counted in this one: 1 + 3 = 4 instead of 3.
        for (TempBullet* b : Bullets()) engine::DestroyImmediate(b->gameObject());
        stage->chapterDifficulty = c.difficulty;
        engine::GameObject* roomObject = Make("Stage/Ch1/Boss2");
        ASSERT_NE(roomObject, nullptr);
        auto* boss = roomObject->GetComponentInChildren<BatBossController>();
        ASSERT_NE(boss, nullptr);
        const engine::Vector3 at = boss->transform()->position();
        // Straight along +z from the boss, so the direction to the hero is angle 0 below.
        hero->transform()->SetPosition(at + engine::Vector3(0.0f, 0.0f, 5.0f));
        boss->WaveAttack();
        const auto waves = Bullets();
        ASSERT_EQ(waves.size(), c.waves);
        std::vector<float> angles;
        for (TempBullet* w : waves) {
            EXPECT_FLOAT_EQ(w->speed, c.speed);
            // With x first, atan2 measures from +z toward +x, in degrees: dir (0.5, 0, 0.866)
            // gives 30.
            angles.push_back(std::atan2(w->dir.x, w->dir.z) * 57.29578f);
        }
        // Sorted so that the checks don't depend on the order in which the waves are found.
        std::sort(angles.begin(), angles.end());
        if (c.waves == 3) {
            EXPECT_NEAR(angles[0], -30.0f, 0.5f);
            EXPECT_NEAR(angles[1], 0.0f, 0.5f);
            EXPECT_NEAR(angles[2], 30.0f, 0.5f);
        } else {
            EXPECT_NEAR(angles[0], 0.0f, 0.5f);
        }
        engine::DestroyImmediate(roomObject);
    }
}

}  // namespace
