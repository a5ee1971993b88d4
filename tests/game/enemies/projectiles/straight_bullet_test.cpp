/*
 * Checks bullet types one at a time, on objects put together by hand instead of loaded from
 * templates. Fire builds the body, links the parts a bullet expects and sets direction, speed and
 * damage; a test then adds what its type needs before any time passes. The world is stepped for a
 * set time or until a condition holds, and the checks read the bullet's fields, the clones it left
 * and the hero's health. The Ref kept by the fixture shows whether the bullet is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/resources.h"
#include "engine/math/mathf.h"
#include "engine/physics/sphere_collider.h"
#include "game/battle_core/rotator.h"
#include "game/enemies/projectiles/bear_boss_reflect_bullet.h"
#include "game/enemies/projectiles/blossom_seed.h"
#include "game/enemies/projectiles/bomb_boss_rotate_bullet.h"
#include "game/enemies/projectiles/bomb_remain.h"
#include "game/enemies/projectiles/buckshot_bullet.h"
#include "game/enemies/projectiles/circle_bullet.h"
#include "game/enemies/projectiles/dir_change_bullet.h"
#include "game/enemies/projectiles/fire_mon_bullet.h"
#include "game/enemies/projectiles/guided_bullet.h"
#include "game/enemies/projectiles/hat_guoul_boss_reflect_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

// Heading of a level direction in degrees, 0 along +z, 90 along +x.
float Heading(const Vector3& d) {
    return std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
}

class StraightBulletTest : public projectile_test::ProjectileTest {
protected:
    StraightBulletTest() : ProjectileTest(OneStepFrames()) {}

    // Builds a bullet of type T with a collider of radius 0.2 and fills in the links by hand, as
    // no prefab does it here. The solid flag goes on to MakeBulletBody, and only the bouncing bear
    // bullet sets it.
    template <typename T>
    T* Fire(const Vector3& at, const Vector3& d, float speedValue, int32_t dmg = 100, bool solid = false) {
        T* b = MakeBulletBody<T>(at, 0.2f, solid);
        engine::GameObject* go = b->gameObject();
        b->myRigidbody = go->template GetComponent<engine::Rigidbody>();
        b->bulletCollider = go->template GetComponent<engine::SphereCollider>();
        // The flight effect starts switched on and the hit effect off, so a test can tell that a
        // hit turned the second one on.
        b->bulletEffect = MakeChild(go, "Effect", true);
        b->hitEffect = MakeChild(go, "Hit", false);
        b->UpdateDir(d);
        b->SetSpeed(speedValue);
        b->damage = dmg;
        ref = go;
        return b;
    }
    // Matches by clone name alone, whatever components the objects have, so it also finds clones
    // of the empty prefab used for the wall of bombs.
    std::vector<engine::GameObject*> Clones(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* go : AllObjects())
            if (go->name == name + "(Clone)") found.push_back(go);
        return found;
    }
    // The bullet fired last. In tests that fire in a loop it changes with each pass.
    engine::Ref<engine::GameObject> ref;
};

TEST_F(StraightBulletTest, BearBulletBouncesFourTimesFasterEachTimeAndEndsAtTheFifthWall) {
    // The walls are 1 thick and centred at x 4 and -4, so the bullet travels between inner faces
    // at 3.5 and -3.5.
    MakeBox("Wall", Vector3(4, 1, 0), Vector3(1, 4, 10));
    MakeBox("Wall", Vector3(-4, 1, 0), Vector3(1, 4, 10));
    auto* b = Fire<BearBossReflectBullet>(Vector3(0, 1, 0), Vector3(1, 0, 0), 3.0f, 100, true);
    // The shot starts at 3.0 and gains 0.5 with each bounce, which makes 5.0 after the fourth.
    const float expected[] = {3.5f, 4.0f, 4.5f, 5.0f};
    for (float speed : expected) {
        // Read again before each bounce, so the wait ends at the next drop of the count, whatever
        // value it started from.
        const int32_t before = b->reflectCount;
        ASSERT_TRUE(RunUntil([&] { return b->reflectCount < before; }, 200));
        EXPECT_FLOAT_EQ(b->speed, speed);
        EXPECT_FALSE(b->isStop);
    }
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 200));
    EXPECT_EQ(b->reflectCount, -1);
    StepSeconds(1.05f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(StraightBulletTest, BlossomSeedDropsItsFirstSeedOnTheHero) {
    MakeHero(Vector3(3, 0, 4));
    auto* pod = Fire<BlossomSeed>(Vector3(0, 5, 0), Vector3::zero, 1.0f, 90);
    // Turns the pod so that its forward axis points straight up. The direction handed to Fire was
    // zero, so it gives no heading.
    pod->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::up, Vector3::forward));
    // These are two separate members whose names differ only in one capital letter, and the test
    // sets both.
    pod->enemyType = 1;
    pod->enemytype = 1;
    // Each seed is a child of the pod with its own kinematic body and trigger. Its links are
    // filled in by hand, including the shadow that is checked below.
    for (int32_t i = 0; i < 2; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Seed" + std::to_string(i), pod->transform());
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->isTrigger = true;
        auto* seed = go->AddComponent<TempBullet>();
        seed->myRigidbody = rb;
        seed->bulletCollider = sphere;
        seed->shadow = MakeChild(go, "Shadow", false);
        // Switched off only after all its parts are attached, so the seed stays idle until the pod
        // releases it.
        go->SetActive(false);
        pod->seedArr.push_back(seed);
    }
    // Soon after the pod stops, its first seed is already over the hero, at x 3 and z 4, and its
    // shadow is showing.
    StepSeconds(0.55f);
    EXPECT_TRUE(pod->isStop);
    TempBullet* first = pod->seedArr[0].get();
    EXPECT_NEAR(first->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(first->transform()->position().z, 4.0f, 1e-4f);
    EXPECT_TRUE(first->shadow->activeSelf());
    // About 1.05 seconds in, the seed is on its way as a slow bullet at speed 8 and has not
    // landed.
    StepSeconds(0.5f);
    EXPECT_FALSE(first->isStop);
    EXPECT_TRUE(first->isSlowBullet);
    EXPECT_FLOAT_EQ(first->speed, 8.0f);
    StepSeconds(1.0f);
    // The 90 was given to the pod alone; the seeds were made without a damage value, so it must
    // have been passed on.
    EXPECT_TRUE(LostAbout(90));
    // By now about 4.15 seconds have passed in all, and the pod itself has to be gone.
    StepSeconds(2.1f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(StraightBulletTest, RollingBombLeavesItsWallOfBombsByTheWallsName) {
    // Empty, because only the place and rotation of the clone are checked. It is declared outside
    // the loop so that the pointer held by each bomb stays valid.
    engine::Prefab wallBombs("WallBombs", [](engine::GameObject&) {});
    struct Case {
        GameMode mode;
        Vector3 expected;
    };
    // The same wall gives the same x in both modes, while z moves by 400, from 9 to 409. Neither
    // point is where the bomb hits the wall.
    const Case cases[] = {{GameMode::Normal, {-5.45f, 0.1f, 9.0f}},
                          {GameMode::Event_Top, {-5.45f, 0.1f, 409.0f}}};
    MakeStage();
    for (const Case& c : cases) {
        GameModeManager::instance->gameMode = c.mode;
        // The object's name is part of the test: the place of the bombs is looked up by it, not
        // taken from the wall's position.
        engine::GameObject* wall = MakeBox("Wall", Vector3(-2, 0.5f, 0), Vector3(0.5f, 2, 4), "Left Wall");
        auto* b = Fire<BombBossRotateBullet>(Vector3(0, 0.5f, 0), Vector3(-1, 0, 0), 0.5f);
        b->wallBomb = &wallBombs;
        ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
        std::vector<engine::GameObject*> made = Clones("WallBombs");
        ASSERT_EQ(made.size(), 1u);
        const Vector3 at = made[0]->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
        EXPECT_NEAR(made[0]->transform()->eulerAngles().y, 90.0f, 0.01f);
        // Both the clone and the wall must go before the next mode is tried, or the count of
        // exactly one would no longer hold.
        engine::Destroy(made[0]);
        engine::Destroy(wall);
        StepSeconds(1.6f);
        EXPECT_FALSE(Alive(ref));
    }
}

TEST_F(StraightBulletTest, RollingBombRollsAtTheHeroAndHurtsHimAfterItsWarning) {
    MakeHero(Vector3(0, 0, -3));
    auto* b = Fire<BombBossRotateBullet>(Vector3(0, 0.5f, 0), Vector3(1, 0, 0), 0.5f, 70);
    ASSERT_TRUE(RunUntil([&] { return Lost() > 0; }, 200));
    EXPECT_TRUE(LostAbout(70));
    // The bomb was fired along +x from z 0, so ending beyond z -2 shows that it rolled towards the
    // hero and not along the direction it was given.
    EXPECT_LT(b->transform()->position().z, -2.0f);
    EXPECT_TRUE(b->isStop);
}

TEST_F(StraightBulletTest, BuckshotBurstsIntoThreeAtTwentyDegreesApart) {
    // The pellets need nothing but a TempBullet, since the test reads only their damage, speed and
    // direction.
    engine::Prefab pellet("Pellet", [](engine::GameObject& root) { root.AddComponent<TempBullet>(); });
    auto* b = Fire<BuckshotBullet>(Vector3(0, 1, 0), Vector3(0, 0, 1), 1.0f, 33);
    b->childBullet = &pellet;
    // Nothing after 0.18 seconds and three pellets after 0.38, so the burst falls between the two.
    StepSeconds(0.18f);
    EXPECT_TRUE(Clones("Pellet").empty());
    StepSeconds(0.2f);
    std::vector<engine::GameObject*> made = Clones("Pellet");
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(b->isStop);
    std::vector<float> headings;
    for (engine::GameObject* go : made) {
        const TempBullet* p = go->GetComponent<TempBullet>();
        EXPECT_EQ(p->damage, 33);
        // Faster than the parent, which flies at 1.0, while the damage of 33 is carried over
        // unchanged.
        EXPECT_FLOAT_EQ(p->speed, 1.3f);
        headings.push_back(Heading(p->dir));
    }
    // Sorted so that the check does not depend on the order in which the pellets are found. The
    // parent flies along +z, heading 0, so the outer two lie 20 degrees to either side.
    std::sort(headings.begin(), headings.end());
    EXPECT_NEAR(headings[0], -20.0f, 0.01f);
    EXPECT_NEAR(headings[1], 0.0f, 0.01f);
    EXPECT_NEAR(headings[2], 20.0f, 0.01f);
}

TEST_F(StraightBulletTest, CircleBulletShowsItsHitOnlyAtTheHero) {
    struct Case {
        bool hero;
        bool shown;
        int32_t lost;
    };
    const Case cases[] = {{true, true, 40}, {false, false, 0}};
    for (const Case& c : cases) {
        if (!c.hero && hero) MakeHero(Vector3(0, 0, -20));  // the earlier case's hero, healed, out of the way
        engine::GameObject* target = c.hero ? MakeHero(Vector3(3, 0, 0))->gameObject()
                                            : MakeBox("Wall", Vector3(3, 1, 0), Vector3(1, 4, 4));
        auto* b = Fire<CircleBullet>(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f, 40);
        b->myRotator = b->gameObject()->AddComponent<Rotator>();
        b->myRotator->x = 0.0f;  // flies straight in this test
        ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
        EXPECT_TRUE(LostAbout(c.lost));
        // The effect starts switched off, so a shown effect must come from the hit. The wall stops
        // the bullet just the same but leaves it off.
        EXPECT_EQ(b->hitEffect->activeSelf(), c.shown);
        EXPECT_FALSE(b->myRotator->enabled());
        engine::Destroy(target);
        StepSeconds(1.05f);
        EXPECT_FALSE(Alive(ref));
        hero = nullptr;
    }
}

TEST_F(StraightBulletTest, ZigZagSwingsAcrossItsAimLine) {
    auto* b = Fire<DirChangeBullet>(Vector3(0, 1, 0), Vector3(0, 0, 1), 1.0f);
    // Swings 70 degrees to each side of the aim and turns a little before each 0.75 seconds, so
    // the marks below fall just after a turn.
    b->SetDirAngle(70.0f, 0.74f);
    b->dirType = 0;
    // Heading after the first frame, and then just after each turn.
    struct Mark {
        float at, heading;
    };
    const Mark marks[] = {{0.2f, -70.0f}, {0.75f, 70.0f}, {1.5f, -70.0f}, {2.25f, 70.0f}};
    float elapsed = 0.0f;
    for (const Mark& m : marks) {
        // The marks are times since the shot, so only the difference is stepped: 0.75 - 0.2 = 0.55
        // for the second one.
        StepSeconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_NEAR(Heading(b->transform()->forward()), m.heading, 0.1f) << m.at;
    }
}

TEST_F(StraightBulletTest, ZigZagOfDestroyTypeOneOnlyStopsAtTheHeroAndLivesFiveSeconds) {
    // Half a unit thick and centred at z 3, so it ends at z 3.25 and a bullet found beyond z 4 has
    // passed right through it.
    MakeBox("Wall", Vector3(0, 1, 3), Vector3(4, 4, 0.5f));
    auto* b = Fire<DirChangeBullet>(Vector3(0, 1, 0), Vector3(0, 0, 1), 0.5f);
    // Angle and interval of zero take the swing away, so the bullet flies straight at the wall.
    b->SetDirAngle(0.0f, 0.0f);
    b->destroyType = 1;
    StepSeconds(1.0f);
    EXPECT_FALSE(b->isStop);
    EXPECT_GT(b->transform()->position().z, 4.0f);
    // Together with the first second this makes 5.1, just past the five seconds it lives.
    StepSeconds(4.1f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(StraightBulletTest, FireBulletLeavesItsRemainWhereItStops) {
    MakeBox("Wall", Vector3(3, 1, 0), Vector3(1, 4, 4));
    auto* b = Fire<FireMonBullet>(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f, 25);
    // Starts switched off, so finding it active after the stop shows that the bullet turned it on.
    engine::GameObject* area = MakeChild(b->gameObject(), "Remain", false);
    b->tempRemain = area->AddComponent<BombRemain>();
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
    EXPECT_TRUE(area->activeSelf());
    EXPECT_EQ(b->tempRemain->damage, 25);
    // The stopped bullet stays for more than 3.2 seconds, much longer than the second or so of
    // other types here, and the area is its child and lasts with it.
    StepSeconds(3.2f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.1f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(StraightBulletTest, GuidedBulletBendsTowardsTheHeroForOneSecondOnly) {
    MakeHero(Vector3(10, 0, 0));
    auto* b = Fire<GuidedBullet>(Vector3(0, 1, 0), Vector3(0, 0, -1), 0.2f);
    StepSeconds(0.05f);
    // Straight along -z reads as 180. A turn towards the hero on the +x side lowers the value,
    // which is why the later bounds are 170 and 0.
    EXPECT_NEAR(Heading(b->dir), 180.0f, 0.01f);
    // Past the one second of homing, so the heading read next is final.
    StepSeconds(1.5f);
    const float bent = Heading(b->transform()->forward());
    EXPECT_LT(bent, 170.0f);
    EXPECT_GT(bent, 0.0f);
    // Moved to the opposite side: a bullet that was still homing would now turn the other way, so
    // an unchanged heading shows that it has stopped following him.
    hero->transform()->SetPosition(Vector3(-10, 0, 0));
    StepSeconds(0.5f);
    EXPECT_NEAR(Heading(b->transform()->forward()), bent, 0.01f);
}

TEST_F(StraightBulletTest, BossBounceMeetsTheHeroHurtsAsABossAndLeavesARemain) {
    engine::Prefab remain("Remain", [](engine::GameObject& root) { root.AddComponent<BombRemain>(); });
    // The shot leaves along +x, away from the hero at x -3, so it can only reach him by bouncing
    // off this wall.
    MakeBox("Wall", Vector3(4, 1, 0), Vector3(1, 4, 10));
    MakeHero(Vector3(-3, 0, 0));
    auto* go = engine::GameObject::Create("Reflect");
    go->transform()->SetPosition(Vector3(0, 1, 0));
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;  // a free body, so that its solid collider reports its contacts
    go->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    auto* b = go->AddComponent<HatGuoulBossReflectBullet>();
    b->myRigidbody = rb;
    b->remainBullet = &remain;
    b->Init(Vector3(1, 0, 0), 60);
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 200));
    EXPECT_EQ(b->reflectCount, 2);
    EXPECT_TRUE(LostAbout(60));
    std::vector<engine::GameObject*> made = Clones("Remain");
    ASSERT_EQ(made.size(), 1u);
    const BombRemain* r = made[0]->GetComponent<BombRemain>();
    // The test never sets this on the remain or on the prefab, so the value comes from the bullet.
    EXPECT_EQ(r->enemyType, 1);
    EXPECT_FLOAT_EQ(r->lifetime(), 5.0f);
    // The bullet flies at height 1, but its remain is laid close to the ground.
    EXPECT_NEAR(made[0]->transform()->position().y, 0.1f, 1e-4f);
}

}  // namespace
