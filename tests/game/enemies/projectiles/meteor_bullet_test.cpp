/*
 * Checks the timing, reach and damage of a meteor that warns, falls, strikes once and then lingers
 * before it is destroyed. The tests build one with MakeMeteor, start it with InitBullet and step
 * the clock past each stage. They hold a Ref to its object, since the raw pointer is of no use
 * after the end.
 */
#include "game/enemies/projectiles/meteor_bullet.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

class MeteorTest : public projectile_test::ProjectileTest {
protected:
    MeteorTest() : ProjectileTest(OneStepFrames()) {}

    // Both children start hidden, so a visible one in a test was switched on by the meteor itself.
    MeteorBullet* MakeMeteor(const Vector3& at) {
        auto* go = engine::GameObject::Create("Meteor");
        go->transform()->SetPosition(at);
        auto* meteor = go->AddComponent<MeteorBullet>();
        meteor->warningMark = projectile_test::MakeChild(go, "WarningMark", false);
        meteor->bulletEffect = projectile_test::MakeChild(go, "BulletEffect", false);
        return meteor;
    }
};

TEST_F(MeteorTest, StrikesAfterTheWarningOfItsDifficultyAndLivesOnForOnePointOneSeconds) {
    struct Case {
        int32_t difficulty;
        float impact;
    };
    // The fall takes 0.5 s after the warning, so difficulties 3, 2 and 1 warn for 0.3, 0.5 and
    // 0.75 s. Difficulty 0 has no warning, and the unknown value 7 behaves the same.
    const Case cases[] = {{3, 0.8f}, {2, 1.0f}, {1, 1.25f}, {0, 0.5f}, {7, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        MeteorBullet* meteor = MakeMeteor(Vector3(0.0f, 0.03f, 0.0f));
        const engine::Ref<engine::GameObject> ref(meteor->gameObject());
        meteor->InitBullet(100, 1, c.difficulty);
        // Without a warning time the fall begins at once.
        EXPECT_EQ(meteor->warningMark->activeSelf(), c.impact > 0.5f);
        StepSeconds(c.impact - 0.05f);
        EXPECT_EQ(meteor->strikes, 0);
        EXPECT_TRUE(meteor->bulletEffect->activeSelf());
        EXPECT_FALSE(meteor->warningMark->activeSelf());
        StepSeconds(0.1f);
        EXPECT_EQ(meteor->strikes, 1);
        StepSeconds(0.95f);
        EXPECT_TRUE(ref);
        StepSeconds(0.2f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(MeteorTest, ReachIsThreePointTwoUnitsMeasuredAtTheGroundWhateverTheHeroHeight) {
    struct Case {
        Vector3 hero;
        bool hit;
    };
    // The limit itself counts as a hit and height is ignored. On the diagonal, 2.3 and 2.3 give a
    // distance of 3.25, outside, while 2.2 and 2.2 give 3.11, inside.
    const Case cases[] = {
        {{3.2f, 0.0f, 0.0f}, true},  {{0.0f, 8.0f, -3.2f}, true}, {{3.21f, 0.0f, 0.0f}, false},
        {{2.3f, 0.0f, 2.3f}, false}, {{2.2f, -4.0f, 2.2f}, true}, {{0.0f, 0.0f, 0.0f}, true},
    };
    const Vector3 impact(0.0f, 0.03f, 0.0f);
    for (const Case& c : cases)
        EXPECT_EQ(MeteorBullet::InReach(impact, c.hero), c.hit)
            << c.hero.x << " " << c.hero.y << " " << c.hero.z;
}

TEST_F(MeteorTest, HeroStandingInItIsHitOnceAndOneOutsideNotAtAll) {
    MakeHero(Vector3(2.0f, 0.0f, 1.0f));
    MeteorBullet* meteor = MakeMeteor(Vector3(0.0f, 0.03f, 0.0f));
    const engine::Ref<engine::GameObject> ref(meteor->gameObject());
    meteor->InitBullet(800, 2, 0);
    meteor->InitBullet(800, 2, 0);  // started once only
    // The hold-off is reopened after each frame, so a second strike would show as about 1600 lost
    // instead of 800.
    StepSecondsCountingEveryHit(2.0f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(LostAbout(800, 1));

    MakeHero(Vector3(3.3f, 0.0f, 0.0f));
    MakeMeteor(Vector3(0.0f, 0.03f, 0.0f))->InitBullet(800, 1, 1);
    // Difficulty 1 strikes at 1.25 s, so these 2 s cover the impact.
    StepSecondsCountingEveryHit(2.0f);
    EXPECT_EQ(Lost(), 0);
}

}  // namespace
