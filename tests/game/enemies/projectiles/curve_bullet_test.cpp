/*
 * Flies the wave bullet, the swinging bullet and the orb that fires volleys through a stepped
 * scene, and compares their curve points, paths, damage and removal with fixed numbers. Each test
 * puts a bullet on a prepared body, calls Init and then advances time through the fixture, so a
 * field can be read at a known moment. Bullets remove themselves after a hit or at the end of
 * their path, so survival is checked through a Ref and not through the raw pointer. The orb test
 * joins the parts, since its volleys consist of the swinging bullets that other tests fly alone.
 */
#include "game/enemies/projectiles/curve_bullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/projectiles/curve_bullet2.h"
#include "game/enemies/projectiles/demon_boss_spawn_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CurveBulletTest : public projectile_test::ProjectileTest {
protected:
    CurveBulletTest() : ProjectileTest(OneStepFrames()) {}

    template <typename T>
    T* Make(const Vector3& at) {
        // Wires the fields a prefab would otherwise fill. The hit effect starts inactive and the
        // flight effect active, and damage is 60 until an Init with a damage argument replaces it.
        T* b = MakeBulletBody<T>(at);
        engine::GameObject* go = b->gameObject();
        b->bulletCollider = go->template GetComponent<engine::SphereCollider>();
        b->bulletEffect = MakeChild(go, "Effect", true);
        b->hitEffect = MakeChild(go, "Hit", false);
        b->damage = 60;
        ref = go;
        return b;
    }
    // Follows the bullet of the latest Make call only. A test that makes a second bullet has to
    // check the first one's removal before that call.
    engine::Ref<engine::GameObject> ref;
};

TEST_F(CurveBulletTest, WaveSegmentsLieOnAlternateSides) {
    struct Case {
        int32_t type;
        Vector3 p1, p2;
    };
    // Type 0 bends to negative x first and type 1 to positive x. Both points keep the bullet's
    // height of 1 although the vector given to Init has y = 0.
    const Case cases[] = {{0, {-2, 1, 2}, {2, 1, 2}}, {1, {2, 1, 2}, {-2, 1, 2}}};
    for (const Case& c : cases) {
        CurveBullet* b = Make<CurveBullet>(Vector3(0, 1, 0));
        b->Init(Vector3(0, 0, 10), c.type);
        StepFrames(1);
        ASSERT_EQ(b->posArr.size(), 4u);
        // The length of the step from the start to the first control point: (2, 0, 2) gives sqrt(4
        // + 4) = 2.83.
        EXPECT_NEAR(b->dis, 2.83f, 0.01f);
        ExpectNear(b->posArr[0], Vector3(0, 1, 0));
        ExpectNear(b->posArr[1], c.p1);
        ExpectNear(b->posArr[2], c.p2);
        ExpectNear(b->posArr[3], Vector3(0, 1, 4));
        engine::Destroy(b->gameObject());
    }
}

TEST_F(CurveBulletTest, WaveSwaysAboutAHalfUnitAndAdvancesFourUnitsASegment) {
    CurveBullet* b = Make<CurveBullet>(Vector3(0, 1, 0));
    b->Init(Vector3(0, 0, 10), 0);
    float sway = 0.0f;
    int32_t steps = 0;
    // The cap of 200 steps keeps a bullet that never reaches its next segment from hanging the
    // test; the step count checked below would then fail.
    while (b->count < 3 && steps < 200) {
        StepFrames(1);
        sway = std::max(sway, std::fabs(b->transform()->position().x));
        ++steps;
    }
    // A cubic curve with x values 0, -2, 2, 0 has x = -6t(1-t)(1-2t). It peaks at t = 0.211, where
    // 6 * 0.1667 * 0.577 = 0.577, so the path sways far less than the control points at 2 suggest.
    EXPECT_NEAR(sway, 0.58f, 0.02f);
    EXPECT_NEAR(steps, 85, 2);  // about 84 steps of the curve and one to start the next segment
    ExpectNear(b->transform()->position(), Vector3(0, 1, 4));
    // A new segment shares its first point with the end of the one before, so it adds three
    // points: 4 + 3 = 7.
    ASSERT_EQ(b->posArr.size(), 7u);
    ExpectNear(b->posArr[6], Vector3(0, 1, 8));
}

TEST_F(CurveBulletTest, WaveHitsTheHeroStopsAtWallsAndPassesCover) {
    MakeHero(Vector3(0, 0, 6));
    MakeBox("Obstacle", Vector3(0, 1, 2), Vector3(6, 2, 0.3f));
    CurveBullet* b = Make<CurveBullet>(Vector3(0, 1, 0));
    b->Init(Vector3(0, 0, 10), 0);
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 300));
    EXPECT_TRUE(LostAbout(60));
    EXPECT_GT(b->transform()->position().z, 4.5f);
    StepSeconds(1.05f);
    EXPECT_FALSE(Alive(ref));

    MakeBox("Wall", Vector3(0, 1, -3), Vector3(6, 2, 0.3f));
    CurveBullet* w = Make<CurveBullet>(Vector3(0, 1, 0));
    w->Init(Vector3(0, 0, -10), 1);
    ASSERT_TRUE(RunUntil([&] { return w->isStop; }, 300));
    // This bullet flies away from the hero, so the 60 is still the loss from the first bullet and
    // the wall hit adds nothing.
    EXPECT_TRUE(LostAbout(60));
    EXPECT_LT(w->transform()->position().z, -2.5f);
}

