#include "game/enemies/chapters_1_2/wizard_boss_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "game/enemies/chapters_1_2/roster_services.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using Wizard = WizardBossController;

// A spell never repeats the previous one; after a spread spell the other spread one can come.
TEST(WizardBossRules, SpellNeverRepeatsThePreviousOne) {
    struct Case {
        int32_t pre;
        float u;
        int32_t spell;
    };
    const Case cases[] = {{-1, 0.0f, 0}, {-1, 0.5f, 1}, {-1, 0.99f, 2}, {0, 0.0f, 1},  {0, 0.99f, 2},
                          {1, 0.0f, 0},  {1, 0.99f, 2}, {2, 0.0f, 0},   {2, 0.99f, 1}, {2, 1.0f, 1}};
    for (const Case& c : cases) EXPECT_EQ(Wizard::DrawSpell(c.pre, c.u), c.spell) << c.pre << " " << c.u;
}

// A teleport destination lies within x -5..5 and z 1..17 of the room (z 401..417 in the tower modes).
TEST(WizardBossRules, TeleportTargetStaysInTheRoom) {
    struct Case {
        float ux, uz;
        bool tower;
        engine::Vector3 at;
    };
    const Case cases[] = {{0.0f, 0.0f, false, {-5, 0.03f, 1}},
                          {1.0f, 1.0f, false, {5, 0.03f, 17}},
                          {0.5f, 0.5f, true, {0, 0.03f, 409}},
                          {2.0f, -1.0f, false, {5, 0.03f, 1}}};
    for (const Case& c : cases) {
        const engine::Vector3 got = Wizard::TeleportTarget(c.ux, c.uz, c.tower);
        EXPECT_NEAR(got.x, c.at.x, 1e-4f);
        EXPECT_NEAR(got.y, c.at.y, 1e-4f);
        EXPECT_NEAR(got.z, c.at.z, 1e-4f);
    }
}

class WizardBossTest : public roster_test::RosterWorld {
protected:
    Wizard* LoadBoss() {
        engine::GameObject* roomObject = Make("Stage/Ch2/Boss5");
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Wizard>();
    }
};

// The ring: twelve bullets 30 degrees apart from the boss's new place, the first 30 degrees off the first
// spawn point's facing, which ends as it began.
TEST_F(WizardBossTest, TeleportRingHasTwelveBulletsThirtyDegreesApart) {
    Wizard* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    const engine::Vector3 aim = boss->spawns[0]->forward();
    boss->TeleportAttack();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 12u);
    const engine::Vector3 after = boss->spawns[0]->forward();
    EXPECT_NEAR(engine::Vector3::Dot(aim, after), 1.0f, 1e-3f);
    int32_t thirty = 0;
    for (TempBullet* b : bullets) {
        EXPECT_EQ(b->enemyType, 1);
        const float angle =
            std::acos(std::clamp(engine::Vector3::Dot(b->dir.normalized(), roster::Flat(after).normalized()),
                                 -1.0f, 1.0f)) *
            engine::Mathf::Rad2Deg;
        thirty += std::abs(angle - 30.0f) < 0.5f ? 1 : 0;
    }
    EXPECT_EQ(thirty, 2);  // one each side of the aim
}

// A teleport takes the boss out of reach (collider off, held at height 100) and brings it down half a
// second later at a marked point of the room.
TEST_F(WizardBossTest, TeleportLandsOnTheMarkedPointAfterHalfASecond) {
    Wizard* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    boss->StartTeleport();
    engine::Transform* root = boss->enemyStatus->transform();
    EXPECT_FLOAT_EQ(root->position().y, 100.0f);
    EXPECT_FALSE(boss->enemyStatus->myCollider->enabled());
    EXPECT_TRUE(boss->magicCircle->activeSelf());
    const engine::Vector3 target = boss->teleportPos;
    EXPECT_GE(target.x, -5.0f);
    EXPECT_LE(target.x, 5.0f);
    EXPECT_GE(target.z, 1.0f);
    EXPECT_LE(target.z, 17.0f);
    StepSeconds(0.6f);
    EXPECT_NEAR(root->position().x, target.x, 1e-3f);
    EXPECT_NEAR(root->position().z, target.z, 1e-3f);
    EXPECT_TRUE(boss->enemyStatus->myCollider->enabled());
    EXPECT_FALSE(boss->magicCircle->activeSelf());
}

}  // namespace
