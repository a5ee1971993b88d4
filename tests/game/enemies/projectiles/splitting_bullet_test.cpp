/*
 * Checks bullets that break up into child bullets when they meet a wall, the ground or the hero.
 * The fixture registers the templates, Make creates the parent and keeps it in a Ref, and Made
 * later finds the children in the world by their clone name. A typical test fires, runs until the
 * parent reports that it stopped, inspects the children and then checks that the parent
 * disappears. Cases in a loop share one world, so each pass has to clear away its children before
 * the next one counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "engine/core/resources.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/projectiles/split_bullet.h"
#include "game/enemies/projectiles/split_child_reflect_bullet.h"
#include "game/enemies/projectiles/split_sky_bullet.h"
#include "game/enemies/projectiles/spread_bullet.h"
#include "game/enemies/projectiles/spread_child_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

// Changes the frame time alone; the other options keep their defaults.
test_support::WorldOptions Frames(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

class SplittingBulletTest : public projectile_test::ProjectileTest {
protected:
    // The base class builds the world from these options first, so it already exists when the
    // templates are registered. Without an argument a frame lasts 0.1 seconds.
    explicit SplittingBulletTest(float frameTime = 0.1f) : ProjectileTest(Frames(frameTime)) {
        content::enemies::RegisterProjectileTemplates();
    }
    // Creates the template at the given place and returns its component of type T. The object is
    // also stored in ref, replacing the one from an earlier call, so ref stands for the latest
    // parent only.
    template <typename T>
    T* Make(const std::string& path, const Vector3& at) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        // EXPECT, because the ASSERT macros can only be used in functions that return void.
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* go = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
        ref = go;
        return go->GetComponent<T>();
    }
    // Finds children by name: "TempBullet" matches objects called "TempBullet(Clone)". The object
    // in ref is left out so that a parent is not taken for its own child, and objects without a T
    // are skipped.
    template <typename T>
    std::vector<T*> Made(const std::string& name) {
        std::vector<T*> found;
        for (engine::GameObject* go : AllObjects())
            if (go->name == name + "(Clone)" && go != ref.get())
                if (T* b = go->GetComponent<T>()) found.push_back(b);
        return found;
    }
    // Unlike Made, this does not spare the object in ref. The extra frame lets the destruction
    // take effect, so the next pass does not count old children.
    void DestroyMade(const std::string& name) {
        for (engine::GameObject* go : AllObjects())
            if (go->name == name + "(Clone)") engine::Destroy(go);
        StepFrames(1);
    }
    engine::Ref<engine::GameObject> ref;
};

// Frames of a fifth of the base length, so a run ends closer to the moment of impact and the
// children are seen near the place where they were made.
class SplittingBulletFineTest : public SplittingBulletTest {
protected:
    SplittingBulletFineTest() : SplittingBulletTest(0.02f) {}
};

// Degrees on the level, 0 along +z and 90 along +x; height is ignored. For example, (-1, 0, 1)
// gives -45 and (-1, 0, -1) gives -135.
float Heading(const Vector3& d) {
    return std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
}

TEST_F(SplittingBulletFineTest, SplitBulletSplitsAtAnySurfaceButTheHero) {
    struct Case {
        std::string tag;
        size_t children;
    };
    const Case cases[] = {{"Wall", 2}, {"Obstacle", 2}, {"Player", 0}};
    for (const Case& c : cases) {
        engine::GameObject* target = nullptr;
        // The box is 1 thick and centred at x 4.5, so its near face is at x 4, the same distance
        // at which the hero stands in the last case.
        if (c.tag == "Player")
            target = MakeHero(Vector3(4, 0, 0))->gameObject();
        else
            target = MakeBox(c.tag, Vector3(4.5f, 1, 0), Vector3(1, 4, 10));
        auto* b = Make<SplitBullet>("Enemy/Bullet/SplitBullet", Vector3(0, 1, 0));
        b->UpdateDir(Vector3(1, 0, 0));
        b->damage = 20;
        b->enemyType = 0;
        ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100)) << c.tag;
        const std::vector<SplitChildReflectBullet*> children =
            Made<SplitChildReflectBullet>("SplitChildReflectBullet");
        ASSERT_EQ(children.size(), c.children) << c.tag;
        // Only the hero case costs health, and there it is the parent's own hit, since no children
        // exist.
        EXPECT_TRUE(LostAbout(c.children == 0 ? 20 : 0)) << c.tag;
        // Rounded to whole degrees so they can be compared exactly, and kept in a set so the order
        // of creation does not matter. Two children with the same heading would merge into one
        // entry and fail the comparison.
        std::set<int32_t> headings;
        for (SplitChildReflectBullet* child : children) {
            // The parent was given enemyType 0, so the 1 is not copied from it, whereas the damage
            // of 20 is.
            EXPECT_EQ(child->enemyType, 1);
            EXPECT_EQ(child->damage, 20);
            EXPECT_GE(child->speed, 1.0f);
            EXPECT_LE(child->speed, 2.0f);
            headings.insert(static_cast<int32_t>(std::lround(Heading(child->dir))));
            // Half a unit out from the wall, along the child's direction.
            const Vector3 off = child->transform()->position() - b->transform()->position();
            EXPECT_NEAR(off.magnitude(), 0.5f, 1e-3f);
        }
        // Both headings point back along -x, one towards +z and one towards -z, so the children
        // leave the surface that the parent hit while flying along +x.
        if (c.children == 2) {
            EXPECT_EQ(headings, (std::set<int32_t>{-135, -45}));
        }
        engine::Ref<engine::GameObject> bullet = ref;
        StepSeconds(1.05f);
        EXPECT_FALSE(Alive(bullet));
        DestroyMade("SplitChildReflectBullet");
        // A box is destroyed and the hero is put 40 units away, so neither stands in the path of
        // another shot.
        if (c.tag != "Player")
            engine::Destroy(target);
        else
            MakeHero(Vector3(0, 0, 40));
    }
}

TEST_F(SplittingBulletTest, SplitSkyBulletLeavesTwoSlowBulletsOnlyWithTypeOne) {
    struct Case {
        int32_t type;
        size_t children;
    };
    const Case cases[] = {{0, 0}, {1, 2}};
    // The 1.5 returns in the children's expected speed: 0.7 * 1.5 = 1.05.
    MakeStage(1.5f);
    // One unit thick and centred at -0.5, so its top is at y 0, the height from which the landing
    // and the children are measured.
    MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    for (const Case& c : cases) {
        auto* b = Make<SplitSkyBullet>("Enemy/Bullet/SplitSkyBullet", Vector3(0, 30, 0));
        b->Init(c.type, 25, 0);
        ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 20));
        // A loose check, since the frames are a coarse 0.1 seconds. The children's height below is
        // held to 0.75 within 1e-4.
        EXPECT_NEAR(b->transform()->position().y, 0.0f, 7.5f);
        const std::vector<TempBullet*> children = Made<TempBullet>("TempBullet");
        ASSERT_EQ(children.size(), c.children);
        for (TempBullet* child : children) {
            EXPECT_NEAR(child->transform()->position().y, 0.75f, 1e-4f);
            EXPECT_FLOAT_EQ(child->speed, 0.7f * 1.5f);
            EXPECT_EQ(child->damage, 25);
        }
        // The effect is shown on landing in both cases, with or without children.
        EXPECT_TRUE(b->hitEffect->activeSelf());
        engine::Ref<engine::GameObject> rock = ref;
        // Still there 1.4 seconds after the stop and gone at 1.6, which pins the removal between
        // the two.
        StepSeconds(1.4f);
        EXPECT_TRUE(Alive(rock));
        StepSeconds(0.2f);
        EXPECT_FALSE(Alive(rock));
        DestroyMade("TempBullet");
    }
}

TEST_F(SplittingBulletTest, SplitSkyBulletFallsThroughWhatIsNotGroundAndEnds) {
    // Lies right under the falling bullet. There is no ground in this test, so nothing but the
    // wall could set off the split.
    MakeBox("Wall", Vector3(0, 0, 0), Vector3(4, 1, 4));
    auto* b = Make<SplitSkyBullet>("Enemy/Bullet/SplitSkyBullet", Vector3(0, 30, 0));
    b->Init(1, 25, 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(Alive(ref));
    // The type is 1, which leaves two children on the ground, so the empty result comes from the
    // wall's tag and not from the type.
    EXPECT_TRUE(Made<TempBullet>("TempBullet").empty());
}

TEST_F(SplittingBulletFineTest, SpreadBulletBurstsAwayFromNearWalls) {
    struct Case {
        int32_t count;
        bool speedsVary;
    };
    const Case cases[] = {{6, true}, {4, false}};
    // Its near face is at x 3 and it is 40 long, so from close by it blocks a wide range of
    // headings.
    MakeBox("Wall", Vector3(3.5f, 1, 0), Vector3(1, 4, 40));
    for (const Case& c : cases) {
        auto* b = Make<SpreadBullet>("Enemy/Bullet/SpreadBullet", Vector3(0, 1, 0));
        // Replaces the template's count before the first step, so the burst already uses it.
        b->count = c.count;
        b->UpdateDir(Vector3(1, 0, 0));
        b->SetSpeed(1.0f);
        b->damage = 15;
        ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
        const Vector3 at = b->transform()->position();
        const std::vector<SpreadChildBullet*> children = Made<SpreadChildBullet>("SpreadChildBullet");
        ASSERT_EQ(static_cast<int32_t>(children.size()), c.count);
        std::set<float> speeds;
        for (SpreadChildBullet* child : children) {
            // From the point of the burst, a ray of 3 units along the child's heading must meet
            // nothing on layer 9, the one layer this mask selects.
            EXPECT_FALSE(engine::Physics::Raycast(at, child->dir.normalized(), 3.0f, 1 << 9));
            EXPECT_EQ(child->damage, 15);
            speeds.insert(child->speed);
            if (!c.speedsVary) {
                EXPECT_FLOAT_EQ(child->speed, 1.0f);
            }
        }
        // With 6 children at least two speeds must differ. With 4 the set holds a single value,
        // the parent's 1.0.
        EXPECT_EQ(speeds.size() > 1, c.speedsVary);
        engine::Ref<engine::GameObject> bullet = ref;
        StepSeconds(1.05f);
        EXPECT_FALSE(Alive(bullet));
        DestroyMade("SpreadChildBullet");
    }
}

TEST_F(SplittingBulletTest, SpreadBulletHittingTheHeroMakesNoChildren) {
    MakeHero(Vector3(3, 0, 0));
    auto* b = Make<SpreadBullet>("Enemy/Bullet/SpreadBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    b->SetSpeed(1.0f);
    b->damage = 15;
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
    EXPECT_TRUE(LostAbout(15));
    EXPECT_TRUE(Made<SpreadChildBullet>("SpreadChildBullet").empty());
}

// Walls all round within 3 units: no direction is free, and the burst still ends with its children.
TEST_F(SplittingBulletTest, SpreadBulletBoxedInByWallsStillBursts) {
    // Each of the four walls is 1 thick and centred 2 units out, so its inner face is 1.5 from the
    // bullet's start.
    MakeBox("Wall", Vector3(2, 1, 0), Vector3(1, 4, 10));
    MakeBox("Wall", Vector3(-2, 1, 0), Vector3(1, 4, 10));
    MakeBox("Wall", Vector3(0, 1, 2), Vector3(10, 4, 1));
    MakeBox("Wall", Vector3(0, 1, -2), Vector3(10, 4, 1));
    auto* b = Make<SpreadBullet>("Enemy/Bullet/SpreadBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    b->SetSpeed(1.0f);
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 20));
    // The count is not set in this test, so the 6 is what the template itself supplies.
    EXPECT_EQ(Made<SpreadChildBullet>("SpreadChildBullet").size(), 6u);
}

TEST_F(SplittingBulletTest, SpreadChildIsNotStoppedByTheWallItWasBornAt) {
    struct Case {
        std::string path;
        bool stopped;
    };
    const Case cases[] = {{"Enemy/Bullet/SpreadChildBullet", false}, {"Enemy/Bullet/TempBullet", true}};
    // Covers x from 0 to 1, so a bullet made at x 0.1 starts inside the wall and flies out of it
    // along -x.
    MakeBox("Wall", Vector3(0.5f, 1, 0), Vector3(1, 4, 10));
    for (const Case& c : cases) {
        auto* b = Make<TempBullet>(c.path, Vector3(0.1f, 1, 0));
        b->UpdateDir(Vector3(-1, 0, 0));
        b->SetSpeed(1.0f);
        StepFrames(3);
        EXPECT_EQ(b->isStop, c.stopped) << c.path;
        if (!c.stopped) {
            // The collider is still on, so the child did not get out of the wall by switching its
            // collisions off for good.
            EXPECT_TRUE(b->bulletCollider->enabled());
            EXPECT_LT(b->transform()->position().x, -1.0f);
        }
        engine::Destroy(ref.get());
        StepFrames(1);
    }
}

}  // namespace
