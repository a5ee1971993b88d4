/*
 * Checks bullets that halt in mid-flight or stay where they struck: some turn or steer after a
 * pause, others remain as a hazard or leave a patch behind. Bullets come from the registered
 * templates through Make, get their direction and speed, and are stepped to just before and just
 * after each expected change. isStop is the state shared by these tests: true while a bullet is
 * held or has come to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "engine/core/resources.h"
#include "game/enemies/projectiles/bomb_remain.h"
#include "game/enemies/projectiles/remain_bullet.h"
#include "game/enemies/projectiles/remain_guided_bullet.h"
#include "game/enemies/projectiles/stop_bullet.h"
#include "game/enemies/projectiles/stop_guided_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

// The unnamed namespace keeps this helper local, so another test file can have a function of the
// same name.
test_support::WorldOptions Frames(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

class PausingBulletTest : public projectile_test::ProjectileTest {
protected:
    // Registration comes before the first Make, which finds its prefab by path.
    explicit PausingBulletTest(float frameTime = 0.1f) : ProjectileTest(Frames(frameTime)) {
        content::enemies::RegisterProjectileTemplates();
    }
    template <typename T>
    T* Make(const std::string& path, const Vector3& at) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* go = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
        ref = go;
        return go->GetComponent<T>();
    }
    // Holds the bullet made last; a test that makes many, or that needs another object, keeps its
    // own pointers or Ref.
    engine::Ref<engine::GameObject> ref;
};

class PausingBulletFineTest : public PausingBulletTest {
protected:
    PausingBulletFineTest() : PausingBulletTest(0.02f) {}
};

// The halt falls between 0.28 and 0.34 s after the launch and the release between 0.74 and 0.89 s,
// so the pause lasts about half a second.
TEST_F(PausingBulletFineTest, StopBulletHaltsThenAboutHalfTurnTowardsTheHero) {
    // At 40 units straight down z the small spread of the bullets in x hardly matters: a bullet
    // aimed at the hero has a z of nearly -1, while one that kept its course has 0.
    MakeHero(Vector3(0, 0, -40));
    std::vector<StopBullet*> bullets;
    for (int32_t i = 0; i < 40; ++i) {
        auto* b = Make<StopBullet>("Enemy/Bullet/StopBullet", Vector3(static_cast<float>(i) * 0.01f, 1, 0));
        b->UpdateDir(Vector3(1, 0, 0));
        b->SetSpeed(0.2f);
        bullets.push_back(b);
    }
    StepFrames(1);
    StepSeconds(0.26f);
    for (StopBullet* b : bullets) EXPECT_FALSE(b->isStop);
    StepSeconds(0.06f);
    int32_t towardsHero = 0;
    for (StopBullet* b : bullets) {
        EXPECT_TRUE(b->isStop);
        if (b->dir.normalized().z < -0.99f) ++towardsHero;
    }
    // With an even chance for each of 40 bullets the mean is 20 and the standard deviation about
    // 3.2, so these limits leave three deviations on either side.
    EXPECT_GE(towardsHero, 10);
    EXPECT_LE(towardsHero, 30);
    StepSeconds(0.4f);
    for (StopBullet* b : bullets) EXPECT_TRUE(b->isStop);
    StepSeconds(0.15f);
    for (StopBullet* b : bullets) EXPECT_FALSE(b->isStop);
}

TEST_F(PausingBulletFineTest, StopGuidedBulletSteersOnlyOnceReleasedAndPointsAtTheHeroBehindIt) {
    MakeHero(Vector3(0, 0, -10));
    auto* b = Make<StopGuidedBullet>("Enemy/Bullet/StopGuidedBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(0, 0, 1));
    b->SetSpeed(0.1f);
    // Held before the first frame, so neither a steering step nor any movement may happen during
    // the 2 s.
    b->isStop = true;
    StepSeconds(2.0f);
    EXPECT_EQ(b->steps(), 0);
    EXPECT_NEAR(b->transform()->position().z, 0.0f, 1e-4f);
    b->isStop = false;
    const float released = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return b->steps() == 1; }, 10));
    // Straight behind: the first blend of 0.3 leaves the direction forward at 0.4 of its length.
    EXPECT_NEAR(b->dir.z, 0.4f, 1e-3f);
    EXPECT_GT(b->transform()->forward().z, 0.99f);
    ASSERT_TRUE(RunUntil([&] { return b->steps() == 2; }, 10));
    // The shortened direction is blended as it is, without being brought back to length 1: 0.7 *
    // 0.4 - 0.3 = -0.02, so the second step already turns it round.
    EXPECT_LT(b->dir.z, 0.0f);
    // The tenth step about a second after the release (each wait of 0.1 s ends on the first frame past it).
    ASSERT_TRUE(RunUntil([&] { return b->steps() == 10; }, 100));
    EXPECT_GE(engine::Time::time() - released, 0.9f);
    EXPECT_LE(engine::Time::time() - released, 1.25f);
}

// The seven seconds run from creation, whether the bullet is held or not: each case is alive at
// 6.8 s and gone at 7.2 s.
TEST_F(PausingBulletTest, StopGuidedBulletEndsSevenSecondsAfterCreationHeldOrFlying) {
    struct Case {
        float releaseAt;  // negative: never released
    };
    const Case cases[] = {{-1.0f}, {2.0f}, {0.0f}};
    MakeBox("Wall", Vector3(0, 1, 5), Vector3(10, 4, 1));  // it passes through walls
    for (const Case& c : cases) {
        auto* b = Make<StopGuidedBullet>("Enemy/Bullet/StopGuidedBullet", Vector3(0, 1, 0));
        b->UpdateDir(Vector3(0, 0, 1));
        b->SetSpeed(0.3f);
        b->isStop = c.releaseAt != 0.0f;
        if (c.releaseAt > 0.0f) {
            StepSeconds(c.releaseAt);
            b->isStop = false;
        }
        // Takes off the time already stepped. For a release at 2 s that leaves 4.8 s; the negative
        // marker counts as 0 and leaves the full 6.8 s.
        StepSeconds(6.8f - std::max(c.releaseAt, 0.0f));
        ASSERT_TRUE(Alive(ref));
        EXPECT_EQ(b->isStop, c.releaseAt < 0.0f);
        StepSeconds(0.4f);
        EXPECT_FALSE(Alive(ref));
    }
}

TEST_F(PausingBulletTest, StopGuidedBulletGoesASecondAfterItHitsTheHero) {
    MakeHero(Vector3(0, 0, 4));
    auto* b = Make<StopGuidedBullet>("Enemy/Bullet/StopGuidedBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(0, 0, 1));
    b->damage = 35;
    b->enemyType = 1;
    // Hitting the hero halts the bullet, and the second until its removal runs from here.
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 20));
    EXPECT_TRUE(LostAbout(35));
    EXPECT_TRUE(b->hitEffect->activeSelf());
    StepSeconds(0.9f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(PausingBulletTest, RemainGuidedBulletStaysAtTheWallAsAHazardUntilItsLifetimeEnds) {
    MakeStage();
    MakeHero(Vector3(20, 0, 0));
    MakeBox("Wall", Vector3(0, 1, 5), Vector3(10, 4, 1));
    auto* b = Make<RemainGuidedBullet>("Enemy/Bullet/RemainGuidedBullet", Vector3(0, 1, 0));
    b->Init(Vector3(0, 0, 1), 40, 0.7f);
    MakeHero(Vector3(0, 0, 30));  // beyond the wall: the steps keep its course
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 30));
    const Vector3 stopped = b->transform()->position();
    StepSeconds(1.0f);
    EXPECT_NEAR((b->transform()->position() - stopped).magnitude(), 0.0f, 1e-4f);
    // A hero who walks into it is hit, as a boss's hit, and again each time he comes back.
    for (int32_t entry = 1; entry <= 2; ++entry) {
        // Placing the hero heals him and clears his hold-off, so each entry is measured alone. The
        // frames spent far away let the next placement count as a new contact.
        MakeHero(Vector3(stopped.x, 0, stopped.z));
        StepFrames(2);
        EXPECT_TRUE(LostAbout(40)) << entry;
        MakeHero(Vector3(0, 0, -30));
        StepFrames(2);
    }
    EXPECT_TRUE(Alive(ref));
    const float age = b->calcTime;
    // calcTime holds the age reached so far, so this stops 0.15 s short of the seven-second
    // lifetime however long the flight and the entries took.
    StepSeconds(7.0f - age - 0.15f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.3f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(PausingBulletTest, RemainBulletLeavesAPatchOfItsKind) {
    struct Case {
        int32_t bulletType;
        int32_t enemyType;
        float scale;
        float lifetime;
    };
    // Bullet type 1 doubles the patch's lifetime from 2 to 4 s. Its scale is 1, or 1.5 with enemy
    // type 1.
    const Case cases[] = {{0, 0, 0.75f, 2.0f}, {1, 0, 1.0f, 4.0f}, {1, 1, 1.5f, 4.0f}};
    MakeBox("Wall", Vector3(3.5f, 1, 0), Vector3(1, 4, 10));
    for (const Case& c : cases) {
        auto* b = Make<RemainBullet>("Enemy/Bullet/RemainBullet", Vector3(0, 1, 0));
        b->bulletType = c.bulletType;
        b->enemyType = c.enemyType;
        b->UpdateDir(Vector3(1, 0, 0));
        b->SetSpeed(1.0f);
        ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 20));
        BombRemain* patch = nullptr;
        // The patch of the case before is gone by now, so the search can find just the one this
        // bullet left.
        for (engine::GameObject* go : AllObjects())
            if (go->name == "BombRemain(Clone)") patch = go->GetComponent<BombRemain>();
        ASSERT_NE(patch, nullptr);
        // The Ref outlives the patch, whose raw pointer must not be used after the wait below.
        engine::Ref<engine::GameObject> patchObject = patch->gameObject();
        EXPECT_NEAR(patch->transform()->position().y, 0.1f, 1e-4f);
        EXPECT_FLOAT_EQ(patch->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(patch->lifetime(), c.lifetime);
        StepSeconds(c.lifetime - 0.15f);
        EXPECT_TRUE(Alive(patchObject));
        StepSeconds(0.3f);
        EXPECT_FALSE(Alive(patchObject));
        EXPECT_FALSE(Alive(ref));
    }
}

}  // namespace