TEST_F(CurveBulletTest, SwingControlPointSitsToTheSideOfTheMidpoint) {
    struct Case {
        int32_t type;
        float x;
    };
    // The midpoint lies 3 units from the start, and an angle of 60 degrees puts the control point
    // 3 * tan(60) = 5.196 to the side.
    const Case cases[] = {{0, 5.196f}, {1, -5.196f}};
    for (const Case& c : cases) {
        CurveBullet2* b = Make<CurveBullet2>(Vector3::zero);
        b->Init(Vector3(0, 0, 6), c.type, 10, 0, 1.0f, 60.0f);
        StepFrames(1);
        EXPECT_NEAR(b->dis, 6.0f, 1e-3f);
        ExpectNear(b->posArr[1], Vector3(c.x, 1, 3));
        engine::Destroy(b->gameObject());
    }
}

TEST_F(CurveBulletTest, SwingEndsAtItsTargetOrBackAtItsStartAfterReturns) {
    struct Case {
        int32_t returns;
        float seconds;
        Vector3 end;
    };
    // One leg at speed 1.5 lasts 1 / 1.5 = 0.67 s, and one return doubles that to 1.33 s and ends
    // at the start. The checks fall 0.06 s before and 0.04 s after that moment.
    const Case cases[] = {{0, 0.67f, {0, 0, 6}}, {1, 1.33f, {0, 0, 0}}};
    for (const Case& c : cases) {
        CurveBullet2* b = Make<CurveBullet2>(Vector3::zero);
        b->Init(Vector3(0, 0, 6), 0, 10, 0, 1.5f, 60.0f);
        b->SetChangDir(c.returns);
        StepSeconds(c.seconds - 0.06f);
        EXPECT_FALSE(b->isStop) << c.returns;
        StepSeconds(0.1f);
        EXPECT_TRUE(b->isStop) << c.returns;
        ExpectNear(b->transform()->position(), c.end, 0.2f);
        StepSeconds(1.05f);
        EXPECT_FALSE(Alive(ref));
    }
}

TEST_F(CurveBulletTest, SwingFliesThroughWallsAndStopsOnlyAtTheHero) {
    // The wall spans z from -2 to 6 at x = 2. A quadratic curve with its control point at x =
    // 5.196 bulges to x = 2.6, so it crosses the wall on the way out and again on the way back.
    MakeBox("Wall", Vector3(2, 1, 2), Vector3(0.3f, 4, 8));
    MakeHero(Vector3(0, 0, 6));
    CurveBullet2* b = Make<CurveBullet2>(Vector3::zero);
    b->Init(Vector3(0, 0, 6), 0, 45, 1, 1.0f, 60.0f);
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
    EXPECT_TRUE(LostAbout(45));
    EXPECT_GT(b->transform()->position().z, 5.0f);
}

TEST_F(CurveBulletTest, OrbReleasesSixCrossVolleysAndFades) {
    engine::Prefab curve("Curve", [](engine::GameObject& root) {
        auto* rb = root.AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        root.AddComponent<CurveBullet2>();
    });
    auto* orb = MakeBulletBody<DemonBossSpawnBullet>(Vector3(0, 1, 0), 0.5f);
    orb->bullet = &curve;
    orb->myRigidbody = orb->GetComponent<engine::Rigidbody>();
    orb->bulletEffect = MakeChild(orb->gameObject(), "Effect", true);
    orb->destroyEffect = MakeChild(orb->gameObject(), "Fade", false);
    orb->Init(Vector3(1, 0, 0), 35);
    engine::Ref<engine::GameObject> kept = orb->gameObject();
    auto curves = [&] {
        int32_t n = 0;
        for (engine::GameObject* go : AllObjects()) n += go->name == "Curve(Clone)" ? 1 : 0;
        return n;
    };
    StepSeconds(0.46f);
    EXPECT_EQ(curves(), 0);
    StepSeconds(0.06f);
    ASSERT_EQ(curves(), 4);
    EXPECT_NEAR(orb->transform()->position().x, 7.5f, 0.4f);
    // Four targets 6 units out in a cross about the volley point, 1 unit up.
    std::vector<Vector3> targets;
    for (engine::GameObject* go : AllObjects()) {
        if (go->name != "Curve(Clone)") continue;
        const CurveBullet2* c = go->GetComponent<CurveBullet2>();
        EXPECT_EQ(c->damage, 35);
        EXPECT_EQ(c->enemyType, 1);
        EXPECT_FLOAT_EQ(c->speed, 1.5f);
        targets.push_back(c->targetPos);
    }
    Vector3 centre;
    for (const Vector3& t : targets) centre += t * 0.25f;
    EXPECT_NEAR(centre.y, 2.0f, 1e-3f);
    for (const Vector3& t : targets) EXPECT_NEAR(Vector3::Distance(t, centre), 6.0f, 0.01f);
    // Entries 0 and 2 are opposite arms of the cross, hence twice the 6 unit radius. This relies
    // on the objects being listed in the order they were spawned.
    EXPECT_NEAR(Vector3::Distance(targets[0], targets[2]), 12.0f, 0.01f);
    EXPECT_FLOAT_EQ(orb->moveSpeed, 1.0f);
    // Five more volleys, each a little over 2 s after the one before.
    ASSERT_TRUE(RunUntil([&] { return orb->spawnCnt == 0; }, 600));
    // The first volley comes at about 0.5 s and five gaps of about 2 s follow: 0.5 + 5 * 2 = 10.5.
    EXPECT_NEAR(engine::Time::time(), 10.5f, 0.15f);
    EXPECT_TRUE(orb->destroyEffect->activeSelf());
    StepSeconds(1.05f);
    EXPECT_FALSE(Alive(kept));
}

}  // namespace
