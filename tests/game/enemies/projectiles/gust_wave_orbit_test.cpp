/*
 * Runs slow-moving, growing and orbiting projectiles built from the registered templates and
 * checks their volleys, contacts and lifetimes. Make instantiates a template by path and leaves a
 * handle in ref, the test sets direction, speed and damage, and TimeUntil steps frames until a
 * condition holds and reports how long that took. Since time advances in whole frames, of 0.1
 * seconds unless a test uses the finer fixture, the tolerances are a little over one or more
 * frames wide. A new Make call replaces ref, so a test that follows several objects keeps its own
 * copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "engine/core/resources.h"
#include "engine/math/mathf.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/projectiles/rotate_around_bullet.h"
#include "game/enemies/projectiles/skeleton_mage_boss_bullet.h"
#include "game/enemies/projectiles/stop_wind_bullet.h"
#include "game/enemies/projectiles/wave_bullet.h"
#include "game/enemies/projectiles/wind_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

test_support::WorldOptions Frames(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

// The templates are registered in the constructor, before a test body can ask for them by path.
// The frame length is a parameter so that a subclass can run the same helpers on a finer clock.
class GustWaveOrbitTest : public projectile_test::ProjectileTest {
protected:
    explicit GustWaveOrbitTest(float frameTime = 0.1f) : ProjectileTest(Frames(frameTime)) {
        content::enemies::RegisterProjectileTemplates();
    }
    // T may be a base class: asking for TempBullet works for templates whose component derives
    // from it, which lets one loop handle different gusts.
    template <typename T>
    T* Make(const std::string& path, const Vector3& at) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* go = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
        ref = go;
        return go->GetComponent<T>();
    }
    // Objects with a matching name but no TempBullet are left out, so the result holds no null
    // pointers.
    std::vector<TempBullet*> Shots(const std::string& name) {
        std::vector<TempBullet*> found;
        for (engine::GameObject* go : AllObjects())
            if (go->name == name + "(Clone)")
                if (TempBullet* b = go->GetComponent<TempBullet>()) found.push_back(b);
        return found;
    }
    // The condition is tested before the first step, so one that already holds gives 0. Running
    // into the limit gives -1, which is why callers check the result against 0 or compare it with
    // an expected time that -1 cannot meet.
    float TimeUntil(const std::function<bool()>& condition, float limit = 20.0f) {
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            if (condition()) return engine::Time::time() - start;
            StepFrames(1);
        }
        return -1.0f;
    }
    engine::Ref<engine::GameObject> ref;
};

// At 0.02 seconds a frame, the short gaps between volleys can be told apart.
class GustWaveOrbitFineTest : public GustWaveOrbitTest {
protected:
    GustWaveOrbitFineTest() : GustWaveOrbitTest(0.02f) {}
};

// Whole degrees from +z towards +x: (1, 0, 0) gives 90 and (-1, 0, 0) gives -90. Straight back
// gives 180 while x is not negative; a tiny negative x would turn that into -180 and miss the
// expected set.
int32_t Heading(const Vector3& d) {
    return static_cast<int32_t>(std::lround(std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg));
}

TEST_F(GustWaveOrbitFineTest, SkeletonMageOrbFiresAxesThenDiagonalsThenAlternates) {
    engine::Prefab small("Small", [](engine::GameObject& root) { root.AddComponent<TempBullet>(); });
    auto* orb = Make<SkeletonMageBossBullet>("Enemy/Bullet/SkeletonMageBossBullet", Vector3(0, 1, 0));
    orb->bullet = &small;
    orb->InitBullet(1, 25, 1);
    orb->UpdateDir(Vector3(0, 0, 1));
    orb->spawnDelayValue = 3.5f;
    orb->SetSpeed(0.0f);  // stands still, so the volleys' starting points are easy to read
    // Checks one volley and destroys its shots, so that the next call finds just the following
    // one. Headings are compared as a set because the order of the shots does not matter. A failed
    // ASSERT leaves the lambda, not the test.
    auto volley = [&](std::set<int32_t> headings, float distance) {
        std::vector<TempBullet*> shots = Shots("Small");
        ASSERT_EQ(shots.size(), 4u);
        std::set<int32_t> seen;
        for (TempBullet* s : shots) {
            seen.insert(Heading(s->dir));
            EXPECT_NEAR((s->transform()->position() - orb->transform()->position()).magnitude(), distance,
                        1e-3f);
            EXPECT_EQ(s->damage, 25);
            EXPECT_EQ(s->enemyType, 1);
            EXPECT_FLOAT_EQ(s->speed, 0.7f);
            EXPECT_FLOAT_EQ(s->transform()->localScale().x, 0.5f);
            engine::Destroy(s->gameObject());
        }
        EXPECT_EQ(seen, headings);
    };
    const std::set<int32_t> axes{0, 90, 180, -90};
    const std::set<int32_t> diagonals{45, 135, -135, -45};
    StepFrames(1);
    // With the frame before it this comes to about 0.46 seconds without a shot; the first volley
    // then has five frames, 0.1 seconds, to appear.
    StepSeconds(0.44f);
    EXPECT_TRUE(Shots("Small").empty());
    ASSERT_TRUE(RunUntil([&] { return !Shots("Small").empty(); }, 5));
    volley(axes, 0.0f);
    // The diagonals follow one frame after the axes. That same frame also clears away the shots
    // just destroyed, or the count of four would fail.
    StepFrames(1);
    volley(diagonals, 1.0f);
    EXPECT_FALSE(orb->isFirst);
    StepFrames(1);
    // From the diagonals it is 3.42 seconds to the end of this step, and the next volley has ten
    // more frames, up to 3.62. That brackets the spawnDelayValue of 3.5.
    StepSeconds(3.4f);
    EXPECT_TRUE(Shots("Small").empty());
    ASSERT_TRUE(RunUntil([&] { return !Shots("Small").empty(); }, 10));
    volley(axes, 0.0f);
    StepSeconds(3.45f);
    ASSERT_TRUE(RunUntil([&] { return !Shots("Small").empty(); }, 10));
    volley(diagonals, 1.0f);
}

TEST_F(GustWaveOrbitTest, SkeletonMageOrbPassesThroughTheHeroAndEndsASecondAfterAWall) {
    MakeHero(Vector3(0, 0, 3));
    MakeBox("Wall", Vector3(0, 1, 8.5f), Vector3(10, 4, 1));
    auto* orb = Make<SkeletonMageBossBullet>("Enemy/Bullet/SkeletonMageBossBullet", Vector3(0, 1, 0));
    orb->bullet = nullptr;  // no volleys: only the orb itself meets the hero
    orb->InitBullet(1, 25, 1);
    orb->UpdateDir(Vector3(0, 0, 1));
    orb->spawnDelayValue = 3.5f;
    orb->SetSpeed(0.5f);
    // The hero at z 3 is met well before the wall, whose near face is at z 8. The orb is still
    // moving after that first contact, so the stop measured here is the wall's.
    const float stopped = TimeUntil([&] { return orb->isStop; });
    ASSERT_GT(stopped, 0.0f);
    EXPECT_TRUE(LostAbout(25));
    // One second, give or take a frame of 0.1. The clock was not stepped since the stop, so this
    // counts from there.
    EXPECT_NEAR(TimeUntil([&] { return !Alive(ref); }), 1.0f, 0.11f);
}

// The gusts' lives, counted from their first frame at a tenth of a second a frame.
TEST_F(GustWaveOrbitTest, GustsLastTheirTime) {
    struct Case {
        std::string path;
        float low;
        float high;
    };
    // The shortest and longest life allowed. The first gust has a fixed one, the second a span of
    // 0.3 seconds.
    const Case cases[] = {{"Enemy/Bullet/WindBullet", 4.45f, 4.45f},
                          {"Enemy/Bullet/StopWindBullet", 6.0f, 6.3f}};
    for (const Case& c : cases) {
        auto* g = Make<TempBullet>(c.path, Vector3(0, 1, 0));
        g->UpdateDir(Vector3(0, 0, 1));
        g->SetSpeed(0.1f);
        StepFrames(1);
        const float life = TimeUntil([&] { return !Alive(ref); });
        // One frame of slack below and two above: a WindBullet may last from 4.34 to 4.66 seconds.
        EXPECT_GE(life, c.low - 0.11f) << c.path;
        EXPECT_LE(life, c.high + 0.21f) << c.path;
    }
}

TEST_F(GustWaveOrbitTest, GustHaltedAtAWallKeepsHurtingAHeroStandingInIt) {
    struct Case {
        std::string path;
    };
    const Case cases[] = {{"Enemy/Bullet/WindBullet"}, {"Enemy/Bullet/StopWindBullet"}};
    MakeBox("Wall", Vector3(0, 1, 4.5f), Vector3(10, 4, 1));
    for (const Case& c : cases) {
        MakeHero(Vector3(0, 0, 20));
        auto* g = Make<TempBullet>(c.path, Vector3(0, 1, 0));
        g->UpdateDir(Vector3(0, 0, 1));
        g->SetSpeed(0.5f);
        g->damage = 10;
        // The position is part of the condition so that a gust standing still before it has
        // travelled does not pass for one halted at the wall, whose near face is at z 4.
        ASSERT_GE(TimeUntil([&] { return g->isStop && g->transform()->position().z > 2.0f; }, 3.0f), 0.0f);
        const float z = g->transform()->position().z;
        // The hero is placed in the gust after it has halted, so the loss comes from a standing
        // gust and not from one flying past.
        MakeHero(Vector3(0, 0, z));
        StepSecondsCountingEveryHit(1.0f);
        // Integer arithmetic from left to right: 950 / 100 is 9, times 5 is 45. Five hits of the
        // full 10 would already exceed it.
        EXPECT_GT(Lost(), 10 * 95 / 100 * 5) << c.path;  // a hit on every step the guard lets through
        EXPECT_NEAR(g->transform()->position().z, z, 1e-4f);
        // Eight more seconds outlast both gusts, the longer of which lives about 6.3.
        StepSeconds(8.0f);
        EXPECT_FALSE(Alive(ref));
    }
}

TEST_F(GustWaveOrbitTest, WaveGrowsAtItsPaceUpToSevenAndPassesOverTheFloor) {
    MakeBox("Effects", Vector3(0, 0, 0), Vector3(200, 0.2f, 200));
    auto* w = Make<WaveBullet>("Enemy/Bullet/WaveBullet", Vector3(0, 0.5f, 0));
    w->UpdateDir(Vector3(0, 0, 1));
    w->SetSpeed(0.1f);
    StepSeconds(3.0f);
    // Three seconds are worth 200 growth steps of 0.015, which takes the scale from 1 to 4.
    EXPECT_NEAR(w->transform()->localScale().x, 1.0f + 0.015f * 200.0f, 0.2f);
    EXPECT_FALSE(w->isStop);
    StepSeconds(4.0f);
    // At that pace seven seconds would give a scale of about 8, so 7 can come only from the limit.
    // The tolerance is just over one growth step.
    EXPECT_NEAR(w->transform()->localScale().x, 7.0f, 0.016f);
    EXPECT_FALSE(w->isStop);
}

TEST_F(GustWaveOrbitTest, WaveEndsASecondAfterItsFirstOtherContact) {
    MakeHero(Vector3(0, 0, 4));
    auto* w = Make<WaveBullet>("Enemy/Bullet/WaveBullet", Vector3(0, 0.5f, 0));
    w->UpdateDir(Vector3(0, 0, 1));
    w->SetSpeed(1.0f);
    w->damage = 30;
    // The floor did not stop the wave in the test before; here the hero at z 4 does, with a limit
    // of three seconds for reaching him.
    const float hit = TimeUntil([&] { return w->isStop; }, 3.0f);
    ASSERT_GE(hit, 0.0f);
    EXPECT_TRUE(LostAbout(30));
    EXPECT_TRUE(w->hitEffect->activeSelf());
    EXPECT_NEAR(TimeUntil([&] { return !Alive(ref); }), 1.0f, 0.11f);
}

TEST_F(GustWaveOrbitTest, OrbitingBulletSpiralsOutForSevenToEightAndAHalfSecondsThenGoes) {
    MakeStage();
    std::vector<RotateAroundBullet*> holders;
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (int32_t i = 1; i <= 6; ++i) {
        auto* h = Make<RotateAroundBullet>("Enemy/Bullet/RotateAroundBullet", Vector3(0, 1.5f, 0));
        h->damage = 20;
        h->enemyType = 1;
        h->spawnOrder = i;
        holders.push_back(h);
        // Copied at once, because the next Make call overwrites ref.
        refs.push_back(ref);
    }
    const float start = engine::Time::time();
    // Lifetimes are read after one frame, by which time the damage and type set on the holder must
    // also have reached its attack collider.
    StepFrames(1);
    std::set<float> lives;
    for (RotateAroundBullet* h : holders) {
        EXPECT_GE(h->destroyTime, 7.0f);
        EXPECT_LE(h->destroyTime, 8.5f);
        lives.insert(h->destroyTime);
        EXPECT_EQ(h->enemyAttackCollider->damage, 20);
        EXPECT_EQ(h->enemyAttackCollider->enemyType, 1);
    }
    // Six bullets started together must not share one lifetime.
    EXPECT_GT(lives.size(), 1u);
    const Vector3 centre = holders[0]->transform()->position();
    const float r0 = (holders[0]->bulletTransform->position() - centre).magnitude();
    StepSeconds(2.0f);
    const float r1 = (holders[0]->bulletTransform->position() - centre).magnitude();
    // The radius grows by 3 units in two seconds, 1.5 per second.
    EXPECT_NEAR(r1 - r0, 3.0f, 0.05f);
    // -1 stands for still alive. The first frame in which a holder is missing fills in its time,
    // and one that outlasts the loop keeps -1 and fails the lower bound.
    std::vector<float> gone(holders.size(), -1.0f);
    for (int32_t frame = 0; frame < 100; ++frame) {
        StepFrames(1);
        for (size_t i = 0; i < refs.size(); ++i)
            if (gone[i] < 0.0f && !Alive(refs[i])) gone[i] = engine::Time::time() - start;
    }
    for (float t : gone) {
        // A holder goes one second after its destroyTime, so 7 to 8.5 becomes 8 to 9.5, with about
        // three frames of slack at the top.
        EXPECT_GE(t, 8.0f);
        EXPECT_LE(t, 9.5f + 0.31f);
    }
}

TEST_F(GustWaveOrbitTest, OrbitingBulletGoesAtOnceWhenTheStageLeavesTheRoom) {
    MakeStage();
    Make<RotateAroundBullet>("Enemy/Bullet/RotateAroundBullet", Vector3(0, 1.5f, 0));
    StepSeconds(1.0f);
    // At one second the shortest possible lifetime of seven is far off, so going in the very next
    // frame must be due to the state.
    stage->gameState = GameState::MoveNextStage;
    StepFrames(1);
    EXPECT_FALSE(Alive(ref));
}

}  // namespace
