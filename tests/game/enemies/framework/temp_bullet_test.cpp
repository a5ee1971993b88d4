/*
 * Fires TempBullet through a small simulated world and checks how it flies, what it does on
 * contact and when it is removed. Fire builds a bullet with its body and effect children, sets
 * direction, speed and damage, and leaves the newest one in the fixture's bullet and ref. The
 * tests then step time and read the position, the stop flag and the hero's losses. Speed is a
 * factor: 1.0 means 10 units per second, which most distances below rest on.
 */
#include "game/enemies/framework/temp_bullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/foundation/sound/sound_switches.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

// Keeps the bullet under test together with a Ref to its object. The raw pointer is for reading a
// living bullet; once it may have been removed, tests ask Alive(ref) instead.
class TempBulletTest : public projectile_test::ProjectileTest {
protected:
    TempBulletTest() : ProjectileTest(OneStepFrames()) {}
    TempBullet* Fire(const Vector3& at, const Vector3& d, float speedValue, int32_t dmg = 100) {
        bullet = MakeBulletBody<TempBullet>(at);
        engine::GameObject* go = bullet->gameObject();
        bullet->myRigidbody = go->GetComponent<engine::Rigidbody>();
        bullet->bulletCollider = go->GetComponent<engine::SphereCollider>();
        // The flight effect and shadow start visible and the hit effect hidden, so a contact has
        // to flip all three.
        bullet->bulletEffect = MakeChild(go, "Effect", true);
        bullet->hitEffect = MakeChild(go, "Hit", false);
        bullet->shadow = MakeChild(go, "Shadow", true);
        bullet->UpdateDir(d.x, d.y, d.z);
        bullet->SetSpeed(speedValue);
        bullet->damage = dmg;
        ref = go;
        return bullet;
    }
    float X() const { return bullet->transform()->position().x; }

    TempBullet* bullet = nullptr;
    engine::Ref<engine::GameObject> ref;
};

TEST_F(TempBulletTest, UpdateDirDropsTheHeightAndTheBulletFliesLevel) {
    Fire(Vector3(0, 1, 0), Vector3(0.6f, 0.5f, 0.8f), 1.0f);
    EXPECT_EQ(bullet->dir, Vector3(0.6f, 0.0f, 0.8f));
    StepSeconds(0.5f);
    const Vector3 p = bullet->transform()->position();
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    // The horizontal part (0.6, 0.8) already has length 1, so dropping the height does not slow
    // the bullet: half a second covers 5 units, with x / z still 0.6 / 0.8 = 0.75.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 5.0f, 0.25f);  // 10 units per second
    EXPECT_NEAR(p.x / p.z, 0.75f, 1e-3f);
}

TEST_F(TempBulletTest, ZeroDirectionKeepsTheFacingItWasMadeWith) {
    // Built without Fire, because UpdateDir must not be called here. The bullet has just its
    // rotation to go by, and 0.5 s at the default speed takes it 5 units along -x.
    bullet = MakeBulletBody<TempBullet>(Vector3(0, 1, 0));
    bullet->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(-1, 0, 0)));
    bullet->myRigidbody = bullet->GetComponent<engine::Rigidbody>();
    StepSeconds(0.5f);
    EXPECT_NEAR(X(), -5.0f, 0.25f);
}

struct SpeedCase {
    float value, xSpeed;
    bool withStage;
    float expected;
};

TEST_F(TempBulletTest, SetSpeedScalesByTheStageSpeedFactor) {
    const SpeedCase cases[] = {{2.0f, 1.5f, true, 3.0f}, {2.0f, 1.5f, false, 2.0f}, {0.1f, 1.0f, true, 0.1f}};
    for (const SpeedCase& c : cases) {
        if (c.withStage && !stage) MakeStage(c.xSpeed);
        // The stage made for the first row stays for the later ones, so the row marked as having
        // no stage runs at factor 1: 2.0 x 1 = 2.0, against 2.0 x 1.5 = 3.0.
        if (stage) stage->xSpeed = c.withStage ? c.xSpeed : 1.0f;
        TempBullet* b = MakeBulletBody<TempBullet>(Vector3::zero);
        b->SetSpeed(c.value);
        EXPECT_FLOAT_EQ(b->speed, c.expected) << c.value << " x " << c.xSpeed;
        engine::Destroy(b->gameObject());
    }
}

TEST_F(TempBulletTest, AcceleratingBulletKeepsItsSpeedForTwoStepsThenGrows) {
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 0.2f);
    bullet->SetChangeSpeedBullet(0, 0.075f);
    // Speed factor after each physics step; the distance of each step is flown at the speed before it.
    const float expected[] = {0.2f, 0.275f, 0.35f, 0.425f, 0.5f};
    float before = bullet->speed;
    for (int32_t step = 0; step < 5; ++step) {
        const float from = X();
        StepFrames(1);
        EXPECT_NEAR(bullet->speed, expected[step], 1e-5f) << "step " << step;
        // The first two steps each cover 0.2 x 10 x 0.02 = 0.04 units; the third is flown at 0.275
        // and covers 0.055.
        EXPECT_NEAR(X() - from, before * 10.0f * 0.02f, 1e-4f) << "step " << step;
        before = bullet->speed;
    }
}

