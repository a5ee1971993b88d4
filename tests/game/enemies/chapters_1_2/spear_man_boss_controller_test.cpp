#include "game/enemies/chapters_1_2/spear_man_boss_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using Spear = SpearManBossController;

// A leap lands where the hero stood (nudged by 0.03) within 7 units, else 7 units toward the hero.
TEST(SpearManBossRules, LeapLandsAtMostSevenUnitsAway) {
    struct Case {
        engine::Vector3 hero, landing;
        float distance;
    };
    const engine::Vector3 boss(0, 0, 5);
    const Case cases[] = {{{0, 0, 8}, {0.03f, 0, 8.03f}, 3.0f},
                          {{0, 0, 12}, {0.03f, 0, 12.03f}, 7.0f},
                          {{0, 0, 15}, {0, 0, 12}, 7.0f},
                          {{6, 0, -3}, {4.2f, 0, -0.6f}, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero.z);
        float d = 0.0f;
        const engine::Vector3 got = Spear::LeapTarget(boss, c.hero, d);
        EXPECT_NEAR(got.x, c.landing.x, 1e-3f);
        EXPECT_NEAR(got.z, c.landing.z, 1e-3f);
        EXPECT_NEAR(d, c.distance, 1e-3f);
    }
}

class SpearManBossTest : public roster_test::RosterWorld {
protected:
    Spear* LoadBoss() {
        engine::GameObject* roomObject = Make("Stage/Ch2/Boss3");
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Spear>();
    }
};

// The landing ring: nine auras 40 degrees apart as boss hits, and the aim point ends as it began, so that
// a second ring starts from the same orientation.
TEST_F(SpearManBossTest, LandingRingHasNineAurasFortyDegreesApart) {
    Spear* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    const engine::Vector3 before = boss->spwanPos->forward();
    for (int32_t ring = 1; ring <= 2; ++ring) {
        boss->JumpAttack();
        EXPECT_TRUE(boss->isEndJump);
        const auto bullets = Bullets();
        ASSERT_EQ(static_cast<int32_t>(bullets.size()), 9 * ring);
        const engine::Vector3 after = boss->spwanPos->forward();
        EXPECT_NEAR(engine::Vector3::Dot(before, after), 1.0f, 1e-3f);
    }
    const auto bullets = Bullets();
    for (TempBullet* b : bullets) EXPECT_EQ(b->enemyType, 1);
    // Each aura of the first ring has a neighbour 40 degrees from it.
    for (size_t i = 0; i < 9; ++i) {
        float best = 180.0f;
        for (size_t j = 0; j < 9; ++j) {
            if (i == j) continue;
            const float cosine =
                std::clamp(engine::Vector3::Dot(bullets[i]->dir, bullets[j]->dir), -1.0f, 1.0f);
            best = std::min(best, std::acos(cosine) * engine::Mathf::Rad2Deg);
        }
        EXPECT_NEAR(best, 40.0f, 0.5f);
    }
}

// The leap's movement ends after 60 frames even when the landing event never comes, having covered the
// leap's distance.
TEST_F(SpearManBossTest, LeapMovementStopsAfterSixtyFrames) {
    Spear* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    engine::Transform* root = boss->enemyStatus->transform();
    const engine::Vector3 start = root->position();
    boss->jumpDir = engine::Vector3(1, 0, 0);
    boss->jumpAttackDis = 6.0f;
    boss->StartJumpAttack();
    StepFrames(90);
    EXPECT_NEAR(root->position().x - start.x, 6.0f, 0.15f);
    EXPECT_FALSE(boss->isEndJump);
}

}  // namespace
