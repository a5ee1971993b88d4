/*
 * Checks lobbed bullets at two levels: the arc formula alone, then whole bullets stepped frame by
 * frame against boxes and a hero. Make builds a body, InitBullet launches it, and onCollisionFlag
 * dropping to false marks the burst. From there the tests follow the two-second wait that ends in
 * destruction or, for a pooled bullet, in its ready state.
 */
#include "game/enemies/projectiles/parabola_bullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

struct ApexCase {
    Vector3 start, end;
    bool valid;
    float vy, deltaTime;
};

// Apex height 4 and gravity 9.8 hold for all cases. From height 1 the climb is 3, so vy is sqrt(2
// * 9.8 * 3) = 7.668; climbing takes 0.782 s and falling 4 units takes 0.904 s, 1.686 s together.
TEST(ApexArcTest, FiguresOfTheArc) {
    const ApexCase cases[] = {
        {{0, 1, 0}, {5, 0, 0}, true, 7.668f, 1.686f},
        {{0, 1.5f, 0}, {0, 0.5f, 4}, true, 7.0f, 1.559f},
        {{0, 0, 0}, {0, 0, 4}, true, 8.854f, 1.807f},
        // Launch at or above the apex, or a landing point above it: no real arc.
        {{0, 4, 0}, {0, 0, 4}, false, 0, 0},
        {{0, 6, 0}, {0, 0, 4}, false, 0, 0},
        {{0, 1, 0}, {0, 5, 4}, false, 0, 0},
    };
    for (const ApexCase& c : cases) {
        const ApexArc arc = ApexArc::Compute(c.start, c.end, 4.0f, 9.8f);
        EXPECT_EQ(arc.valid, c.valid) << c.start.y << " -> " << c.end.y;
        if (!c.valid) continue;
        EXPECT_NEAR(arc.vy, c.vy, 0.002f);
        EXPECT_NEAR(arc.deltaTime, c.deltaTime, 0.002f);
        const Vector3 landing = arc.At(c.start, arc.deltaTime, 9.8f);
        EXPECT_NEAR(landing.x, c.end.x, 1e-3f);
        EXPECT_NEAR(landing.y, c.end.y, 1e-3f);
        EXPECT_NEAR(landing.z, c.end.z, 1e-3f);
        EXPECT_NEAR(arc.At(c.start, arc.vy / 9.8f, 9.8f).y, 4.0f, 1e-3f);  // the apex
    }
}

// ref follows the object made last and reads null once that object is destroyed. The raw pointer
// from Make does not, so ask ref before touching a bullet that may be gone.
class LobbedBulletTest : public projectile_test::ProjectileTest {
protected:
    template <typename T>
    T* Make(const Vector3& at) {
        T* b = MakeBulletBody<T>(at, 0.25f);
        engine::GameObject* go = b->gameObject();
        b->myCollider = go->template GetComponent<engine::SphereCollider>();
        b->eff_bullet = MakeChild(go, "Bullet", true);
        b->eff_hit = MakeChild(go, "Hit", false);
        b->shadow = MakeChild(go, "Shadow", true);
        ref = go;
        return b;
    }
    engine::Ref<engine::GameObject> ref;
};

TEST_F(LobbedBulletTest, ReachesTheApexAndTheLandingHeightOnTime) {
    auto* b = Make<ParabolaBullet>(Vector3(0, 1, 0));
    b->InitBullet(Vector3(0, 1, 0), Vector3(5, 0, 0), 2.0f);
    float peakAt = 0.0f, peak = 0.0f, landedAt = 0.0f;
    for (float time = 0.0f; time < 1.2f && landedAt == 0.0f;) {
        StepFrames(1);
        time += 1.0f / 60.0f;
        const float y = b->transform()->position().y;
        if (y > peak) {
            peak = y;
            peakAt = time;
        }
        if (peakAt > 0.0f && y <= 0.0f) landedAt = time;
    }
    EXPECT_NEAR(peak, 4.0f, 0.01f);
    EXPECT_NEAR(peakAt, 0.391f, 0.02f);
    EXPECT_NEAR(landedAt, 0.843f, 0.02f);
}

TEST_F(LobbedBulletTest, BurstsOnTheFloorOrHeroButFliesOnPastWallsAndCover) {
    MakeHero(Vector3(6, 0, 0));
    // Both boxes stand in the way of the arc: the first reaches height 3 where the bullet passes
    // at about 2.8, the second spans 3 to 4 near the top of the arc.
    MakeBox("Obstacle", Vector3(1, 1, 0), Vector3(0.3f, 4, 4));
    MakeBox("Wall", Vector3(3, 3.5f, 0), Vector3(0.3f, 1, 4));
    auto* b = Make<ParabolaBullet>(Vector3(0, 1, 0));
    b->warningCircle = MakeChild(b->gameObject(), "Warning", false);
    b->damage = 65;
    b->InitBullet(Vector3(0, 1, 0), Vector3(6, 0, 0), 2.0f);
    EXPECT_TRUE(b->warningCircle->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !b->onCollisionFlag; }, 120));
    EXPECT_TRUE(LostAbout(65));
    EXPECT_GT(b->transform()->position().x, 5.0f);
    EXPECT_TRUE(b->eff_hit->activeSelf());
    EXPECT_FALSE(b->warningCircle->activeSelf());
    StepSeconds(1.9f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(ref));
}

