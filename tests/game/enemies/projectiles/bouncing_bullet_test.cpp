/*
 * Flies the enemy bullets that bounce, pierce or come back, using the registered game templates
 * instead of hand-built objects. Each test loads a bullet by its path, gives it a direction, speed
 * and damage, and runs frames until it turns, stops or disappears. The default frame is a coarse
 * 0.1 s, which checks that fast bullets do not skip past their return point; bounce directions are
 * checked at 0.02 s. At speed 1 a bullet covers 10 units per second, so a coarse frame moves it a
 * whole unit. The fixture's ref follows the newest bullet and tells whether it still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/projectiles/penetrate_bullet.h"
#include "game/enemies/projectiles/penetrate_return_bullet.h"
#include "game/enemies/projectiles/reflect_bullet.h"
#include "game/enemies/projectiles/return_bullet.h"
#include "game/enemies/projectiles/split_child_reflect_bullet.h"
#include "game/foundation/sound/sound_manager.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

test_support::WorldOptions Frames(float frameTime) {
    test_support::WorldOptions o;
    o.frameTime = frameTime;
    return o;
}

// The templates are registered in the constructor because Make looks them up by path; a test that
// loaded one earlier would find nothing.
class BouncingBulletTest : public projectile_test::ProjectileTest {
protected:
    explicit BouncingBulletTest(float frameTime = 0.1f) : ProjectileTest(Frames(frameTime)) {
        content::enemies::RegisterProjectileTemplates();
    }
    template <typename T>
    T* Make(const std::string& path, const Vector3& at) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* go = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
        // Replaces the previous bullet's Ref, so a test is done with one bullet before it makes
        // the next.
        ref = go;
        return go->GetComponent<T>();
    }
    // Walls either side of the origin at x = +-4, long along z.
    void Corridor() {
        MakeBox("Wall", Vector3(4.5f, 1, 0), Vector3(1, 4, 40));
        MakeBox("Wall", Vector3(-4.5f, 1, 0), Vector3(1, 4, 40));
    }
    engine::Ref<engine::GameObject> ref;
};

// Same world at 0.02 s a frame, or 0.2 units of flight at speed 1, fine enough to see each bounce
// on its own.
class BouncingBulletFineTest : public BouncingBulletTest {
protected:
    BouncingBulletFineTest() : BouncingBulletTest(0.02f) {}
};

// Drops the height and scales to length 1, so that the dot product of two headings is 1 exactly
// when they agree.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z).normalized();
}

TEST_F(BouncingBulletFineTest, ReflectBulletFollowsTheAimingLinesDirectionsAndEndsAfterItsBounces) {
    struct Case {
        int32_t count;  // -1: the default of two
        int32_t walls;  // walls met before it vanishes, the last one included
    };
    // A count of n allows n bounces and ends the bullet at wall n + 1: the default of two meets
    // three walls, and zero ends at the first.
    const Case cases[] = {{-1, 3}, {1, 2}, {0, 1}};
    Corridor();
    // A trigger volume on the way (a hazard, a pick-up) changes nothing.
    MakeBox("Effects", Vector3(2, 1, 0), Vector3(0.5f, 4, 40));
    // The first heading leads back from the wall at +x and the second from the one at -x. Neither
    // is a mirror image of the way in, so a bullet that simply reflected would fail the
    // comparison.
    const Vector3 d1 = Vector3(-1, 0, 0.2f).normalized();
    const Vector3 d2 = Vector3(1, 0, 0.1f).normalized();
    for (const Case& c : cases) {
        auto* b = Make<ReflectBullet>("Enemy/Bullet/ReflectBullet", Vector3(0, 1, 0));
        if (c.count >= 0) b->reflectCount = c.count;
        b->SetReflectDir(d1, d2);
        b->UpdateDir(Vector3(1, 0, 0));
        b->SetSpeed(1.0f);
        b->damage = 10;
        std::vector<Vector3> headings;
        int32_t last = b->reflectCount;
        // The limit of 600 frames is 12 s, while three walls need about 20 units of flight, or 2
        // s.
        for (int32_t frame = 0; frame < 600 && Alive(ref); ++frame) {
            StepFrames(1);
            // The step may have removed the bullet, so Alive has to be asked before any of its
            // fields is read.
            if (Alive(ref) && b->reflectCount != last) {
                last = b->reflectCount;
                headings.push_back(Flat(b->dir));
                EXPECT_FALSE(b->hitEffect->activeSelf());
            }
        }
        EXPECT_FALSE(Alive(ref));
        // The last wall ends the bullet without a new heading, hence one heading fewer than walls
        // met.
        ASSERT_EQ(static_cast<int32_t>(headings.size()), c.walls - 1);
        if (headings.size() >= 1) {
            EXPECT_NEAR(Vector3::Dot(headings[0], d1), 1.0f, 1e-4f);
        }
        if (headings.size() >= 2) {
            EXPECT_NEAR(Vector3::Dot(headings[1], d2), 1.0f, 1e-4f);
        }
    }
}

TEST_F(BouncingBulletFineTest, ReflectBulletEndsAtTheHeroWithARangedHit) {
    // The hero stands in front of the bullet with no wall around, so the contact has to end it
    // although it has bounces left.
    MakeHero(Vector3(3, 0, 0));
    auto* b = Make<ReflectBullet>("Enemy/Bullet/ReflectBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    b->SetSpeed(1.0f);
    b->damage = 60;
    ASSERT_TRUE(RunUntil([&] { return !Alive(ref); }, 100));
    EXPECT_TRUE(LostAbout(60));
}

TEST_F(BouncingBulletFineTest, SplitChildMirrorsOffTheWall) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Unlike ReflectBullet this one is given no directions. The wall faces along x, so just the x
    // part changes sign: (1, 0, 1) leaves as (-1, 0, 1), and a head-on hit goes straight back.
    const Case cases[] = {{Vector3(1, 0, 1).normalized(), Vector3(-1, 0, 1).normalized()},
                          {Vector3(1, 0, 0), Vector3(-1, 0, 0)}};
    MakeBox("Wall", Vector3(4.5f, 1, 0), Vector3(1, 4, 40));
    for (const Case& c : cases) {
        auto* b = Make<SplitChildReflectBullet>("Enemy/Bullet/SplitChildReflectBullet", Vector3(0, 1, 0));
        b->UpdateDir(c.in);
        b->SetSpeed(1.0f);
        // The count starts at two, so one means that the first bounce has just happened.
        ASSERT_TRUE(RunUntil([&] { return b->reflectCount == 1; }, 200));
        EXPECT_NEAR(Vector3::Dot(Flat(b->dir), c.out), 1.0f, 1e-3f);
        engine::Destroy(ref.get());
        StepFrames(1);
    }
}

TEST_F(BouncingBulletTest, SplitChildFinishesAtItsThirdWallAndGoesASecondLater) {
    Corridor();
    auto* b = Make<SplitChildReflectBullet>("Enemy/Bullet/SplitChildReflectBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    b->SetSpeed(1.0f);
    // Two bounces use up the count and the third wall stops the bullet. It then lingers about 1 s
    // for its hit effect, still there after 0.9 s and gone after 1.1 s.
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
    EXPECT_EQ(b->reflectCount, 0);
    EXPECT_TRUE(b->hitEffect->activeSelf());
    EXPECT_FALSE(b->bulletEffect->activeSelf());
    StepSeconds(0.9f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(ref));
}

// At a tenth of a second a frame the bullet moves a unit or more between two checks, five times the reach
// of its arrival test: it still arrives.
TEST_F(BouncingBulletTest, ReturnBulletArrivesBackAtALowFrameRate) {
    struct Case {
        float speed;
        int32_t type;
        float removedAfter;
    };
    // Type 0 stays 2 s after arriving to show its return effect; type 1 goes at once and has no
    // such wait.
    const Case cases[] = {{1.0f, 0, 2.0f}, {2.5f, 0, 2.0f}, {1.0f, 1, 0.0f}};
    MakeBox("Wall", Vector3(6.5f, 1, 0), Vector3(1, 4, 40));
    for (const Case& c : cases) {
        auto* b = Make<ReturnBullet>("Enemy/Bullet/ReturnBullet", Vector3(0, 1, 0));
        b->type = c.type;
        b->UpdateDir(Vector3(1, 0, 0));
        b->Init(10, 0, c.speed, Vector3(0, 1, 0));
        ASSERT_TRUE(RunUntil([&] { return b->isReturn; }, 100));
        // Alive is asked first because a type 1 bullet can be gone by the end of the frame in
        // which it arrives.
        ASSERT_TRUE(RunUntil([&] { return !Alive(ref) || b->isStop; }, 100)) << c.speed;
        if (c.removedAfter > 0.0f) {
            EXPECT_TRUE(b->returnEffect->activeSelf());
            // One frame of 0.1 s moves the bullet by as many units as its speed value, so it may
            // stop up to that far, plus the 0.2 reach, from the point at x = 0.
            EXPECT_LT(b->transform()->position().x, 0.2f + c.speed);
            StepSeconds(c.removedAfter - 0.15f);
            EXPECT_TRUE(Alive(ref));
            StepSeconds(0.3f);
        } else {
            StepFrames(1);
        }
        EXPECT_FALSE(Alive(ref));
    }
}

TEST_F(BouncingBulletTest, ReturnBulletThatMissesItsPointEndsByItsLifetime) {
    MakeBox("Wall", Vector3(6.5f, 1, 0), Vector3(1, 4, 40));
    auto* b = Make<ReturnBullet>("Enemy/Bullet/ReturnBullet", Vector3(0, 1, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    // The bullet flies back along its own line and never comes near z = 5, so it cannot arrive. It
    // is removed between 6.8 and 7.2 s after the turn, with isStop still false.
    b->Init(10, 0, 0.5f, Vector3(0, 1, 5));  // off its line
    ASSERT_TRUE(RunUntil([&] { return b->isReturn; }, 100));
    StepSeconds(6.8f);
    EXPECT_TRUE(Alive(ref));
    EXPECT_FALSE(b->isStop);
    StepSeconds(0.4f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(BouncingBulletTest, ReturnBulletCanHurtTheHeroOnItsWayBack) {
    MakeBox("Wall", Vector3(6.5f, 1, 0), Vector3(1, 4, 40));
    MakeHero(Vector3(0, 0, 30));
    auto* b = Make<ReturnBullet>("Enemy/Bullet/ReturnBullet", Vector3(-3, 1, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    b->Init(45, 0, 1.0f, Vector3(-3, 1, 0));
    ASSERT_TRUE(RunUntil([&] { return b->isReturn; }, 100));
    // The hero is put in the way only after the turn, so the hit must come from the flight back.
    MakeHero(Vector3(2, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
    EXPECT_TRUE(LostAbout(45));
    // Hitting the hero is not an arrival: the return effect stays off, the bullet stops near x = 2
    // instead of at x = -3, and it goes sooner than the 2 s of a normal return.
    EXPECT_FALSE(b->returnEffect->activeSelf());
    EXPECT_GT(b->transform()->position().x, 1.0f);
    StepSeconds(1.15f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(BouncingBulletTest, PenetrateBulletPassesCoverAndStopsAtTheNextWall) {
    // The low obstacle lies across the path from x = 2.5 to 3.5 and must be passed; the wall's
    // near face is at x = 8, so stopping beyond 7 shows that the wall ended the flight.
    MakeBox("Obstacle", Vector3(3, 0.5f, 0), Vector3(1, 1, 4));
    MakeBox("Wall", Vector3(8.5f, 1, 0), Vector3(1, 4, 40));
    auto* b = Make<PenetrateBullet>("Enemy/Bullet/PenetrateBullet", Vector3(0, 0.5f, 0));
    b->UpdateDir(Vector3(1, 0, 0));
    b->SetSpeed(1.0f);
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 100));
    EXPECT_GT(b->transform()->position().x, 7.0f);
    EXPECT_TRUE(b->hitEffect->activeSelf());
    StepSeconds(0.9f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(ref));
}

// The turn at the wall sounds the bullet's destroy sound; the default 99 lies past the sound table and
// plays nothing.
TEST_F(BouncingBulletTest, ReturnBulletSoundsItsTurnOnlyWithARealSound) {
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    // Five clips give the valid indices 0 to 4, so 3 is a real sound and 99 is not.
    for (int32_t n = 0; n < 5; ++n)
        sound->enemyBulletDestroyClips.push_back(engine::AudioClip::Create("Destroy", 2.0f));
    MakeBox("Wall", Vector3(6.5f, 1, 0), Vector3(1, 4, 40));
    struct Case {
        int32_t soundType;
        int32_t copies;  // copies of clip 3 started by the turn
    };
    const Case cases[] = {{99, 0}, {3, 1}};
    for (const Case& c : cases) {
        // Fresh counters for each case; without this a sound started earlier would count for the
        // next bullet as well.
        sound->audioClipInfos.assign(5, AudioClipInfo(AudioClipInfo::kDefaultSlots));
        auto* b = Make<ReturnBullet>("Enemy/Bullet/ReturnBullet", Vector3(0, 1, 0));
        b->soundType = c.soundType;
        b->UpdateDir(Vector3(1, 0, 0));
        b->Init(10, 0, 1.0f, Vector3(0, 1, 0));
        ASSERT_TRUE(RunUntil([&] { return b->isReturn; }, 100));
        EXPECT_EQ(sound->audioClipInfos[3].playClipCount, c.copies) << c.soundType;
        engine::Destroy(ref.get());
        StepFrames(1);
    }
}

// Adds an owner for the bullet to return to. The Ref lets a test destroy the owner and still ask
// afterwards whether it exists.
class PenetrateReturnTest : public BouncingBulletTest {
protected:
    EnemyStatus* MakeOwner(const Vector3& at) {
        auto* go = engine::GameObject::Create("Owner");
        go->transform()->SetPosition(at);
        ownerObject = go;
        return go->AddComponent<EnemyStatus>();
    }
    engine::Ref<engine::GameObject> ownerObject;
};

TEST_F(PenetrateReturnTest, FliesOutOneAndAHalfSecondsThenComesBackToItsOwner) {
    MakeStage();
    EnemyStatus* owner = MakeOwner(Vector3(0, 0, 0));
    auto* b = Make<PenetrateReturnBullet>("Enemy/Bullet/PenetrateReturnBullet", Vector3(0, 1, 0));
    b->Init(owner, 30, 1, 1.5f, Vector3(0, 0, 1));
    MakeBox("Wall", Vector3(0, 1, 10), Vector3(10, 4, 1));  // it flies through walls
    const float fired = engine::Time::time();
    StepSeconds(1.35f);
    EXPECT_FALSE(b->isReturn);
    // Speed 1.5 means 15 units per second. The clock is read instead of assuming 1.35 s, which is
    // not a whole number of 0.1 s frames. By now the bullet is near z = 20, well past the wall at
    // 10.
    EXPECT_NEAR(b->transform()->position().z, 15.0f * (engine::Time::time() - fired), 0.05f);
    StepSeconds(0.25f);
    EXPECT_TRUE(b->isReturn);
    // Back at its owner, even though each frame carries it well past the 0.2 units of its arrival test.
    ASSERT_TRUE(RunUntil([&] { return b->isStop; }, 40));
    // A frame carries the bullet 1.5 units, so ending within 1 unit of the owner means that it did
    // not simply overshoot.
    EXPECT_LT(std::abs(b->transform()->position().z), 1.0f);
    EXPECT_TRUE(b->hitEffect->activeSelf());
    StepSeconds(0.9f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(PenetrateReturnTest, EndsOnTheStepAfterItsOwnerDiesOrIsGone) {
    struct Case {
        bool destroyOwner;
    };
    const Case cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        EnemyStatus* owner = MakeOwner(Vector3(0, 0, 0));
        auto* b = Make<PenetrateReturnBullet>("Enemy/Bullet/PenetrateReturnBullet", Vector3(0, 1, 0));
        b->Init(owner, 30, 1, 1.5f, Vector3(0, 0, 1));
        // Well before the turn at 1.5 s, so what stops the bullet is the loss of its owner and not
        // a normal return.
        StepSeconds(0.5f);
        EXPECT_FALSE(b->isStop);
        if (c.destroyOwner)
            engine::Destroy(ownerObject.get());
        else
            owner->living = false;
        StepFrames(2);
        EXPECT_TRUE(b->isStop);
        StepSeconds(1.15f);
        EXPECT_FALSE(Alive(ref));
        // A dead owner still has its object and must be cleared away; a destroyed one already
        // reads as null through the Ref.
        if (ownerObject.get()) engine::Destroy(ownerObject.get());
        StepFrames(1);
    }
}

TEST_F(PenetrateReturnTest, HitsTheHeroOnceGoingOutAndOnceComingBack) {
    EnemyStatus* owner = MakeOwner(Vector3(0, 0, 0));
    MakeHero(Vector3(0, 0, 6));
    auto* b = Make<PenetrateReturnBullet>("Enemy/Bullet/PenetrateReturnBullet", Vector3(0, 1, 0));
    b->Init(owner, 30, 1, 1.5f, Vector3(0, 0, 1));
    // The bullet reaches z = 6 after about 0.4 s and turns at 1.5 s near z = 22.5, so it crosses
    // the hero a second time on the way home. That makes two losses of 30, one for each pass,
    // before it stops at its owner.
    StepSecondsCountingEveryHit(3.5f);
    EXPECT_TRUE(LostAbout(30, 2));
    EXPECT_TRUE(b->isStop);
}

}  // namespace
