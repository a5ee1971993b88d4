/*
 * Checks the attacks that roll along the floor, burst from it or drop onto it, and how long they
 * last. A typical test places a hero, builds the attacker, starts it, and steps to just before and
 * just after the expected moment to pin down when the hero loses health. Where cases run in a
 * loop, the hero is destroyed and a frame stepped at the end, so the next case begins with a fresh
 * one. Effects are plain child objects whose active flag shows the phase the attack is in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/cerberos_boss_fire_remain_bullet.h"
#include "game/enemies/projectiles/dwarf_king_axe_bullet.h"
#include "game/enemies/projectiles/dwarf_king_sky_axe_bullet.h"
#include "game/enemies/projectiles/eruption_bullet.h"
#include "game/enemies/projectiles/ice_explosion_bullet.h"
#include "game/enemies/projectiles/ice_spear_bullet.h"
#include "game/enemies/projectiles/ipris_boss_fire_trap.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

class GroundStrikeTest : public projectile_test::ProjectileTest {
protected:
    GroundStrikeTest() : ProjectileTest(OneStepFrames()) {}
};

TEST_F(GroundStrikeTest, RollingFlameHurtsInPassingAndSettlesAtTheNextThingItTouches) {
    MakeHero(Vector3(0, 0, 3));
    MakeBox("Wall", Vector3(0, 1, 8), Vector3(6, 4, 0.5f));
    auto* flame = MakeBulletBody<CerberosBossFireRemainBullet>(Vector3(0, 0.5f, 0), 0.3f);
    flame->myRigidbody = flame->GetComponent<engine::Rigidbody>();
    // Assigned before Init; the widening from 0.3 to 2 checked below happens on this same
    // collider.
    flame->myCollider = flame->GetComponent<engine::SphereCollider>();
    flame->Init(0, 20, Vector3(0, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return Lost() > 0; }, 60));
    // The hero is the first contact and is hurt without stopping the flame. The wall is the second
    // contact and does stop it.
    EXPECT_FALSE(flame->isStop);
    ASSERT_TRUE(RunUntil([&] { return flame->isStop; }, 100));
    // The wall's near face is at z 7.75, so a flame of radius 0.3 meets it with its centre near
    // 7.45.
    EXPECT_GT(flame->transform()->position().z, 7.0f);
    EXPECT_FLOAT_EQ(flame->myCollider->radius, 2.0f);
    EXPECT_NEAR(flame->transform()->position().y, 0.1f, 1e-4f);
    // Burning on the spot: the hero walking into the circle is hurt while he stays.
    const int32_t before = Lost();
    // One unit on both axes is 1.41 across, inside the widened radius of 2 but well outside the
    // original 0.3.
    hero->transform()->SetPosition(flame->transform()->position() + Vector3(1, 0, -1));
    StepSeconds(1.2f);  // past the hero's one-second hold-off after the first hit
    EXPECT_GT(Lost(), before);
    engine::Ref<engine::GameObject> kept = flame->gameObject();
    StepSeconds(6.5f);
    // 7.7 seconds after settling the flame still burns. The next step brings that to 11.3, by
    // which time it must be gone.
    EXPECT_TRUE(Alive(kept));
    StepSeconds(3.6f);
    EXPECT_FALSE(Alive(kept));
}

TEST_F(GroundStrikeTest, EruptionHurtsOnlyAHeroStillInRange) {
    struct Case {
        Vector3 heroAfterWarning;
        int32_t lost;
    };
    // Init gets a range of 2 and a delay of 0.5 seconds, so 1.5 units is inside the range and 2.5
    // is outside.
    const Case cases[] = {{{1.5f, 0, 0}, 50}, {{2.5f, 0, 0}, 0}};
    for (const Case& c : cases) {
        MakeHero(Vector3::zero);
        auto* go = engine::GameObject::Create("Eruption");
        auto* e = go->AddComponent<EruptionBullet>();
        e->warningMark = MakeChild(go, "Mark", false);
        e->bulletEffect = MakeChild(go, "Effect", false);
        e->Init(50, 1, 2.0f, 0.5f);
        EXPECT_TRUE(e->warningMark->activeSelf());
        // The hero stands at the centre when the warning appears and moves afterwards, so the
        // outcome shows that range is judged at the eruption and not when Init runs.
        hero->transform()->SetPosition(c.heroAfterWarning);
        // The two steps straddle the delay: nothing may be lost at 0.45 seconds, and the result
        // must be in at 0.55.
        StepSeconds(0.45f);
        EXPECT_EQ(Lost(), 0);
        StepSeconds(0.1f);
        EXPECT_TRUE(LostAbout(c.lost));
        engine::Ref<engine::GameObject> kept = go;
        StepSeconds(1.0f);
        EXPECT_FALSE(Alive(kept));
        engine::Destroy(hero->gameObject());
        StepFrames(1);
    }
}

TEST_F(GroundStrikeTest, IceBurstsCountByTheirOwnRadius) {
    struct Case {
        float distance;
        int32_t hits;
    };
    // All five bursts at the object's origin: the hero is caught by every burst whose radius reaches him.
    const Case cases[] = {{0.5f, 5}, {1.2f, 4}, {1.3f, 4}, {2.5f, 1}, {3.0f, 0}};
    // Read together, the counts say that one burst reaches 0.5 but not 1.2, three reach 1.3 but
    // not 2.5, and the widest reaches 2.5 but not 3.
    for (const Case& c : cases) {
        MakeHero(Vector3(c.distance, 0, 0));
        auto* go = engine::GameObject::Create("Ice");
        auto* ice = go->AddComponent<IceExplosionBullet>();
        ice->damage = 10;
        ice->SetDir(Vector3(1, 0, 0));
        // The bursts come within 0.4 seconds, so the hero's one-second hold-off would merge them
        // into a single hit; this way of stepping lets the number of bursts show in the loss.
        StepSecondsCountingEveryHit(0.4f);
        EXPECT_TRUE(LostAbout(10, c.hits)) << c.distance;
        engine::Ref<engine::GameObject> kept = go;
        StepSeconds(1.2f);
        EXPECT_FALSE(Alive(kept));
        engine::Destroy(hero->gameObject());
        StepFrames(1);
    }
}

TEST_F(GroundStrikeTest, IceSpearFallsOnTheHeroAfterItsWarningAndSlows) {
    MakeHero(Vector3::zero);
    auto* go = engine::GameObject::Create("Spear");
    go->transform()->SetPosition(Vector3::zero);
    auto* spear = go->AddComponent<IceSpearBullet>();
    spear->warningMark = MakeChild(go, "Mark", false);
    // The tip is a bullet of its own, 20 units up, made a child of the spear and handed over as
    // tempBullet.
    auto* tip = MakeBulletBody<TempBullet>(Vector3(0, 20, 0), 0.3f);
    tip->transform()->SetParent(go->transform());
    tip->myRigidbody = tip->GetComponent<engine::Rigidbody>();
    spear->tempBullet = tip;
    spear->Init(75);
    StepSeconds(0.25f);
    // During the warning the tip is held still and the hero is unhurt. The fall and the hit must
    // both come within the following 0.4 seconds.
    EXPECT_TRUE(tip->isStop);
    EXPECT_EQ(Lost(), 0);
    StepSeconds(0.4f);
    EXPECT_TRUE(LostAbout(75));
    EXPECT_TRUE(tip->isSlowBullet);
    EXPECT_EQ(tip->enemyType, 1);
    engine::Ref<engine::GameObject> kept = go;
    StepSeconds(0.7f);
    EXPECT_FALSE(Alive(kept));
}

TEST_F(GroundStrikeTest, ThrownAxeStopsByItsWallOrItsTimeAndExplodesNearTheHero) {
    struct Case {
        bool wall;
        float stopBy;
    };
    // The times count from the throw. Touching the wall leads to a stop about half a second in;
    // with nothing in the way it takes a second longer.
    const Case cases[] = {{true, 0.55f}, {false, 1.55f}};
    for (const Case& c : cases) {
        engine::GameObject* wall =
            c.wall ? MakeBox("Wall", Vector3(0, 1, 0.6f), Vector3(4, 4, 0.2f)) : nullptr;
        MakeHero(Vector3(-2, 0, 0));
        auto* axe = MakeBulletBody<DwarfKingAxeBullet>(Vector3(0, 0.5f, 0), 0.3f);
        axe->myRigidbody = axe->GetComponent<engine::Rigidbody>();
        axe->UpdateDir(Vector3(0, 0, 1));
        axe->SetSpeed(0.5f);
        axe->damage = 30;
        engine::Ref<engine::GameObject> kept = axe->gameObject();
        StepSeconds(0.1f);
        // The wall's near face is at z 0.5, so an axe of radius 0.3 touches it after 0.2 units.
        // Contact does not stop the axe at once: it sets canStop, and the speed goes from 0.5 to
        // 2.
        if (c.wall) {
            EXPECT_TRUE(axe->canStop);
            EXPECT_FLOAT_EQ(axe->speed, 2.0f);
        }
        // 0.1 seconds have already passed, so this reaches 0.45 with the wall and 1.45 without it,
        // where the axe must still be moving. The next 0.1 has to bring the stop.
        StepSeconds(c.stopBy - 0.2f);
        EXPECT_FALSE(axe->isStop) << c.wall;
        StepSeconds(0.1f);
        EXPECT_TRUE(axe->isStop) << c.wall;
        // The hero waited at x -2, off the line of flight, and is now put two units beside the
        // resting axe to be in the explosion's range. isCalcTime turning false marks the
        // explosion.
        hero->transform()->SetPosition(axe->transform()->position() + Vector3(2, 0, 0));
        ASSERT_TRUE(RunUntil([&] { return !axe->isCalcTime; }, 400));
        EXPECT_TRUE(LostAbout(30));
        StepSeconds(1.05f);
        EXPECT_FALSE(Alive(kept));
        if (wall) engine::Destroy(wall);
        engine::Destroy(hero->gameObject());
        StepFrames(1);
    }
}

TEST_F(GroundStrikeTest, SkyAxeHurtsAtTheLandingAndAtTheExplosion) {
    MakeHero(Vector3(1, 0, 0));
    auto* go = engine::GameObject::Create("SkyAxe");
    auto* axe = go->AddComponent<DwarfKingSkyAxeBullet>();
    axe->warningCercle = MakeChild(go, "Warning", false);
    axe->axe = MakeChild(go, "Axe", false);
    axe->explosionEffect = MakeChild(go, "Explosion", false);
    axe->Init(40);
    EXPECT_TRUE(axe->warningCercle->activeSelf());
    StepSeconds(0.55f);
    EXPECT_EQ(axe->idx, 1);
    EXPECT_TRUE(axe->axe->activeSelf());
    // The landing blow is called directly, in place of the event that would trigger it. The hero
    // stands one unit away, within its reach.
    axe->DropAxeAttack();
    EXPECT_TRUE(LostAbout(40));
    hero->transform()->SetPosition(Vector3(3, 0, 0));  // out of the blow's reach, in the explosion's
    ASSERT_TRUE(RunUntil([&] { return axe->idx == 2; }, 250));
    EXPECT_GT(engine::Time::time(), 2.0f);
    // The loss adds up: 40 from the landing and 40 from the explosion. The blow came at 0.55
    // seconds and the explosion after 2, so the hero's one-second hold-off had run out.
    EXPECT_TRUE(LostAbout(80));
}

TEST_F(GroundStrikeTest, SkyAxeWithoutItsLandingEventStillLandsAtTheExplosion) {
    MakeHero(Vector3(1, 0, 0));
    auto* go = engine::GameObject::Create("SkyAxe");
    auto* axe = go->AddComponent<DwarfKingSkyAxeBullet>();
    // DropAxeAttack is not called in this test, and no effect children are assigned, so the run
    // must also get by without them.
    axe->Init(40);
    // The missed landing blow and the explosion land in the same frame, so the hero's one-second
    // hold-off after the first lets only one of them count.
    ASSERT_TRUE(RunUntil([&] { return axe->idx == 2; }, 250));
    EXPECT_TRUE(LostAbout(40));
    // The hit count confirms that one blow was refused outright, which the loss of 40 alone would
    // not tell.
    EXPECT_EQ(stage->playerHitCount, 1);
    engine::Ref<engine::GameObject> kept = go;
    StepSeconds(1.05f);
    EXPECT_FALSE(Alive(kept));
}

}  // namespace

namespace {

using engine::Vector3;

// The unnamed namespace reopened above is the same one as before in this file, which is why
// GroundStrikeTest is in reach.
TEST_F(GroundStrikeTest, FireRingStandsTwelvePillarsAroundItsPivotForEightSeconds) {
    // An empty prefab is enough, since the test looks at where the pillars stand and not at what
    // they do.
    engine::Prefab pillar("Pillar", [](engine::GameObject&) {});
    auto* go = engine::GameObject::Create("Ring");
    go->transform()->SetPosition(Vector3(0, 0.1f, 9));
    auto* pivot = engine::GameObject::Create("Pivot", go->transform());
    auto* ring = go->AddComponent<IprisBossFireTrap>();
    ring->pivotTransform = pivot->transform();
    ring->firePillar = &pillar;
    ring->Init(30, 1, 0);
    engine::Ref<engine::GameObject> kept = go;
    StepSeconds(0.6f);
    std::vector<Vector3> placed;
    for (engine::Transform* child : go->transform()->children())
        if (child->gameObject()->name == "Pillar(Clone)") placed.push_back(child->position());
    ASSERT_EQ(placed.size(), 12u);
    // The index wraps, so the last pillar is also measured against the first and the ring has to
    // close. At radius 5 a chord across 30 degrees is 2 * 5 * sin 15, about 2.59.
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(placed[i], Vector3(0, 0.1f, 9)), 5.0f, 1e-3f);
        const Vector3 next = placed[(i + 1) % placed.size()];
        EXPECT_NEAR(Vector3::Distance(placed[i], next),
                    2.0f * 5.0f * std::sin(15.0f * engine::Mathf::Deg2Rad),
                    1e-3f);  // 30 degrees apart
    }
    // With the 0.6 seconds above this makes 8.2, when the ring must still stand; at 8.6 it must be
    // gone.
    StepSeconds(7.6f);
    EXPECT_TRUE(Alive(kept));
    StepSeconds(0.4f);
    EXPECT_FALSE(Alive(kept));
}

TEST_F(GroundStrikeTest, FireRingGoesWhenTheStageMovesOn) {
    MakeStage();
    auto* ring = engine::GameObject::Create("Ring")->AddComponent<IprisBossFireTrap>();
    ring->Init(30, 1, 0);
    engine::Ref<engine::GameObject> kept = ring->gameObject();
    StepSeconds(1.0f);
    // About one second has passed, far short of the ring's eight, so its removal within two frames
    // has to come from the change of state.
    stage->gameState = GameState::MoveNextStage;
    StepFrames(2);
    EXPECT_FALSE(Alive(kept));
}

}  // namespace
