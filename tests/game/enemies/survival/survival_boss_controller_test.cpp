/*
 * Checks the survival boss's decisions and one of its projectiles. Pattern choice, ring and half
 * circle are static functions of plain numbers, so they are tested without a scene, mostly at the
 * edges of their ranges. The blade is built from its prefab and stepped through time, because its
 * behaviour depends on a boss that may die while it flies.
 */
#include "game/enemies/survival/survival_boss_controller.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "game/enemies/survival/survival_boss_bullets.h"
#include "game/enemies/survival/survival_enemy_status.h"
#include "tests/support/engine_test.h"

namespace {

using Boss = SurvivalBossController;

// The roll picks among the patterns still allowed after distance and previous pattern have ruled
// some out. Near the boss that is 0 to 3, from 8 units on 1 to 3, and at 13 the teleport
// regardless of roll or previous pattern.
TEST(SurvivalBossChoice, FarAwayTheBossAlwaysTeleportsAndNearItNeverRepeats) {
    for (int32_t previous = -1; previous <= 4; ++previous) {
        for (float roll : {0.0f, 0.3f, 0.6f, 0.99f}) {
            EXPECT_EQ(Boss::ChoosePattern(13.0f, previous, roll), Boss::kTeleport);
            EXPECT_EQ(Boss::ChoosePattern(40.0f, previous, roll), Boss::kTeleport);
            const int32_t near = Boss::ChoosePattern(5.0f, previous, roll);
            EXPECT_GE(near, 0);
            EXPECT_LE(near, 3);
            EXPECT_NE(near, previous);
            const int32_t middle = Boss::ChoosePattern(10.0f, previous, roll);
            EXPECT_GE(middle, 1) << "no ring from 8 units on";
            EXPECT_LE(middle, 3);
            EXPECT_NE(middle, previous);
        }
    }
    // Every candidate can come up.
    EXPECT_EQ(Boss::ChoosePattern(5.0f, -1, 0.0f), 0);
    EXPECT_EQ(Boss::ChoosePattern(5.0f, -1, 0.99f), 3);
    EXPECT_EQ(Boss::ChoosePattern(8.0f, 2, 0.0f), 1);
    EXPECT_EQ(Boss::ChoosePattern(8.0f, 2, 0.99f), 3);
}

TEST(SurvivalBossStrikes, TheRingMissesTheHeroNearAndFar) {
    struct Case {
        float distance;
        bool hits;
    };
    // Both edges belong to the miss: 5.5 and 10.0 are spared, while 5.51 and 9.99 are hit.
    for (const Case& c : {Case{0.0f, false}, Case{3.0f, false}, Case{5.5f, false}, Case{5.51f, true},
                          Case{8.0f, true}, Case{9.99f, true}, Case{10.0f, false}, Case{14.0f, false}})
        EXPECT_EQ(Boss::RingHits(c.distance), c.hits) << c.distance;
}

TEST(SurvivalBossStrikes, TheHalfCircleHitsOnlyInFrontAndWithinEightUnits) {
    const engine::Vector3 boss(2.0f, 0.0f, 2.0f);
    const engine::Vector3 forward(0.0f, 0.0f, 1.0f);
    struct Case {
        engine::Vector3 hero;
        bool hits;
    };
    // Height is ignored: the second hero is 7.9 units ahead and 3 up, about 8.45 in a straight
    // line, and is still hit. Exactly 8 units misses, and so does a hero exactly to the side,
    // while half a unit forward of that line is enough.
    const Case cases[] = {
        {{2.0f, 0.0f, 5.0f}, true},   {{2.0f, 3.0f, 9.9f}, true},  {{2.0f, 0.0f, 10.0f}, false},
        {{2.0f, 0.0f, -1.0f}, false}, {{6.0f, 0.0f, 2.0f}, false}, {{5.0f, 0.0f, 2.5f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Boss::HalfCircleHits(boss, forward, c.hero), c.hits) << c.hero.x << " " << c.hero.z;
}

class SurvivalBladeTest : public test_support::EngineTest {
protected:
    // The blade's prefab is found by name, so the content must be registered before the test loads
    // it.
    void SetUp() override { content::RegisterContent(); }
};

TEST_F(SurvivalBladeTest, ABladeWhoseBossDiesStopsAtOnceAndVanishesAfterASecond) {
    engine::GameObject* bossObject = engine::GameObject::Create("Boss");
    // The status component alone is enough of a boss here; no controller runs.
    auto* boss = bossObject->AddComponent<SurvivalEnemyStatus>();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Survival/Boss/ReturnBullet");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3(0.0f, 1.0f, 0.0f), engine::Quaternion::identity);
    auto* blade = made->GetComponent<SurvivalBossReturnBullet>();
    ASSERT_NE(blade, nullptr);
    blade->Init(boss, 100, engine::Vector3(0.0f, 0.0f, 1.0f));
    StepSeconds(0.7f);
    EXPECT_FALSE(blade->isStop) << "flying after its warning";
    const float flown = made->transform()->position().z;
    EXPECT_GT(flown, 1.0f);
    // Only the flag changes and Die is not called, so the blade has to notice the death by looking
    // at its boss.
    boss->living = false;
    StepFrames(2);
    engine::Ref<engine::GameObject> ref(made);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(blade->isStop);
    // The blade may still drift while it reacts, but by no more than 25 x 0.05 = 1.25 units.
    EXPECT_NEAR(made->transform()->position().z, flown, 25.0f * 0.05f);
    // After this wait only ref may be touched, since made and blade point to a removed object.
    StepSeconds(1.1f);
    EXPECT_FALSE(ref) << "removed a second after it stopped";
}

}  // namespace
