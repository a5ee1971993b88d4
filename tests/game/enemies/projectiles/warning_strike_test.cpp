/*
 * Builds each warning projectile from its prefab path, runs it frame by frame, and checks when its
 * telegraph ends, what the released bullet carries and when the holder disappears. A test makes
 * the holder, sets it up through its component and then moves time on with StepFrames, StepSeconds
 * or TimeUntil. Holders and bullets can be destroyed while time runs, so an object whose end is
 * checked is kept in an engine::Ref, not a raw pointer. The base fixture uses frames of 0.1 s and
 * the fine one 0.02 s, so each tolerance has to be read against the frame length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "engine/core/resources.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_bullet.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_child_bullet.h"
#include "game/enemies/projectiles/lich_boss_warning_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_chain_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_warning_bullet.h"
#include "game/enemies/projectiles/normal_sky_bullet.h"
#include "game/enemies/projectiles/orc_warrior_boss_blade_bullet.h"
#include "game/enemies/projectiles/temp_warning_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

// Changes only the frame time and leaves the other options at their defaults. The base class takes
// its options at construction, so they must be ready inside the initializer list.
test_support::WorldOptions Frames(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

// The holders made from their templates, in a world of tenth-of-a-second frames (the ending rules must hold
// at a low frame rate).
class WarningStrikeTest : public projectile_test::ProjectileTest {
protected:
    explicit WarningStrikeTest(float frameTime = 0.1f) : ProjectileTest(Frames(frameTime)) {
        content::enemies::RegisterProjectileTemplates();
    }
    // A missing prefab is reported with its path, but the helper still dereferences the pointer,
    // so every path used here has to be registered by the constructor.
    engine::GameObject* Make(const std::string& path, const Vector3& at) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        return engine::Instantiate(*prefab, at, engine::Quaternion::identity);
    }
    // Steps until the condition holds and answers the time it took, or -1 after `limit` seconds.
    float TimeUntil(const std::function<bool()>& condition, float limit = 20.0f) {
        // The clock starts at the call, not at the start of the test. Two calls in a row therefore
        // measure two consecutive spans, and a total needs them added together.
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            // Checked before the first step, so a condition that already holds answers 0 and no
            // frame passes. Otherwise the answer is a whole number of frames, up to one frame
            // later than the event itself.
            if (condition()) return engine::Time::time() - start;
            StepFrames(1);
        }
        return -1.0f;
    }
};

// For tests with tolerances around 0.03 s: a single 0.1 s frame would already be wider than that,
// while a 0.02 s frame fits inside it.
class WarningStrikeFineTest : public WarningStrikeTest {
protected:
    WarningStrikeFineTest() : WarningStrikeTest(0.02f) {}
};

// When each holder releases its bullet and when it is gone, counted from its first frame.
TEST_F(WarningStrikeTest, HoldersReleaseAndEndOnTime) {
    struct Case {
        std::string path;
        std::function<TempBullet*(engine::GameObject&)> init;  // answers the held bullet
        float release;
        // Counted from the same first frame as release, so it includes the telegraph: 1.0 and 3.0
        // mean the holder stays two seconds after letting go.
        float gone;
        int32_t releasedKind;
    };
    const std::vector<Case> cases = {
        {"Enemy/Bullet/TempWarningBullet",
         [](engine::GameObject& go) {
             auto* b = go.GetComponent<TempWarningBullet>();
             b->Init(Vector3(1, 0, 0), 40);
             return b->tempBullet.get();
         },
         1.0f, 3.0f, 1},
        {"Enemy/Bullet/NormalSkyBullet",
         [](engine::GameObject& go) {
             auto* b = go.GetComponent<NormalSkyBullet>();
             b->Init(40, 0);
             return b->tempBullet.get();
         },
         0.75f, 2.75f, 0},
        {"Enemy/Bullet/NormalSkyBullet",
         [](engine::GameObject& go) {
             auto* b = go.GetComponent<NormalSkyBullet>();
             // The same prefab as the case above with another type and a shorter delay: it
             // releases at 0.4 s instead of 0.75 s and stays five seconds after that instead of
             // two.
             b->type = 1;
             b->warningDelayTime = 0.4f;
             b->Init(40, 0);
             return b->tempBullet.get();
         },
         0.4f, 5.4f, 0},
        {"Enemy/Bullet/LichKingBossWarningBullet",
         [](engine::GameObject& go) {
             auto* b = go.GetComponent<LichKingBossWarningBullet>();
             b->Init(40);
             return b->tempBullet.get();
         },
         1.0f, 3.0f, 1},
    };
    MakeStage();
    for (const Case& c : cases) {
        engine::GameObject* go = Make(c.path, Vector3(0, 0.05f, 0));
        // The holder is destroyed during the case, so go must not be used after that point; the
        // Ref can still be asked whether its object is alive.
        engine::Ref<engine::GameObject> holder = go;
        engine::Ref<TempBullet> bullet = c.init(*go);
        ASSERT_TRUE(bullet.get()) << c.path;
        StepFrames(1);  // the holder's first frame, from which its times count
        // Three things must hold together: the bullet exists, it and its parents are active, and
        // it is not stopped. A bullet still hidden under its holder does not count as released.
        auto released = [&] {
            return bullet.get() && bullet->gameObject()->activeInHierarchy() && !bullet->isStop;
        };
        // A bullet that never comes out gives -1 here, which misses every expected release time
        // and so fails the next check.
        const float release = TimeUntil(released);
        EXPECT_NEAR(release, c.release, 0.15f) << c.path;
        ASSERT_TRUE(bullet.get());
        EXPECT_EQ(bullet->enemyType, c.releasedKind) << c.path;
        EXPECT_EQ(bullet->damage, 40) << c.path;
        // The second wait starts its own clock at the release, so the release time is added back.
        // For the first case that is about 1.0 + 2.0 = 3.0.
        const float gone = release + TimeUntil([&] { return !Alive(holder); });
        EXPECT_NEAR(gone, c.gone, 0.25f) << c.path;
    }
}

TEST_F(WarningStrikeTest, TempWarningBulletTelegraphsThenFliesAtThirtyUnitsPerSecond) {
    MakeStage(1.0f);
    auto* holder =
        Make("Enemy/Bullet/TempWarningBullet", Vector3(0, 1, 0))->GetComponent<TempWarningBullet>();
    holder->Init(Vector3(0, 0, 1), 10);
    StepFrames(1);
    EXPECT_TRUE(holder->warningEffect->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(holder->attackDelay, 1.0f);
    // Half a frame more than the 1.0 s delay, so the release does not hang on rounding in the
    // summed frame times.
    StepSeconds(1.05f);
    EXPECT_FALSE(holder->warningEffect->gameObject()->activeSelf());
    TempBullet* bullet = holder->tempBullet.get();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->speed, 3.0f);
    const float z0 = bullet->transform()->position().z;
    StepSeconds(0.5f);
    // A speed of 3 means 30 units per second, so half a second covers 15. One 0.1 s frame is 3
    // units, far more than the 0.7 allowed, so the number of frames flown has to be exact.
    EXPECT_NEAR(bullet->transform()->position().z - z0, 15.0f, 0.7f);
}

// Follows the rock through its stages in order: drop, landing, one second until the telegraph,
// half a second until the shot. Every TimeUntil starts where the previous one ended, so the steps
// cannot be reordered.
TEST_F(WarningStrikeFineTest, LavaGolemShootsOneSecondAfterLandingAlongTheLineItTelegraphed) {
    MakeStage(2.0f);  // the shot's speed does not follow the game speed
    MakeHero(Vector3(6, 0, 0));
    auto* rock = Make("Enemy/Bullet/LavaGolemBossWarningBullet", Vector3(0, 0, 0))
                     ->GetComponent<LavaGolemBossWarningBullet>();
    rock->Init(70);
    engine::Ref<engine::GameObject> holder = rock->gameObject();
    EXPECT_TRUE(rock->warningMark->activeSelf());
    const float landed = TimeUntil([&] { return rock->endDrop; });
    ASSERT_GE(landed, 0.0f);
    EXPECT_FALSE(rock->warningMark->activeSelf());
    EXPECT_NEAR(rock->bulletContainer->transform()->position().y, 1.0f, 1e-4f);
    // The hero moves before the telegraph: the line is aimed where he stands when it starts.
    MakeHero(Vector3(0, 0, 6));
    EXPECT_NEAR(TimeUntil([&] { return rock->isFire; }), 1.0f, 0.03f);
    // The hero stood on the x axis at Init and stands on the z axis now. A direction of 1 along z
    // shows that the aim was taken after landing, not at Init.
    EXPECT_NEAR(rock->moveDir.z, 1.0f, 1e-4f);
    EXPECT_TRUE(rock->warningEffect->gameObject()->activeSelf());
    MakeHero(Vector3(-6, 0, 0));  // moving after the telegraph changes nothing
    LavaGolemBossWarningChildBullet* shot = rock->tempBullet.get();
    EXPECT_NEAR(TimeUntil([&] { return shot->gameObject()->activeSelf(); }), 0.5f, 0.03f);
    EXPECT_FALSE(rock->bulletContainer->activeSelf());
    EXPECT_EQ(shot->enemyType, 1);
    EXPECT_FLOAT_EQ(shot->speed, 3.0f);
    const Vector3 from = shot->transform()->position();
    StepSeconds(0.2f);
    const Vector3 to = shot->transform()->position();
    // 0.2 s at 30 units per second is 6 units; a shot that followed the game speed of 2 would
    // cover 12. One frame is 0.6 units, so the tolerance lets the count be one frame off.
    EXPECT_NEAR(to.z - from.z, 6.0f, 0.61f);
    EXPECT_NEAR(to.x - from.x, 0.0f, 1e-3f);
}

TEST_F(WarningStrikeTest, LavaGolemRockGoesOneSecondAfterItsShotMeetsAWall) {
    MakeStage();
    MakeHero(Vector3(0, 0, -30));
    // The wall stands between the rock at the origin and the hero at z = -30, so the shot aimed at
    // him meets it first and he loses nothing.
    MakeBox("Wall", Vector3(0, 1, -6), Vector3(10, 4, 1));
    auto* rock = Make("Enemy/Bullet/LavaGolemBossWarningBullet", Vector3(0, 0, 0))
                     ->GetComponent<LavaGolemBossWarningBullet>();
    rock->Init(70);
    engine::Ref<engine::GameObject> holder = rock->gameObject();
    LavaGolemBossWarningChildBullet* shot = rock->tempBullet.get();
    // This single wait covers the drop, the telegraph and the flight, so the next wait counts from
    // the moment the shot stopped.
    ASSERT_GE(TimeUntil([&] { return shot->isStop; }), 0.0f);
    EXPECT_TRUE(shot->hitEffect->activeSelf());
    EXPECT_EQ(Lost(), 0);
    EXPECT_NEAR(TimeUntil([&] { return !Alive(holder); }), 1.0f, 0.11f);
}

TEST_F(WarningStrikeTest, LichMissilesMadeTogetherFireAtDifferentTimesAndTheirHoldersWaitForTheRoomChange) {
    MakeStage();
    MakeHero(Vector3(0, 0, 40));
    std::vector<LichBossWarningBullet*> missiles;
    std::vector<engine::Ref<engine::GameObject>> holders;
    for (int32_t i = 0; i < 6; ++i) {
        auto* m = Make("Enemy/Bullet/LichBossWarningBullet", Vector3(static_cast<float>(i), 1, 0))
                      ->GetComponent<LichBossWarningBullet>();
        m->Init(30);
        missiles.push_back(m);
        holders.push_back(m->gameObject());
    }
    // -1 marks a missile that has not fired. The mark also makes sure only the first active frame
    // is recorded, and a missile that never fires fails the lower bound below.
    std::vector<float> fired(missiles.size(), -1.0f);
    const float start = engine::Time::time();
    // Forty frames are 4 s, well past the latest allowed shot at 2.5 s.
    for (int32_t frame = 0; frame < 40; ++frame) {
        StepFrames(1);
        for (size_t i = 0; i < missiles.size(); ++i) {
            TempBullet* b = missiles[i]->tempBullet.get();
            if (fired[i] < 0.0f && b && b->gameObject()->activeSelf()) {
                fired[i] = engine::Time::time() - start;
                EXPECT_EQ(b->enemyType, 1);
                EXPECT_EQ(b->damage, 30);
                EXPECT_FALSE(missiles[i]->bulletContainer->activeSelf());
            }
        }
    }
    std::set<float> distinct;
    for (float t : fired) {
        EXPECT_GE(t, 1.0f - 0.01f);
        EXPECT_LE(t, 2.5f + 0.11f);
        distinct.insert(t);
    }
    // Times fall on 0.1 s frames, so two of the six may well coincide. The check asks only that
    // they are not all equal.
    EXPECT_GT(distinct.size(), 1u);
    // About 7 s after they were made the holders are still there. Unlike the other holders, they
    // are removed by the change of game state, on the next frame.
    StepSeconds(3.0f);
    for (const auto& h : holders) EXPECT_TRUE(Alive(h));
    stage->gameState = GameState::MoveNextStage;
    StepFrames(1);
    for (const auto& h : holders) EXPECT_FALSE(Alive(h));
}

TEST_F(WarningStrikeTest, LichKingChainHurtsAndSlowsOnlyAHeroWithinItsReach) {
    struct Case {
        Vector3 hero;
        bool hit;
    };
    // The third hero is 2.83 units away along the floor but 3.46 in space, and he is missed, so
    // height counts towards the reach.
    const Case cases[] = {{Vector3(3, 0, 0), true}, {Vector3(0, 0, 3.2f), false}, {Vector3(2, 2, 2), false}};
    for (const Case& c : cases) {
        MakeHero(c.hero);
        // The hit in the first case slows the hero, and the flag would otherwise carry over into
        // the cases that expect none.
        hero->isSlow = false;
        auto* chain = Make("Enemy/Bullet/LichKingBossChainBullet", Vector3(9, 0, 9))
                          ->GetComponent<LichKingBossChainBullet>();
        engine::Ref<engine::GameObject> strike = chain->gameObject();
        // The strike lands at the point given to Init. The object itself was made at (9, 0, 9),
        // more than ten units from the hero who is hit. The damage is checked with no frame in
        // between, so Init deals it itself.
        chain->Init(Vector3(0, 0, 0), 80);
        EXPECT_TRUE(LostAbout(c.hit ? 80 : 0)) << c.hero.x;
        EXPECT_EQ(hero->isSlow, c.hit);
        EXPECT_NEAR(TimeUntil([&] { return !Alive(strike); }), 2.0f, 0.11f);
    }
}

TEST_F(WarningStrikeFineTest, OrcBladeSpeedsUpAndWidensForHalfASecond) {
    struct Case {
        float radius;
        float finalRadius;
    };
    // The radius grows by a fixed 2.5 whatever it starts from: 0.5 ends at 3.0 and 0.2 at 2.7. A
    // growth by factor would fail one of the two.
    const Case cases[] = {{0.5f, 3.0f}, {0.2f, 2.7f}};
    MakeStage();
    for (const Case& c : cases) {
        auto* blade = Make("Enemy/Bullet/OrcWarriorBossBladeBullet", Vector3(0, 1, 0))
                          ->GetComponent<OrcWarriorBossBladeBullet>();
        // Has to be set before Init and the first frame, since the growth is added to the starting
        // radius.
        blade->bulletCollider->radius = c.radius;
        blade->Init(Vector3(1, 0, 0), 50);
        engine::Ref<engine::GameObject> ref = blade->gameObject();
        EXPECT_NEAR(TimeUntil([&] { return blade->isStop; }), 0.5f, 0.03f);
        // The blade starts at x = 0 and flies along x, so its position is the distance covered:
        // 13.75 units in 0.5 s, a mean of 27.5 per second.
        EXPECT_NEAR(blade->transform()->position().x, 13.75f, 0.2f);
        EXPECT_NEAR(static_cast<float>(blade->bulletCollider->radius), c.finalRadius, 1e-3f);
        EXPECT_NEAR(blade->speed, 1.75f, 0.01f);
        EXPECT_NEAR(TimeUntil([&] { return !Alive(ref); }), 0.5f, 0.03f);
    }
}

TEST_F(WarningStrikeFineTest, OrcBladeHurtsTheHeroItPassesThroughAndGoesOn) {
    MakeHero(Vector3(5, 0, 0));
    auto* blade = Make("Enemy/Bullet/OrcWarriorBossBladeBullet", Vector3(0, 1, 0))
                      ->GetComponent<OrcWarriorBossBladeBullet>();
    blade->Init(Vector3(1, 0, 0), 50);
    // Shorter than the half second of flight, so the blade is still moving. The loss is that of
    // one hit of 50, although the blade overlaps the hero for several frames.
    StepSeconds(0.4f);
    EXPECT_TRUE(LostAbout(50));
    EXPECT_FALSE(blade->isStop);
    EXPECT_GT(blade->transform()->position().x, 6.0f);
}

TEST_F(WarningStrikeTest, LeavingTheRoomDuringATelegraphRemovesEveryHolderButTheSkyStrike) {
    MakeStage();
    MakeHero(Vector3(0, 0, 30));
    struct Case {
        std::string path;
        bool stays;
    };
    const Case cases[] = {{"Enemy/Bullet/TempWarningBullet", false},
                          {"Enemy/Bullet/LavaGolemBossWarningBullet", false},
                          {"Enemy/Bullet/LichBossWarningBullet", false},
                          {"Enemy/Bullet/LichKingBossWarningBullet", false},
                          {"Enemy/Bullet/NormalSkyBullet", true}};
    std::vector<engine::Ref<engine::GameObject>> holders;
    for (const Case& c : cases) {
        engine::GameObject* go = Make(c.path, Vector3(0, 0, 0));
        // Each lookup matches only its own kind of holder and is null for the rest, so one loop
        // can serve them all.
        if (auto* b = go->GetComponent<TempWarningBullet>()) b->Init(Vector3(1, 0, 0), 10);
        if (auto* b = go->GetComponent<LavaGolemBossWarningBullet>()) b->Init(10);
        if (auto* b = go->GetComponent<LichKingBossWarningBullet>()) b->Init(10);
        if (auto* b = go->GetComponent<NormalSkyBullet>()) b->warningDelayTime = 0.5f;
        holders.push_back(go);
    }
    // Shorter than the 0.5 s set for the sky strike and the 1.0 s of the temp and lich king
    // holders, so the room changes while they still telegraph.
    StepSeconds(0.3f);
    stage->gameState = GameState::MoveNextStage;
    StepFrames(1);
    for (size_t i = 0; i < holders.size(); ++i) EXPECT_EQ(Alive(holders[i]), cases[i].stays) << cases[i].path;
}

}  // namespace