// With isUsed set and enemyType 1 the bullet is switched off after its burst instead of destroyed,
// with isUsed cleared and onCollisionFlag raised for the next flight.
TEST_F(LobbedBulletTest, PooledBulletReturnsToItsPoolAndIsReadyAgain) {
    MakeBox("Effects", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    auto* b = Make<ParabolaBullet>(Vector3(0, 1, 0));
    b->isUsed = true;
    b->enemyType = 1;
    b->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2.0f);
    ASSERT_TRUE(RunUntil([&] { return !b->onCollisionFlag; }, 120));
    StepSeconds(2.1f);
    ASSERT_TRUE(Alive(ref));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->isUsed);
    EXPECT_TRUE(b->onCollisionFlag);
    // Reuse marks, activates and places the bullet before InitBullet, which must undo what the
    // burst did to the children and the collider.
    b->isUsed = true;
    b->gameObject()->SetActive(true);
    b->transform()->SetPosition(Vector3(0, 1, 0));
    b->InitBullet(Vector3(0, 1, 0), Vector3(-4, 0, 0), 2.0f);
    EXPECT_TRUE(b->eff_bullet->activeSelf());
    EXPECT_TRUE(b->shadow->activeSelf());
    EXPECT_FALSE(b->eff_hit->activeSelf());
    EXPECT_TRUE(b->myCollider->enabled());
}

// A launch at 5 lies above the apex of 4, so the square root for vy would be taken of 2 * 9.8 * (4
// - 5), a negative number. The bullet bursts within five frames instead and keeps a finite
// position.
TEST_F(LobbedBulletTest, ArcFromAboveTheApexBurstsWithoutNaN) {
    auto* b = Make<ParabolaBullet>(Vector3(0, 5, 0));
    b->InitBullet(Vector3(0, 5, 0), Vector3(4, 0, 0), 2.0f);
    StepFrames(5);
    EXPECT_FALSE(b->onCollisionFlag);
    const Vector3 p = b->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    StepSeconds(2.1f);
    EXPECT_FALSE(Alive(ref));
}

// With no box or hero to burst on, the bullet has to end by itself. It passes the landing height
// after about 0.84 s, which leaves room for the two-second wait within the 3 s.
TEST_F(LobbedBulletTest, BulletThatMissesTheFloorEndsBelowIt) {
    auto* b = Make<ParabolaBullet>(Vector3(0, 1, 0));
    b->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2.0f);
    StepSeconds(3.0f);
    EXPECT_FALSE(Alive(ref));
}

// The stage factor is 2: the plain bullet multiplies it into its speed, 2 * 2 = 4, while the
// spread bullet keeps the 2 it was given.
TEST_F(LobbedBulletTest, SpreadBulletKeepsTheCreatorsSpeed) {
    MakeStage(2.0f);
    auto* spread = Make<SpreadParabolaBullet>(Vector3(0, 1, 0));
    spread->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2.0f);
    EXPECT_FLOAT_EQ(spread->speed, 2.0f);
    auto* plain = Make<ParabolaBullet>(Vector3(0, 1, 0));
    plain->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2.0f);
    EXPECT_FLOAT_EQ(plain->speed, 4.0f);
}

TEST_F(LobbedBulletTest, SpreadBulletBurstingOnAWallMakesChildrenByItsType) {
    engine::Prefab lobbed("Lobbed", [](engine::GameObject& root) { root.AddComponent<ParabolaBullet>(); });
    engine::Prefab straight("Straight", [](engine::GameObject& root) { root.AddComponent<TempBullet>(); });
    struct Case {
        int32_t type;
        const engine::Prefab* child;
    };
    const Case cases[] = {{1, &lobbed}, {0, &straight}};
    engine::GameObject* wall = MakeBox("Wall", Vector3(2, 2, 0), Vector3(0.3f, 6, 4));
    for (const Case& c : cases) {
        auto* b = Make<SpreadParabolaBullet>(Vector3(0, 1, 0));
        b->type = c.type;
        b->childBullet = c.child;
        b->damage = 12;
        b->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2.0f);
        ASSERT_TRUE(RunUntil([&] { return !b->onCollisionFlag; }, 120));
        const Vector3 burst = b->transform()->position();
        // The arc meets the wall well above this height, so the bullet is put at 0.5 on bursting,
        // and the lobbed children start one unit above that point.
        EXPECT_FLOAT_EQ(burst.y, 0.5f);
        std::vector<Vector3> landings;
        for (engine::GameObject* go : AllObjects()) {
            if (go->name != c.child->name() + "(Clone)") continue;
            if (c.type != 0) {
                const ParabolaBullet* child = go->GetComponent<ParabolaBullet>();
                EXPECT_EQ(child->damage, 12);
                EXPECT_EQ(child->startPos, burst + Vector3(0, 1, 0));
                landings.push_back(child->endPos);
            } else {
                const TempBullet* child = go->GetComponent<TempBullet>();
                EXPECT_EQ(child->damage, 12);
                EXPECT_FLOAT_EQ(child->speed, 1.0f);
                landings.push_back(child->dir);
            }
        }
        ASSERT_EQ(landings.size(), 3u);
        if (c.type != 0) {
            for (const Vector3& l : landings) EXPECT_NEAR(Vector3::Distance(l, burst), 3.0f, 1e-3f);
            // Points 3 units out and 120 degrees apart lie 2 * 3 * sin(60) = 5.196 from one
            // another.
            EXPECT_NEAR(Vector3::Distance(landings[0], landings[1]), 3.0f * std::sqrt(3.0f), 1e-3f);
        }
        for (engine::GameObject* go : AllObjects())
            if (go->name == c.child->name() + "(Clone)") engine::Destroy(go);
        StepFrames(1);
    }
    engine::Destroy(wall);
}

}  // namespace
