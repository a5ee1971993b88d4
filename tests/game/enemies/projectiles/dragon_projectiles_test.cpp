/*
 * Checks the dragon's projectiles one kind at a time: straight bullet, orb, curved shot, homing
 * shot, return bullet with its children, sword and wind. A test places a projectile on a plain
 * body, launches it with its own Init or InitBullet, and steps the scene until a time has passed
 * or a condition holds. Values that a launch draws at random are checked against their range, then
 * overwritten or made repeatable with a fixed seed wherever exact timing matters. Such overrides
 * have to come after the launch call, which would otherwise replace them. Damage is read from the
 * hero's loss, and removal from a Ref taken while the projectile still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "game/battle_core/rotator.h"
#include "game/enemies/projectiles/dragon_boss_bullet.h"
#include "game/enemies/projectiles/dragon_boss_circle_guided_bullet.h"
#include "game/enemies/projectiles/dragon_boss_curve_bullet.h"
#include "game/enemies/projectiles/dragon_boss_expand_bullet.h"
#include "game/enemies/projectiles/dragon_boss_return_bullet.h"
#include "game/enemies/projectiles/dragon_boss_return_bullet_child.h"
#include "game/enemies/projectiles/dragon_boss_sword_bullet.h"
#include "game/enemies/projectiles/dragon_wind_bullet.h"
#include "game/foundation/scenes/game_mode.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/game_mode_manager.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

// Frames of one physics step each: the speeds and the counted steps read plainly.
class DragonProjectileTest : public projectile_test::ProjectileTest {
protected:
    DragonProjectileTest() : ProjectileTest(OneStepFrames()) {
        // Registered by path so that the return bullet test can load it as a prefab. The body is
        // wired to the child here, because the clones are made by the return bullet and the test
        // has no chance to set the field before they start to fly.
        engine::RegisterTemplate("Tests/DragonReturnChild", [](engine::GameObject& root) {
            auto* rb = root.AddComponent<engine::Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
            root.AddComponent<DragonBossReturnBulletChild>()->myRigidbody = rb;
        });
    }
    // Seconds stepped until the condition holds, or -1 after `limit`.
    float TimeUntil(const std::function<bool()>& condition, float limit = 20.0f) {
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            if (condition()) return engine::Time::time() - start;
            StepFrames(1);
        }
        return -1.0f;
    }
    // Heading in degrees about the vertical axis: 0 faces +z and 90 faces +x. The result lies
    // between -180 and 180, so headings on either side of straight back differ in sign, such as
    // 140 and -140.
    static float Yaw(const engine::Behaviour* b) {
        const Vector3 f = b->transform()->forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

// ---- the straight bullet ----

TEST_F(DragonProjectileTest, SpeedCodesGiveTenFifteenAndTwentyUnitsPerSecond) {
    struct Case {
        int32_t code;
        float unitsPerSecond;
    };
    // Codes 1 and 2 have speeds of their own, and 3 shares its speed with codes outside the range,
    // here 0 and 9. The orb takes the same codes as a float and has to agree with the bullet.
    const Case cases[] = {{1, 10.0f}, {2, 15.0f}, {3, 20.0f}, {0, 20.0f}, {9, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto* bullet = MakeBulletBody<DragonBossBullet>(Vector3(0.0f, 1.0f, 0.0f));
        bullet->myRigidbody = bullet->GetComponent<engine::Rigidbody>();
        bullet->InitBullet(10, Vector3(0.0f, 0.0f, 1.0f), c.code);
        auto* orb = MakeBulletBody<DragonBossExpandBullet>(Vector3(5.0f, 1.0f, 0.0f));
        orb->InitBullet(10, Vector3(0.0f, 0.0f, 1.0f), static_cast<float>(c.code));
        // After exactly one second the distance along z equals the speed, so code 2 should bring
        // both projectiles to z = 15. They fly 5 units apart in x and do not meet.
        StepSeconds(1.0f);
        EXPECT_NEAR(bullet->transform()->position().z, c.unitsPerSecond, 0.25f);
        EXPECT_NEAR(orb->transform()->position().z, c.unitsPerSecond, 0.25f);
        engine::Destroy(bullet->gameObject());
        engine::Destroy(orb->gameObject());
        StepFrames(1);
    }
}

TEST_F(DragonProjectileTest, StraightBulletKeepsAClimbingDirectionAndAcceleratesByAStepWhenTold) {
    auto* bullet = MakeBulletBody<DragonBossBullet>(Vector3(0.0f, 1.0f, 0.0f));
    bullet->isChangeSpeedBullet = true;
    // Already of unit length (0.36 + 0.64 = 1), so the forward vector can be compared with 0.6
    // without scaling.
    const Vector3 d = Vector3(0.0f, 0.6f, 0.8f);
    bullet->InitBullet(10, d, 1);
    StepFrames(10);
    EXPECT_NEAR(bullet->speed, 1.5f, 1e-4f);
    EXPECT_GT(bullet->transform()->position().y, 1.5f);  // not flattened
    EXPECT_NEAR(bullet->transform()->forward().y, 0.6f, 1e-3f);
}

TEST_F(DragonProjectileTest, StraightBulletEndsByLifetimeOnlyWithIsOnlyPlayerAndByTheArenaOtherwise) {
    // A resting bullet without a lifetime stays; with one it goes after 7 s.
    auto* resting = MakeBulletBody<DragonBossBullet>(Vector3(0.0f, 1.0f, 0.0f));
    // A zero direction keeps the bullet in place, which leaves the lifetime as the one thing that
    // can end it in this part.
    resting->InitBullet(10, Vector3::zero, 1);
    auto* timed = MakeBulletBody<DragonBossBullet>(Vector3(3.0f, 1.0f, 0.0f));
    // Set before InitBullet, as the flag decides whether the bullet gets a lifetime at all.
    timed->isOnlyPlayer = true;
    timed->InitBullet(10, Vector3::zero, 1);
    const engine::Ref<engine::GameObject> restingRef(resting->gameObject()), timedRef(timed->gameObject());
    // The checks at 6.9 s and 7.1 s enclose the lifetime of 7 s. The other bullet is then watched
    // for 20 s more to show that it has none.
    StepSeconds(6.9f);
    EXPECT_TRUE(timedRef);
    StepSeconds(0.2f);
    EXPECT_FALSE(timedRef);
    StepSeconds(20.0f);
    EXPECT_TRUE(restingRef);
    // One that flies off through an open arena is removed once it is well past it.
    auto* stray = MakeBulletBody<DragonBossBullet>(Vector3(0.0f, 1.0f, 10.0f));
    stray->InitBullet(10, Vector3(1.0f, 0.0f, 0.0f), 3);
    const engine::Ref<engine::GameObject> strayRef(stray->gameObject());
    const float gone = TimeUntil([&] { return !strayRef; }, 10.0f);
    // Code 3 flies at 20 units per second, so 2.5 to 3.5 s means removal between 50 and 70 units
    // from the start.
    EXPECT_GT(gone, 2.5f);
    EXPECT_LT(gone, 3.5f);
}

TEST_F(DragonProjectileTest, StraightBulletHurtsTheHeroAtItsFirstContactAndStops) {
    MakeHero(Vector3(0.0f, 0.0f, 4.0f));
    struct Case {
        int32_t type;
        float gone;  // seconds from the contact
    };
    // Type 0 stays for a second after its contact, while type 2 goes at once. The two cases
    // therefore need different ways to notice the hit.
    for (const Case c : {Case{0, 1.0f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(c.type);
        MakeHero(Vector3(0.0f, 0.0f, 4.0f));
        auto* bullet = MakeBulletBody<DragonBossBullet>(Vector3(0.0f, 1.0f, 0.0f));
        bullet->type = c.type;
        bullet->hitEffect = MakeChild(bullet->gameObject(), "Hit", false);
        bullet->InitBullet(300, Vector3(0.0f, 0.0f, 1.0f), 1);
        const engine::Ref<engine::GameObject> ref(bullet->gameObject());
        float stoppedAt = 0.0f;
        ASSERT_GE(TimeUntil(
                      [&] {
                          // The position is copied while the bullet exists, because a type 2
                          // bullet can be gone by the time the loop ends. The test of ref also has
                          // to come before isStop in the return below, or a destroyed bullet would
                          // be read.
                          if (ref) stoppedAt = bullet->transform()->position().z;
                          return !ref || bullet->isStop;
                      },
                      2.0f),
                  0.0f);
        EXPECT_TRUE(LostAbout(300));
        // The hero stands at z = 4 and the contact happens in front of its centre, so the expected
        // stop is 3.6 and not 4. The margin of 0.5 leaves room for the distance covered in a step.
        EXPECT_LT(std::abs(stoppedAt - 3.6f), 0.5f);
        StepSeconds(c.gone + 0.05f);
        EXPECT_FALSE(ref);
        PassHitWindow();
    }
}

// At its contact a bullet sounds the raid boss's bullet clip in the raid and the enemy bullet-destroyed clip
// in every other mode (so the chapter bosses that fire it sound like their chapter).
TEST_F(DragonProjectileTest, ContactSoundFollowsTheMode) {
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    // Three clips in each list make index 2, the soundType used below, valid in both.
    for (int32_t n = 0; n < 3; ++n) {
        sound->enemyBulletDestroyClips.push_back(engine::AudioClip::Create("Destroy", 2.0f));
        sound->raidDragonBossBulletClips.push_back(engine::AudioClip::Create("Raid", 2.0f));
    }
    MakeStage();
    MakeBox("Wall", Vector3(0.0f, 1.0f, 3.0f), Vector3(10.0f, 3.0f, 1.0f));
    struct Case {
        GameMode mode;
        bool raidClip;
        int32_t destroyClips;
    };
    for (const Case c : {Case{GameMode::Normal, false, 1}, Case{GameMode::Raid, true, 0}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.mode));
        GameModeManager::instance->gameMode = c.mode;
        // Both records are reset for each case. Without this the count of 1 from the normal mode
        // would still be there in the raid case, which expects 0.
        sound->audioClipInfos.assign(3, AudioClipInfo(AudioClipInfo::kDefaultSlots));
        sound->isPlayingRaidBulletClips.assign(3, false);
        auto* bullet = MakeBulletBody<DragonBossBullet>(Vector3(0.0f, 1.0f, 0.0f));
        bullet->soundType = 2;
        bullet->InitBullet(10, Vector3(0.0f, 0.0f, 1.0f), 1);
        const engine::Ref<engine::GameObject> ref(bullet->gameObject());
        ASSERT_GE(TimeUntil([&] { return !ref || bullet->isStop; }, 2.0f), 0.0f);
        // The two checks together show that one sound replaces the other: the normal mode leaves
        // the raid flag clear and counts one clip, the raid sets the flag and counts none.
        EXPECT_EQ(sound->isPlayingRaidBulletClips[2], c.raidClip);
        EXPECT_EQ(sound->audioClipInfos[2].playClipCount, c.destroyClips);
        StepSeconds(1.1f);
    }
}

TEST_F(DragonProjectileTest, EveryMemberButTheCurvedShotGoesAtTheMoveToTheNextRoom) {
    MakeStage();
    // Far from every projectile, so that no contact with the hero can remove one and be mistaken
    // for the effect of the room change.
    MakeHero(Vector3(30.0f, 0.0f, 30.0f));
    std::vector<engine::Ref<engine::GameObject>> made;
    auto keep = [&](engine::Behaviour* b) { made.emplace_back(b->gameObject()); };
    auto* bullet = MakeBulletBody<DragonBossBullet>(Vector3(0, 1, 0));
    bullet->InitBullet(1, Vector3::zero, 1);
    keep(bullet);
    auto* orb = MakeBulletBody<DragonBossExpandBullet>(Vector3(2, 1, 0));
    orb->InitBullet(1, Vector3::zero, 1.0f);
    keep(orb);
    auto* homing = MakeBulletBody<DragonBossCircleGuidedBullet>(Vector3(4, 1, 0));
    // The homing shot, the return bullet, its child and the wind are not launched here. Marking
    // them stopped holds them where they are, so they are still present when the room changes.
    homing->isStop = true;
    keep(homing);
    auto* ret = MakeBulletBody<DragonBossReturnBullet>(Vector3(6, 1, 0));
    ret->isStop = true;
    keep(ret);
    auto* child = MakeBulletBody<DragonBossReturnBulletChild>(Vector3(8, 1, 0));
    child->isStop = true;
    keep(child);
    auto* sword = MakeBulletBody<DragonBossSwordBullet>(Vector3(-6, 1, 0));
    keep(sword);
    auto* wind = MakeBulletBody<DragonWindBullet>(Vector3(-4, 1, 0));
    wind->isStop = true;
    keep(wind);
    StepFrames(3);
    // Shows that all of them survive ordinary frames first; otherwise a projectile that vanished
    // by itself would pass the check after the state change.
    for (const auto& ref : made) EXPECT_TRUE(ref);
    stage->gameState = GameState::MoveNextStage;
    StepFrames(2);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_FALSE(made[i]) << i;
}

// ---- the orb ----

TEST_F(DragonProjectileTest, OrbTouchingTheHeroInFlightOrLyingHurtsOnceAndGoes) {
    for (const bool lying : {false, true}) {
        SCOPED_TRACE(lying);
        MakeHero(Vector3(0.0f, 0.0f, 5.0f));
        // In the lying case the orb waits at z = 9, 4 units behind the hero at z = 5, so there is
        // no contact until the hero is moved onto it. In the other case the orb starts at 0 and
        // flies into the hero.
        auto* orb = MakeBulletBody<DragonBossExpandBullet>(Vector3(0.0f, 1.0f, lying ? 9.0f : 0.0f));
        orb->InitBullet(250, lying ? Vector3::zero : Vector3(0.0f, 0.0f, 1.0f), 1.0f);
        const engine::Ref<engine::GameObject> ref(orb->gameObject());
        if (lying) {
            orb->isStop = true;
            // Gives the orb two frames at rest before the hero arrives, so the contact comes from
            // the hero's move and not from the orb's flight.
            StepFrames(2);
            hero->transform()->SetPosition(Vector3(0.0f, 0.0f, 9.0f));
        }
        // Keeps stepping well past the first contact with every hit counted, so a second hit from
        // the same orb would show up in the check for exactly one.
        StepSecondsCountingEveryHit(1.5f);
        EXPECT_TRUE(LostAbout(250, 1));
        EXPECT_FALSE(ref);
        PassHitWindow();
    }
}

TEST_F(DragonProjectileTest, OrbStopsAtAWallRisesToOnePointFiveAndGrowsToOnePointFive) {
    MakeBox("Wall", Vector3(0.0f, 0.5f, 6.0f), Vector3(10.0f, 1.0f, 1.0f));
    auto* orb = MakeBulletBody<DragonBossExpandBullet>(Vector3(0.0f, 0.5f, 0.0f));
    orb->InitBullet(10, Vector3(0.0f, 0.0f, 1.0f), 1.0f);
    ASSERT_GE(TimeUntil([&] { return orb->isStop; }, 2.0f), 0.0f);
    // Read in the same frame in which the orb stops, so the rise from 0.5 to 1.5 is a jump and not
    // a gradual climb.
    EXPECT_NEAR(orb->transform()->position().y, 1.5f, 1e-4f);
    StepSeconds(0.25f);
    // The scale grows by about 1 per second from 1: a quarter of a second gives 1.25, and 1.5 is
    // reached after half a second. The check a second later shows that it stays there.
    EXPECT_NEAR(orb->transform()->localScale().x, 1.25f, 0.05f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(orb->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(orb->transform()->localScale().z, 1.5f);
}

TEST_F(DragonProjectileTest, DetonatedOrbHurtsWithinItsRadiusOneSecondLater) {
    struct Case {
        int32_t difficulty;
        float heroAt;
        float markScale;
        bool hurt;
    };
    // Each difficulty has one hero just inside and one just outside its radius, which is 2, 3 and
    // 4 units for difficulty 1, 2 and 3. The mark's scale is half the radius: 3 units go with 1.5.
    const Case cases[] = {
        {1, 1.9f, 1.0f, true},  {1, 2.2f, 1.0f, false}, {2, 2.9f, 1.5f, true},
        {2, 3.2f, 1.5f, false}, {3, 3.9f, 2.0f, true},  {3, 4.2f, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " at " << c.heroAt);
        MakeHero(Vector3(c.heroAt, 0.0f, 0.0f));
        // Lying where the hero cannot touch it.
        auto* orb = MakeBulletBody<DragonBossExpandBullet>(Vector3(0.0f, 6.0f, 0.0f));
        orb->warningMark = MakeChild(orb->gameObject(), "Mark", false);
        orb->InitBullet(400, Vector3::zero, 1.0f);
        orb->isStop = true;
        const engine::Ref<engine::GameObject> ref(orb->gameObject());
        orb->Explosion(c.difficulty);
        EXPECT_TRUE(orb->warningMark->activeSelf());
        EXPECT_FLOAT_EQ(orb->warningMark->transform()->localScale().x, c.markScale);
        // A height in world space: the mark lies just above the floor although its parent, the
        // orb, is 6 units up.
        EXPECT_NEAR(orb->warningMark->transform()->position().y, 0.05f, 1e-4f);
        // The blast comes 1 s after the call, so nothing may be lost at 0.95 s and the damage has
        // to be there at 1.05 s.
        StepSeconds(0.95f);
        EXPECT_EQ(Lost(), 0);
        StepSeconds(0.1f);
        if (c.hurt) {
            EXPECT_TRUE(LostAbout(400));
        } else
            EXPECT_EQ(Lost(), 0);
        StepSeconds(1.1f);
        EXPECT_FALSE(ref);
        PassHitWindow();
    }
}

// ---- the curved shot ----

TEST_F(DragonProjectileTest, CurvedShotLandsAfterItsTimerOverItsSpeedAndHurtsWithinTwoUnits) {
    struct Case {
        float heroX;
        bool hurt;
    };
    for (const Case c : {Case{1.5f, true}, Case{2.2f, false}}) {
        SCOPED_TRACE(c.heroX);
        MakeHero(Vector3(c.heroX, 0.0f, 0.0f));
        // No trigger volume: the landing alone hurts.
        auto* go = engine::GameObject::Create("Curve");
        auto* shot = go->AddComponent<DragonBossCurveBullet>();
        shot->Init(Vector3(0.0f, 1.0f, -5.0f), Vector3(0.0f, 0.0f, 0.0f), 1.5f, 2.0f, 7.0f);
        EXPECT_GE(shot->m_timerMax, 0.8f);
        EXPECT_LE(shot->m_timerMax, 1.0f);
        EXPECT_EQ(go->transform()->position(), Vector3(0.0f, 1.0f, -5.0f));
        // Init has drawn a timer between 0.8 and 1.0 and random points. Both are replaced by fixed
        // values so that the landing time and place are exact.
        shot->m_timerMax = 0.9f;
        shot->m_points = {Vector3(0, 1, -5), Vector3(0, 4, -4), Vector3(0, 4, 0), Vector3(0, 1, 0)};
        shot->damage = 350;
        const engine::Ref<engine::GameObject> ref(go);
        const float landed = TimeUntil([&] { return shot->landed; }, 3.0f);
        // The timer runs at the shot's speed, so 0.9 / 1.5 = 0.6 s.
        EXPECT_NEAR(landed, 0.6f, 0.04f);
        EXPECT_NEAR(Vector3::Distance(go->transform()->position(), Vector3(0, 1, 0)), 0.0f, 1e-3f);
        if (c.hurt) {
            EXPECT_TRUE(LostAbout(350));
        } else
            EXPECT_EQ(Lost(), 0);
        StepSeconds(1.05f);
        EXPECT_FALSE(ref);
        PassHitWindow();
    }
}

TEST_F(DragonProjectileTest, CurvedShotPointsLieInTheirDrawnRanges) {
    auto* shot = engine::GameObject::Create("Curve")->AddComponent<DragonBossCurveBullet>();
    const Vector3 s(1.0f, 2.0f, 3.0f), e(-4.0f, 0.0f, 10.0f);
    // The points are drawn anew by each Init, so one call would test a single sample. Fifty calls
    // on the same shot also show that a later Init replaces the earlier points.
    for (int32_t i = 0; i < 50; ++i) {
        shot->Init(s, e, 1.0f, 2.0f, 7.0f);
        const auto& p = shot->m_points;
        EXPECT_EQ(p[0], s);
        // The spread comes from the fourth argument, 2: up to 2 to either side, from 0.3 below to
        // 2 above the start, and no change in z.
        EXPECT_LE(std::abs(p[1].x - s.x), 2.0f);
        EXPECT_GE(p[1].y - s.y, -0.3f - 1e-4f);
        EXPECT_LE(p[1].y - s.y, 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p[1].z, s.z);
        // The last point: the jittered, raised end plus up to (1, 0, 3).
        EXPECT_LE(std::abs(p[3].x - e.x), 3.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p[3].y, e.y + 1.0f);
        EXPECT_LE(std::abs(p[3].z - e.z), 4.0f + 1e-4f);
        // The third point stands above and beyond the jittered end.
        EXPECT_GE(p[2].y - (e.y + 1.0f), 0.3f * 7.0f - 1e-3f);
        EXPECT_GE(p[2].z - e.z, 0.5f * 7.0f - 1.0f - 1e-3f);
    }
}

// ---- the homing shot ----

TEST_F(DragonProjectileTest, HomingTurnLimitFollowsTheLaunchDistance) {
    struct Case {
        float d;
        int32_t turns;
    };
    // The limit goes up in bands and does not follow the distance itself, as 6.0 still gives 5.
    // The pairs 4.99 and 5.0, 9.9 and 10.0, and 13.9 and 14.0 show that a band begins exactly at
    // its lower edge.
    const Case cases[] = {{0.0f, 3},   {4.99f, 3},  {5.0f, 5},   {6.0f, 5},  {9.9f, 9},
                          {10.0f, 12}, {13.9f, 12}, {14.0f, 15}, {40.0f, 15}};
    for (const Case& c : cases) EXPECT_EQ(DragonBossCircleGuidedBullet::TurnLimit(c.d), c.turns) << c.d;
}

TEST_F(DragonProjectileTest, HomingShotFromSixUnitsTurnsFiveTimesAtMostAndStopsTurningOnTheHero) {
    // Launched away from the hero: it turns five times, then flies straight on.
    MakeHero(Vector3(0.0f, 0.0f, 6.0f));
    auto* shot = MakeBulletBody<DragonBossCircleGuidedBullet>(Vector3(0.0f, 1.0f, 0.0f));
    // The spin turns the shot's look, a child, not its flight.
    shot->myRotator = MakeChild(shot->gameObject(), "Look", true)->AddComponent<Rotator>();
    shot->Init(Vector3(1.0f, 0.0f, -1.0f), 100);
    EXPECT_EQ(shot->maxCnt, 5);
    // The spin is 10 in either direction, so only its size is compared.
    EXPECT_EQ(std::abs(shot->myRotator->x), 10.0f);
    const engine::Ref<engine::GameObject> ref(shot->gameObject());
    // Moved after Init on purpose. The limit of 5 was fixed from the 6 units at launch, and the
    // check on turns below shows that the new distance of 60 does not raise it.
    hero->transform()->SetPosition(Vector3(0.0f, 0.0f, 60.0f));  // out of reach from now on
    StepSeconds(2.0f);
    EXPECT_EQ(shot->turns, 5);
    EXPECT_GT(shot->transform()->forward().z, 0.0f);  // it has turned toward the hero
    // Together with the 2 s above this makes 4.9 s, and the next step passes 5 s, when the shot
    // ends even though it has touched nothing.
    StepSeconds(2.9f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);

    // Launched at the hero: the touch hurts and ends the turning.
    MakeHero(Vector3(0.0f, 0.0f, 2.0f));
    auto* close = MakeBulletBody<DragonBossCircleGuidedBullet>(Vector3(0.0f, 1.0f, 0.0f));
    close->Init(Vector3(0.0f, 0.0f, 1.0f), 120);
    EXPECT_EQ(close->maxCnt, 3);
    const engine::Ref<engine::GameObject> closeRef(close->gameObject());
    StepSeconds(1.0f);
    EXPECT_TRUE(LostAbout(120));
    // The hit lifts cnt to 100 or more, far beyond the limit of 3 from this launch, so no further
    // turn can follow.
    EXPECT_GE(close->cnt, 100);
    EXPECT_TRUE(closeRef);  // it flies on
}

// ---- the return bullet ----

TEST_F(DragonProjectileTest, ReturnBulletSpawnsFourChildrenOnceAndRecallsThemThreeAndAHalfSecondsLater) {
    MakeHero(Vector3(40.0f, 0.0f, 40.0f));
    // A fixed seed makes the drawn spawn time and child directions the same in each run.
    engine::Random::InitState(4);
    auto* ret = MakeBulletBody<DragonBossReturnBullet>(Vector3(0.0f, 1.0f, 0.0f));
    ret->childBulletPrefab = engine::Resources::LoadPrefab("Tests/DragonReturnChild");
    ret->Init(Vector3(0.0f, 0.0f, 1.0f), 90);
    EXPECT_GE(ret->spawnTime, 0.5f);
    EXPECT_LE(ret->spawnTime, 1.5f);
    // Measured from the launch, as no time has been stepped since Init. The result can therefore
    // be compared with spawnTime directly.
    const float spawned = TimeUntil([&] { return !ret->childBullets.empty(); }, 3.0f);
    EXPECT_NEAR(spawned, ret->spawnTime, 0.04f);
    ASSERT_EQ(ret->childBullets.size(), 4u);
    for (const auto& child : ret->childBullets) {
        ASSERT_TRUE(child);
        EXPECT_EQ(child->damage, 90);
        EXPECT_EQ(child->parentBullet.get(), ret->gameObject());
        // The directions are random but flat and of unit length, so the children differ in heading
        // and not in speed or height.
        EXPECT_NEAR(child->dir.magnitude(), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(child->dir.y, 0.0f);
    }
    // The clock of this call starts at the moment the children appeared, so 3.5 s is the gap
    // between spawn and recall.
    const float recalled = TimeUntil([&] { return ret->isReturnChild; }, 5.0f);
    EXPECT_NEAR(recalled, 3.5f, 0.04f);
    for (const auto& child : ret->childBullets) EXPECT_TRUE(child->isReturnParent);
    // They come back (at most some 27 units at 15 per second) and end at the parent; no more are made.
    StepSeconds(4.5f);
    // The entries stay in the list after the children are destroyed and merely become empty. The
    // size of 4 below thus proves that no second group was added.
    for (const auto& child : ret->childBullets) EXPECT_FALSE(child);
    EXPECT_EQ(ret->childBullets.size(), 4u);
    // A zero offset has no direction to normalise, so a fixed one is returned. Any other offset is
    // scaled to unit length, as (0, 2) becomes (0, 0, 1).
    EXPECT_EQ(DragonBossReturnBullet::ChildDirection(0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(DragonBossReturnBullet::ChildDirection(0.0f, 2.0f), Vector3(0.0f, 0.0f, 1.0f));
}

// ---- the sword ----

TEST_F(DragonProjectileTest, SwordHurtsAHeroWhoWalksIntoItWhileItWaitsAndTypeOneJumpsToTheLaneEnd) {
    auto* waiting = MakeBulletBody<DragonBossSwordBullet>(Vector3(-3.0f, 1.0f, 0.0f), 0.5f);
    waiting->Init(0, 200, false);
    // Type 0 flies from where it stands to the lane end at x = 10, keeping its height and z.
    EXPECT_EQ(waiting->desPos, Vector3(10.0f, 1.0f, 0.0f));
    EXPECT_GE(waiting->attackDelay, 0.75f);
    EXPECT_LE(waiting->attackDelay, 2.0f);
    // Replaces the drawn delay with its longest value, so the sword is still waiting when the hero
    // steps onto its place after 0.2 s.
    waiting->attackDelay = 2.0f;
    StepSeconds(0.2f);
    MakeHero(Vector3(-3.0f, 0.0f, 0.0f));
    StepSeconds(0.3f);
    EXPECT_TRUE(LostAbout(200));
    EXPECT_TRUE(waiting->isStop);

    auto* jumper = MakeBulletBody<DragonBossSwordBullet>(Vector3(-3.0f, 1.0f, 5.0f));
    jumper->Init(1, 200, false);
    // Init itself moves a type 1 sword from x = -3 to the lane end at 10 and turns it toward the
    // other end. It flies at z = 5, clear of the hero at z = 0.
    EXPECT_EQ(jumper->transform()->position(), Vector3(10.0f, 1.0f, 5.0f));
    EXPECT_EQ(jumper->desPos, Vector3(-10.0f, 1.0f, 5.0f));
    EXPECT_NEAR(jumper->transform()->forward().x, -1.0f, 1e-4f);
    const float delay = jumper->attackDelay;
    StepSeconds(delay + 0.2f);
    EXPECT_FALSE(jumper->isStop);
    // At 45 units per second the 0.2 s after the delay allow 9 units. The check asks for 4.5, half
    // of that, and the full 20 units take 0.44 s, so the sword cannot have arrived yet.
    EXPECT_LT(jumper->transform()->position().x, 10.0f - 45.0f * 0.1f);

    // Aimed at the hero: its destination lies 30 units along the aim.
    MakeHero(Vector3(0.0f, 0.0f, -4.0f));
    auto* aimed = MakeBulletBody<DragonBossSwordBullet>(Vector3(3.0f, 0.0f, 0.0f));
    aimed->Init(0, 200, true);
    // The offset to the hero is (-3, 0, -4) with length 5, which gives (-0.6, 0, -0.8). Thirty
    // units along it lead to (-15, 0, -24), well past the hero.
    EXPECT_NEAR(aimed->dir.x, -0.6f, 1e-4f);
    EXPECT_NEAR(aimed->dir.z, -0.8f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(aimed->desPos, Vector3(3.0f, 0.0f, 0.0f)), 30.0f, 1e-3f);
}

// ---- the wind ----

TEST_F(DragonProjectileTest, WindsOfTypeZeroAndOneSwingInMirrorImage) {
    engine::Random::InitState(2);
    auto* left = MakeBulletBody<DragonWindBullet>(Vector3(-5.0f, 1.0f, 0.0f));
    left->Init(10, 0);
    // The same seed again, so that both winds draw the same values. With different draws their
    // swings would not stay mirrored.
    engine::Random::InitState(2);
    auto* right = MakeBulletBody<DragonWindBullet>(Vector3(5.0f, 1.0f, 0.0f));
    right->Init(10, 1);
    // Both start facing straight back, turned 40 degrees to opposite sides.
    EXPECT_NEAR(Yaw(left), 180.0f - 40.0f, 0.1f);
    EXPECT_NEAR(Yaw(right), -180.0f + 40.0f, 0.1f);
    // Each swing goes 80 degrees to the other side, the two always mirrored.
    std::vector<float> leftYaws, rightYaws;
    // Ends as soon as both winds have three swings, or after 400 frames, in which case the size
    // checks below fail before any entry is read.
    for (int32_t frame = 0; frame < 400 && (leftYaws.size() < 3 || rightYaws.size() < 3); ++frame) {
        StepFrames(1);
        // The swing counter rises in the frame in which a swing ends, so the heading is taken
        // right at the turning point.
        if (static_cast<size_t>(left->swings) > leftYaws.size()) leftYaws.push_back(Yaw(left));
        if (static_cast<size_t>(right->swings) > rightYaws.size()) rightYaws.push_back(Yaw(right));
    }
    ASSERT_GE(leftYaws.size(), 3u);
    ASSERT_GE(rightYaws.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // From 140 a swing of 80 degrees passes through 180 and ends at 220, which reads as -140.
        // The next one leads back to 140, so even entries are negative for the left wind and
        // positive for the right one.
        const float expected = i % 2 == 0 ? -140.0f : 140.0f;
        EXPECT_NEAR(leftYaws[i], expected, 0.1f) << i;
        EXPECT_NEAR(rightYaws[i], -expected, 0.1f) << i;
    }
}

}  // namespace
