/*
 * Drives a grenade, a falcon, a laser, a shadow and two spinners through a simulated world and
 * checks what they spawn, whom they hurt and when they leave. A test builds its object by hand,
 * assigns the fields the component reads, calls Init where there is one and then advances the
 * clock with the fixture's step helpers. The grenade and the falcon share one plain prefab as
 * ammunition, so their shots are found afterwards by clone name. A handle taken before the object
 * goes lets a test ask later whether it is still alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/math/mathf.h"
#include "engine/physics/sphere_collider.h"
#include "game/battle_core/rotator.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/bullet_shadow.h"
#include "game/enemies/projectiles/falcon_bullet.h"
#include "game/enemies/projectiles/fixed_rotaor.h"
#include "game/enemies/projectiles/grenade_bullet.h"
#include "game/enemies/projectiles/laser_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeChild;

// The prefab is a member, so the address stored in a projectile's bullet field stays valid for the
// whole test body. The options pass through to the base fixture, which lets a subclass choose the
// frame length.
class EmitterTest : public projectile_test::ProjectileTest {
protected:
    explicit EmitterTest(test_support::WorldOptions options = {})
        : ProjectileTest(std::move(options)),
          rain("Rain", [](engine::GameObject& root) { root.AddComponent<TempBullet>(); }) {}
    // Instances carry the prefab's name with "(Clone)" added. The result is a snapshot of what
    // exists now, so shots already removed drop out of it.
    int32_t Count(const std::string& name) {
        int32_t n = 0;
        for (engine::GameObject* go : AllObjects()) n += go->name == name + "(Clone)" ? 1 : 0;
        return n;
    }
    engine::Prefab rain;
};

TEST_F(EmitterTest, GrenadeClimbsOverTheTargetAndRainsThreeToSixVolleys) {
    auto* go = engine::GameObject::Create("Grenade");
    go->transform()->SetPosition(Vector3(0, 2, 0));
    auto* grenade = go->AddComponent<GrenadeBullet>();
    grenade->bullet = &rain;
    grenade->warningCircle = MakeChild(go, "Warning", false);
    grenade->myParticle = MakeChild(go, "Particle", true);
    grenade->bombEffects = {MakeChild(go, "Blast", false)};
    grenade->Init(Vector3(8, 0, 6), 25);
    EXPECT_TRUE(grenade->warningCircle->activeSelf());
    // The target is 10 units away across the ground (8 and 6 on the axes), so a straight line of
    // 20.6 units puts desPos about 18 above the start, near height 20.
    EXPECT_NEAR(Vector3::Distance(Vector3(0, 2, 0), grenade->desPos), 20.6f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return Count("Rain") > 0; }, 120));
    const float climbed = engine::Time::time();
    // 20.6 units at 40 per second take 0.515 seconds, and the half-unit arrival window trims a
    // little off. The clock reading serves as the climb time because nothing was stepped before.
    EXPECT_NEAR(climbed, 0.48f, 0.04f);
    const Vector3 hover = go->transform()->position();
    // Equality and not nearness: on arrival the grenade must sit exactly in the target's column,
    // although the window alone would accept half a unit of error.
    EXPECT_FLOAT_EQ(hover.x, 8.0f);
    EXPECT_FLOAT_EQ(hover.z, 6.0f);
    EXPECT_FALSE(grenade->warningCircle->activeSelf());
    engine::Ref<engine::GameObject> kept = go;
    // The rain falls out of the world quickly: every bullet is counted once, when it is first seen.
    std::set<int32_t> seen;
    // The predicate doubles as a per-frame sampler. Insert reports false for an id already
    // recorded, so a bullet is examined in the first frame it shows up and skipped later; the run
    // ends when the blast effect turns on.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (engine::GameObject* b : AllObjects()) {
                if (b->name != "Rain(Clone)" || !seen.insert(b->GetInstanceID()).second) continue;
                const TempBullet* t = b->GetComponent<TempBullet>();
                EXPECT_EQ(t->damage, 25);
                EXPECT_EQ(t->enemyType, 1);
                EXPECT_GE(t->speed, 5.0f);
                EXPECT_LE(t->speed, 12.0f);
                // Forward is a unit vector, so a y below -0.9 keeps the shot within about 26
                // degrees of straight down.
                EXPECT_LT(b->transform()->forward().y, -0.9f);
            }
            return grenade->bombEffects[0]->activeSelf();
        },
        200));
    const int32_t bullets = static_cast<int32_t>(seen.size());
    // Three to six volleys of four or five bullets give 12 at the least and 30 at the most.
    EXPECT_GE(bullets, 3 * 4);
    EXPECT_LE(bullets, 6 * 5);
    StepSeconds(1.05f);
    EXPECT_FALSE(Alive(kept));
}

// The climb arrives over the target whatever the frame length: a long frame carries the grenade past the
// 0.5-unit window over the target in one step, and the distance it has passed counts as arrival.
struct GrenadeCase {
    // Seconds per frame; it also decides how many frames the case may run.
    float frameTime;
    Vector3 from;
    Vector3 target;
};

test_support::WorldOptions WithFrameTime(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

class GrenadeFrameTest : public EmitterTest, public ::testing::WithParamInterface<GrenadeCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already pick
    // the frame length for the base class.
    GrenadeFrameTest() : EmitterTest(WithFrameTime(GetParam().frameTime)) {}
};

TEST_P(GrenadeFrameTest, ArrivesOverTheTargetAndRainsAtAnyFrameLength) {
    const GrenadeCase c = GetParam();
    auto* go = engine::GameObject::Create("Grenade");
    go->transform()->SetPosition(c.from);
    auto* grenade = go->AddComponent<GrenadeBullet>();
    grenade->bullet = &rain;
    grenade->bombEffects = {MakeChild(go, "Blast", false)};
    grenade->Init(c.target, 25);
    const engine::Ref<engine::GameObject> kept = go;
    // The climb takes the straight distance at 40 units per second; a generous bound of three seconds.
    ASSERT_TRUE(RunUntil([&] { return !Alive(kept) || Count("Rain") > 0; },
                         static_cast<int32_t>(3.0f / c.frameTime)));
    // The wait above also ends when the grenade disappears, so its survival is settled here before
    // go and grenade are used again. The bound scales with the frame: 30 frames at 0.1 seconds, 12
    // at 0.25.
    ASSERT_TRUE(Alive(kept)) << "the grenade was removed before it arrived";
    EXPECT_FLOAT_EQ(go->transform()->position().x, c.target.x);
    EXPECT_FLOAT_EQ(go->transform()->position().z, c.target.z);
    ASSERT_TRUE(RunUntil([&] { return grenade->bombEffects[0]->activeSelf(); },
                         static_cast<int32_t>(3.0f / c.frameTime)));
}

// One frame of the climb covers about 0.67 units at 1/60 second, 4 at 0.1 and 10 at 0.25. The last
// case begins 0.2 units from the target across the ground, already inside the window, so arrival
// must also work with hardly any sideways travel.
INSTANTIATE_TEST_SUITE_P(Frames, GrenadeFrameTest,
                         ::testing::Values(GrenadeCase{1.0f / 60.0f, Vector3(0, 2, 0), Vector3(8, 0, 6)},
                                           GrenadeCase{0.1f, Vector3(0, 2, 0), Vector3(8, 0, 6)},
                                           GrenadeCase{0.1f, Vector3(3, 1, -4), Vector3(-9, 0, 7)},
                                           // 1.79 units across per frame: the window is stepped over.
                                           GrenadeCase{0.1f, Vector3(0, 1, 0), Vector3(10, 0, 0)},
                                           GrenadeCase{0.25f, Vector3(0, 1, 0), Vector3(10, 0, 0)},
                                           GrenadeCase{0.25f, Vector3(0, 2, 0), Vector3(8, 0, 6)},
                                           GrenadeCase{0.1f, Vector3(8.2f, 2, 6), Vector3(8, 0, 6)}));

TEST_F(EmitterTest, FalconFiresItsBurstAlongTheDiveAndGoes) {
    auto* go = engine::GameObject::Create("Falcon");
    auto* falcon = go->AddComponent<FalconBullet>();
    falcon->bullet = &rain;
    falcon->bulletEffect = MakeChild(go, "Effect", true);
    falcon->hitEffect = MakeChild(go, "Hit", false);
    falcon->Init(18, 3, Vector3(1, 0, 0));
    // Set after Init, so this interval is in force when stepping starts.
    falcon->attackTime = 0.4f;
    engine::Ref<engine::GameObject> kept = go;
    const float shots[] = {0.4f, 0.8f, 1.2f};
    for (int32_t i = 0; i < 3; ++i) {
        // The step is worked out from the clock, so rounding to whole frames does not add up over
        // the burst. For the second shot it lands near 0.77, where one bullet must exist; the next
        // 0.06 passes 0.8 and makes it two.
        StepSeconds(shots[i] - engine::Time::time() - 0.03f);
        EXPECT_EQ(Count("Rain"), i) << shots[i];
        StepSeconds(0.06f);
        EXPECT_EQ(Count("Rain"), i + 1) << shots[i];
    }
    EXPECT_TRUE(falcon->isEnd);
    EXPECT_TRUE(falcon->hitEffect->activeSelf());
    for (engine::GameObject* b : AllObjects()) {
        if (b->name != "Rain(Clone)") continue;
        EXPECT_NEAR(b->GetComponent<TempBullet>()->dir.x, 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(b->GetComponent<TempBullet>()->speed, 3.0f);
    }
    StepSeconds(1.05f);
    EXPECT_FALSE(Alive(kept));
}

TEST_F(EmitterTest, LaserHurtsAHeroInItsLineOnceWithinReach) {
    struct Case {
        Vector3 hero;
        int32_t lost;
    };
    // Straight ahead at 30 is hit, 52 on the same line lies beyond the reach, and 3 units sideways
    // is off the line although much closer.
    const Case cases[] = {{{0, 0, 30}, 44}, {{0, 0, 52}, 0}, {{3, 0, 10}, 0}};
    for (const Case& c : cases) {
        MakeHero(c.hero);
        auto* go = engine::GameObject::Create("Laser");
        go->transform()->SetPosition(Vector3(0, 1, 0));
        auto* laser = go->AddComponent<LaserBullet>();
        laser->Init(Vector3(0, 0, 1), Vector3(0, 1, 0));
        // Assigned after Init but before the first frame: the expected loss depends on the damage
        // being read when the laser strikes.
        laser->damage = 44;
        StepFrames(3);
        EXPECT_TRUE(LostAbout(c.lost)) << c.hero.z;
        engine::Ref<engine::GameObject> kept = go;
        StepSeconds(1.05f);
        EXPECT_FALSE(Alive(kept));
        engine::Destroy(hero->gameObject());
        StepFrames(1);
    }
}

TEST_F(EmitterTest, ShadowStaysOnTheFloorAndSpinnersTurnAtTheirRate) {
    auto* followed = engine::GameObject::Create("Followed");
    followed->transform()->SetPosition(Vector3(2, 9, -3));
    auto* shadow = engine::GameObject::Create("Shadow")->AddComponent<BulletShadow>();
    shadow->bullet = followed->transform();
    auto* spin = engine::GameObject::Create("Spin")->AddComponent<FixedRotaor>();
    spin->y = 180.0f;
    auto* ring = engine::GameObject::Create("Ring")->AddComponent<Rotator>();
    ring->x = 0.9f;
    StepSeconds(0.5f);
    // The shadow takes x and z from the followed object and replaces its height of 9 by 0.01.
    EXPECT_EQ(shadow->transform()->position(), Vector3(2, 0.01f, -3));
    const Vector3 spun = spin->transform()->forward();
    // The heading is measured from +z towards +x: 180 degrees per second for half a second gives
    // 90.
    EXPECT_NEAR(std::atan2(spun.x, spun.z) * engine::Mathf::Rad2Deg, 90.0f, 3.5f);
    const Vector3 turned = ring->transform()->forward();
    // 45 degrees in half a second is fifty turns of 0.9. The value is stored in x, yet the turn is
    // about the vertical axis, which is why forward stays level.
    EXPECT_NEAR(std::atan2(turned.x, turned.z) * engine::Mathf::Rad2Deg, 45.0f, 2.0f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-4f);
}

}  // namespace