TEST_F(TempBulletTest, WallContactStopsHidesAndHurtsNobody) {
    // The hero stands well off the line of flight, so a loss here could not come from a direct
    // contact.
    MakeHero(Vector3(0, 0, 10));
    MakeBox("Wall", Vector3(3, 1, 0), Vector3(1, 4, 4));
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return bullet->isStop; }, 60));
    EXPECT_EQ(Lost(), 0);
    EXPECT_FALSE(bullet->bulletEffect->activeSelf());
    EXPECT_TRUE(bullet->hitEffect->activeSelf());
    EXPECT_FALSE(bullet->bulletCollider->enabled());
    EXPECT_FALSE(bullet->shadow->activeSelf());
    const float stoppedAt = X();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    EXPECT_TRUE(Alive(ref));  // type 0 lingers 1 s for its hit effect
    StepSeconds(0.6f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(TempBulletTest, HeroContactHurtsOnceAndMovesTheHitEffectToTheHero) {
    MakeHero(Vector3(3, 0, 0));
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f, 250);
    // Any type but 0 skips the linger, so the bullet and its children would vanish before they
    // could be read.
    bullet->type = 1;
    engine::Ref<engine::GameObject> hit = bullet->hitEffect;
    hit->transform()->SetParent(nullptr);  // kept to look at after the bullet is gone
    ASSERT_TRUE(RunUntil([&] { return Lost() > 0; }, 60));
    EXPECT_TRUE(LostAbout(250));
    EXPECT_EQ(hit->transform()->position(), Vector3(3, 1, 0));
    StepFrames(1);
    EXPECT_FALSE(Alive(ref));  // other types go at once
    // Asked again a frame later to show that the contact was not counted twice.
    EXPECT_TRUE(LostAbout(250));
}

// A dead hero loses nothing but still counts as something to hit; the bullet must not fly on
// through the body.
TEST_F(TempBulletTest, DeadHeroStillStopsAndRemovesTheBullet) {
    MakeHero(Vector3(3, 0, 0))->living = false;
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return bullet->isStop; }, 60));
    EXPECT_EQ(Lost(), 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(TempBulletTest, LifetimeOnlyWithIsOnlyPlayer) {
    // At 0.1 the bullet covers about 7 units in this time, so its removal between 6.9 and 7.1 s is
    // due to age, not distance.
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 0.1f);
    bullet->isOnlyPlayer = true;
    StepSeconds(6.9f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(TempBulletTest, RoomChangeRemovesTheBullet) {
    MakeStage();
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 0.1f);
    StepSeconds(1.0f);
    EXPECT_TRUE(Alive(ref));
    stage->gameState = GameState::MoveNextStage;
    // The bullet is slow and has met nothing, which leaves the change of game state as the reason
    // for its removal.
    StepFrames(2);
    EXPECT_FALSE(Alive(ref));
}

// In a mode whose room never changes a bullet that meets nothing still ends: by distance or by age.
TEST_F(TempBulletTest, BulletThatMeetsNothingEndsByDistanceOrAge) {
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f);
    StepSeconds(9.0f);
    EXPECT_TRUE(Alive(ref));  // 90 units out
    StepSeconds(1.5f);
    EXPECT_FALSE(Alive(ref));
    // At 0.01 it drifts 0.1 units per second, about 3 units in 30.5 s. The distance limit,
    // somewhere between 90 and 105 units, cannot be what ends it.
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 0.01f);
    StepSeconds(29.0f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(1.5f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(TempBulletTest, MutedEffectsSwitchTheHitEmitterOff) {
    SoundSwitches::Publish(false, true);
    MakeBox("Wall", Vector3(2, 1, 0), Vector3(1, 4, 4));
    Fire(Vector3(0, 1, 0), Vector3(1, 0, 0), 1.0f);
    // The emitter sits on the hit effect, which stays inactive until the contact turns it on.
    auto* source = bullet->hitEffect->AddComponent<engine::AudioSource>();
    bullet->hit_audio = source;
    bullet->hit_clip = std::make_shared<engine::AudioClip>("Hit", 0.5f);
    ASSERT_TRUE(RunUntil([&] { return bullet->isStop; }, 60));
    EXPECT_FALSE(source->enabled());
    EXPECT_FALSE(source->isPlaying());
    // The switches are set through static calls, so they are cleared here to keep later tests from
    // running muted.
    SoundSwitches::Clear();
}

}  // namespace
