/*
 * Checks thrown mines, thrown traps and the trail strip, using the registered projectile
 * templates. Make instantiates a template by path and keeps a Ref to the object; Throw adds the
 * launch of a mine. TimeUntil then steps the world and measures when a state is reached, such as
 * landing, burst or removal. Child objects switching on and off serve as the signs of those
 * states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/enemies/projectile_templates.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "game/enemies/framework/temp_area.h"
#include "game/enemies/projectiles/mine_bullet.h"
#include "game/enemies/projectiles/trail_trap.h"
#include "game/enemies/projectiles/trap_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

test_support::WorldOptions Frames(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

class MineTrapTest : public projectile_test::ProjectileTest {
protected:
    // The templates are registered here because Make looks them up by path. A frame of 0.1 s keeps
    // the long waits short to run, at the cost of times that are exact to about one frame.
    explicit MineTrapTest(float frameTime = 0.1f) : ProjectileTest(Frames(frameTime)) {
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
    // Damage and enemy type are set after InitBomb but before the first frame is stepped, so they
    // are in place before the mine can touch anything.
    MineBullet* Throw(const Vector3& from, const Vector3& to, int32_t dmg = 60) {
        auto* mine = Make<MineBullet>("Enemy/Bullet/MineBullet", from);
        mine->InitBomb(from, to, 0.5f);
        mine->damage = dmg;
        mine->enemyType = 0;
        return mine;
    }
    // The condition is tested before the first step, so a state that already holds gives 0.
    // Running into the limit gives -1, which is why callers assert a result of at least 0.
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

// Frames of 0.02 s, for arcs whose landing time and peak would be too coarse at 0.1 s.
class MineTrapFineTest : public MineTrapTest {
protected:
    MineTrapFineTest() : MineTrapTest(0.02f) {}
};

// A 5-unit throw at speed 0.5: launch speed 24.03, 12.01 forward and 20.81 up, 0.416 of flight time, so it
// lands 0.832 s after the throw, 2.17 above the launch line at its highest.
TEST_F(MineTrapFineTest, MineFliesItsArcAndLandsOnTime) {
    MakeStage(1.0f);
    auto* mine = Throw(Vector3(0, 0.5f, 0), Vector3(5, 0.5f, 0));
    float apex = 0.0f;
    const float landed = TimeUntil([&] {
        // The lambda runs once a frame, so it also samples the height; 0.5 is the launch height.
        apex = std::max(apex, mine->transform()->position().y - 0.5f);
        return mine->myParticle2->activeSelf();
    });
    EXPECT_NEAR(landed, 0.832f, 0.03f);
    EXPECT_NEAR(apex, 2.17f, 0.05f);
    EXPECT_NEAR(mine->transform()->position().x, 5.0f, 0.05f);
    EXPECT_FALSE(mine->myParticle->activeSelf());
}

TEST_F(MineTrapTest, UntouchedMineExplodesTenSecondsAfterLandingAndHurtsOnlyNearby) {
    struct Case {
        Vector3 hero;
        bool hurt;
    };
    const Case cases[] = {{Vector3(5, 0, 1.2f), true}, {Vector3(5, 0, 2.2f), false}};
    for (const Case& c : cases) {
        // The hero waits far off during the throw, so that he cannot set the mine off before it
        // lands.
        MakeHero(Vector3(0, 0, 30));
        auto* mine = Throw(Vector3(0, 0.5f, 0), Vector3(5, 0, 0));
        ASSERT_GE(TimeUntil([&] { return mine->myParticle2->activeSelf(); }), 0.0f);
        // At 1.2 units he is near enough to be hurt but does not trigger the mine, so both cases
        // wait the full ten seconds. Placing him also restores his HP.
        MakeHero(c.hero);
        EXPECT_NEAR(TimeUntil([&] { return mine->burst(); }), 10.0f, 0.15f);
        EXPECT_TRUE(LostAbout(c.hurt ? 60 : 0));
        EXPECT_TRUE(mine->bombEffect->activeSelf());
        EXPECT_NEAR(TimeUntil([&] { return !Alive(ref); }), 1.0f, 0.11f);
    }
}

TEST_F(MineTrapTest, HeroWalkingOntoAMineSetsItOffAtOnceWithNoExplosionAfter) {
    MakeHero(Vector3(0, 0, 30));
    auto* mine = Throw(Vector3(0, 0.5f, 0), Vector3(5, 0, 0));
    ASSERT_GE(TimeUntil([&] { return mine->myParticle2->activeSelf(); }), 0.0f);
    StepSeconds(2.0f);
    MakeHero(Vector3(5, 0, 0));
    StepFrames(1);
    EXPECT_TRUE(mine->burst());
    EXPECT_FALSE(mine->canExplosion);
    EXPECT_TRUE(LostAbout(60));
    PassHitWindow();
    EXPECT_FALSE(Alive(ref));
    // With the 2 s before the contact and the hit window after it, this runs past the ten seconds
    // an untouched mine waits. A second explosion would take the loss to about 120, outside the 57
    // to 63 allowed.
    StepSeconds(9.0f);
    EXPECT_TRUE(LostAbout(60));
}

TEST_F(MineTrapTest, MineTouchingTheHeroInFlightGoesOffThereAndNeverLands) {
    MakeHero(Vector3(1, 0, 0));
    auto* mine = Throw(Vector3(0, 1, 0), Vector3(4, 0, 0));
    ASSERT_GE(TimeUntil([&] { return mine->burst(); }, 2.0f), 0.0f);
    EXPECT_FALSE(mine->myParticle2->activeSelf());
    // The throw ends at x = 4, so a burst short of 3.5 happened in flight.
    EXPECT_LT(mine->transform()->position().x, 3.5f);
    EXPECT_TRUE(LostAbout(60));
    StepSeconds(1.1f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(MineTrapTest, TrapBulletHurtsTheHeroItPassesAndStillLands) {
    MakeHero(Vector3(1, 0, 0));
    auto* trap = Make<TrapBullet>("Enemy/Bullet/TrapBullet", Vector3(0, 1, 0));
    trap->InitBomb(Vector3(0, 1, 0), Vector3(4, 0, 0), 0.5f);
    trap->damage = 45;
    // The component disables itself on landing, which makes enabled() the sign that the flight is
    // over.
    ASSERT_GE(TimeUntil([&] { return !trap->enabled(); }, 3.0f), 0.0f);
    EXPECT_TRUE(LostAbout(45));
    EXPECT_FALSE(trap->onCollisionFlag);
    EXPECT_TRUE(trap->trap->activeSelf());
    EXPECT_FALSE(trap->bullet->activeSelf());
    EXPECT_NEAR(trap->trap->transform()->position().y, 0.01f, 1e-4f);
    EXPECT_NEAR(trap->trap->transform()->position().x, 4.0f, 0.1f);
    StepSeconds(2.0f);
    EXPECT_TRUE(Alive(ref));  // the landed trap stays with its holder
}

// InitBomb on an inactive object starts no flight, and activating the object later does not make
// up for it.
TEST_F(MineTrapTest, TrapBulletThrownWhileInactiveStaysWhereItIs) {
    auto* trap = Make<TrapBullet>("Enemy/Bullet/TrapBullet", Vector3(0, 1, 0));
    trap->gameObject()->SetActive(false);
    trap->InitBomb(Vector3(0, 1, 0), Vector3(4, 0, 0), 0.5f);
    trap->gameObject()->SetActive(true);
    StepSeconds(2.0f);
    EXPECT_TRUE(trap->enabled());
    EXPECT_TRUE(trap->onCollisionFlag);
    EXPECT_NEAR(trap->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(trap->trap->activeSelf());
}

TEST_F(MineTrapTest, TrailTrapStretchesBackToItsStartAndFadesAfterTheMovementEnds) {
    MakeStage();
    auto* strip = Make<TrailTrap>("Enemy/Bullet/TrailTrap", Vector3(0, 0, 0));
    strip->Init(Vector3(1, 0, 2), 15);
    EXPECT_EQ(strip->tempArea->damage, 15);
    EXPECT_NEAR(strip->transform()->position().y, 0.04f, 1e-5f);
    strip->UpdatePos(Vector3(1, 0, 5));
    strip->UpdatePos(Vector3(1, 0, 8));
    // moveDis is the whole way from z = 2 to 8, deltaDis the last stretch from 5 to 8. The strip's
    // origin is at its head, so a box 6 long reaches back to the start with its centre at -3.
    EXPECT_NEAR(strip->moveDis, 6.0f, 1e-3f);
    EXPECT_NEAR(strip->deltaDis, 3.0f, 1e-3f);
    const Vector3 size = strip->myCollider->size;
    const Vector3 centre = strip->myCollider->center;
    EXPECT_NEAR(size.z, 6.0f, 1e-3f);
    EXPECT_NEAR(centre.z, -3.0f, 1e-3f);
    strip->EndMove();
    EXPECT_FLOAT_EQ(strip->particle->emission()->rateOverDistance.constant, 0.0f);
    // The collider goes off between 8.4 and 8.6 s after EndMove, and the object is gone by 9.7 s.
    StepSeconds(8.4f);
    EXPECT_TRUE(strip->myCollider->enabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(strip->myCollider->enabled());
    StepSeconds(1.1f);
    EXPECT_FALSE(Alive(ref));
}

}  // namespace
