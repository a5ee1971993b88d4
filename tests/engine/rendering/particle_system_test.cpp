/*
 * Steps particle systems frame by frame and checks their emission, clock, stop handling and
 * callbacks against numbers worked out by hand. MakeSystem builds an object from a Settings value
 * inside a build scope, so with playOnAwake set the system is already playing when a test receives
 * it. Emitting and playing are separate states: emission ends with the duration or a Stop call,
 * but the system goes on playing until its last particle is gone, and only then does the stop
 * action run. Most expected counts come from rate times lifetime, with 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using engine::ParticleSystemStopBehavior;
using engine::Ref;
using engine::Vector3;

// Tests override single fields with designated initializers, which must follow the order of
// declaration, so reordering the fields breaks those calls. With the defaults about 60 x 0.5 = 30
// particles are alive at once, and a run lasts 1 + 0.5 = 1.5 s.
struct Settings {
    float duration = 1.0f;
    bool loop = false;
    float lifetime = 0.5f;
    float rate = 60.0f;
    bool playOnAwake = true;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

// Frames are 1/60 s.
class ParticleSystemTest : public test_support::EngineTest {
protected:
    // Builds the effect as a template would, so its settings are in place before it is enabled.
    ParticleSystem* MakeSystem(const Settings& s, GameObject* parent = nullptr, const char* name = "Effect") {
        // The scope lasts until the function returns, which holds back enabling while the fields
        // below are filled in. Without it a playOnAwake system could start before it had its
        // settings.
        engine::Engine::BuildScope scope;
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        auto* ps = go->AddComponent<ParticleSystem>();
        auto main = ps->main();
        main->duration = s.duration;
        main->loop = s.loop;
        main->startLifetime = s.lifetime;
        main->playOnAwake = s.playOnAwake;
        main->stopAction = s.stopAction;
        ps->emission()->rateOverTime = s.rate;
        return ps;
    }
};

TEST_F(ParticleSystemTest, OneShotEmitsForItsDurationAndStopsWhenItsParticlesDie) {
    ParticleSystem* ps = MakeSystem({});
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->playCount(), 1);

    StepFrames(30);
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    // 60 a second, each living 0.5 s: about 30 alive.
    EXPECT_NEAR(ps->particleCount(), 30, 1);

    StepFrames(30);  // the duration is over: no more emission, the last particles still live
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->HasLiveParticles());

    // The last particles need about 30 more frames; the limit of 60 only keeps a system that never
    // stops from hanging the test.
    EXPECT_TRUE(RunUntil([&] { return ps->isStopped(); }, 60));
    // Stopped at the duration plus the lifetime, not before.
    EXPECT_NEAR(engine::Time::time(), 1.5f, 2.0f / 60.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->HasLiveParticles());
    // Ending on its own also rewinds the clock, so a stopped system reads 0 and not its duration.
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleSystemTest, LoopingSystemWrapsItsTimeAndKeepsPlaying) {
    ParticleSystem* ps = MakeSystem({.duration = 0.5f, .loop = true, .lifetime = 1.0f, .rate = 30.0f});
    StepFrames(45);  // 0.75 s: half-way into the second cycle
    EXPECT_NEAR(ps->time(), 0.25f, 1e-3f);
    StepFrames(135);  // 3 s in all
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    // 3 s is exactly six cycles of 0.5 s, where rounding may leave the time just before or just
    // after the wrap, so only the upper limit is checked.
    EXPECT_LT(ps->time(), 0.5f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);  // 30 a second for 1 s each
    // Wrapping round to a new cycle is not a new play: the count stays at the one start made on
    // awake.
    EXPECT_EQ(ps->playCount(), 1);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOutUnlessCleared) {
    struct Case {
        const char* label;
        ParticleSystemStopBehavior behavior;
        bool stoppedAtOnce;
    };
    const std::vector<Case> cases = {
        {"emitting only", ParticleSystemStopBehavior::StopEmitting, false},
        {"and clear", ParticleSystemStopBehavior::StopEmittingAndClear, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParticleSystem* ps = MakeSystem({.loop = true, .lifetime = 0.5f});
        StepFrames(20);
        ASSERT_GT(ps->particleCount(), 0);
        // The first argument includes child systems. This object has none, so only the behaviour
        // differs between the cases.
        ps->Stop(true, c.behavior);
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_EQ(ps->isStopped(), c.stoppedAtOnce);
        if (!c.stoppedAtOnce) {
            EXPECT_TRUE(ps->isPlaying());
            const int32_t alive = ps->particleCount();
            StepFrames(10);
            EXPECT_LE(ps->particleCount(), alive);  // none added
            // A particle born just before Stop lives 0.5 s, or 30 frames. Ten have already passed,
            // so 31 more are ample.
            EXPECT_TRUE(RunUntil([&] { return ps->isStopped(); }, 31));
        }
        EXPECT_EQ(ps->particleCount(), 0);
        // Playing again starts a fresh cycle.
        ps->Play();
        EXPECT_TRUE(ps->isEmitting());
        EXPECT_FLOAT_EQ(ps->time(), 0.0f);
        // The start on awake was the first play and this call is the second.
        EXPECT_EQ(ps->playCount(), 2);
        // Each case builds its own system, so the old one is removed before the next round.
        engine::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesAndEndsAStoppedSystem) {
    ParticleSystem* ps = MakeSystem({.loop = true});
    StepFrames(10);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());  // still playing: it emits again next frame
    StepFrames(1);
    EXPECT_GT(ps->particleCount(), 0);

    // With no arguments Stop lets the living particles finish, so the system is still playing.
    // Clearing them then leaves nothing to wait for, and it ends at once.
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    ps->Clear();
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RunsOnGameTimeUnlessToldToUseRealTime) {
    ParticleSystem* scaled = MakeSystem({.duration = 2.0f}, nullptr, "Scaled");
    ParticleSystem* real = MakeSystem({.duration = 2.0f}, nullptr, "Real");
    // No frame has run yet, so changing the clock or the speed after the build loses no time.
    real->main()->useUnscaledTime = true;
    ParticleSystem* fast = MakeSystem({.duration = 2.0f}, nullptr, "Fast");
    fast->main()->simulationSpeed = 2.0f;

    engine::Time::SetTimeScale(0.0f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(scaled->time(), 0.0f);
    EXPECT_NEAR(real->time(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(fast->time(), 0.0f);

    engine::Time::SetTimeScale(0.5f);
    StepFrames(60);  // half a second of game time
    // Sixty frames at half scale give 0.5 s of game time. The fast system doubles that to 1.0, and
    // the real-time one adds a full second to its earlier 0.5. All stay below the 2 s duration, so
    // none of them ends.
    EXPECT_NEAR(scaled->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(fast->time(), 1.0f, 1e-3f);
    EXPECT_NEAR(real->time(), 1.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheCycleBack) {
    ParticleSystem* ps = MakeSystem({.duration = 1.0f});
    // The system started on awake without a delay, so it is stopped and cleared before the delay
    // is set, and Play then begins a cycle that has it.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main()->startDelay = 0.5f;
    ps->Play();
    // 29 frames are about 0.483 s, just short of the delay: the clock stands at 0 and nothing has
    // been emitted.
    StepFrames(29);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    StepFrames(1);
    EXPECT_TRUE(ps->isPlaying());
    StepFrames(30);
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f);
    EXPECT_GT(ps->particleCount(), 0);
    // The cycle ends a full duration after the delay.
    StepFrames(30);
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, StopActionRunsOnceTheSystemHasEnded) {
    struct Case {
        ParticleSystemStopAction action;
        bool activeAfter;
        bool aliveAfter;
    };
    const std::vector<Case> cases = {
        {ParticleSystemStopAction::None, true, true},
        {ParticleSystemStopAction::Disable, false, true},
        {ParticleSystemStopAction::Destroy, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ParticleSystem* ps = MakeSystem({.duration = 0.25f, .lifetime = 0.25f, .stopAction = c.action});
        // The reference turns false once the object is destroyed, which a plain pointer can't
        // show. For the same reason ps is used below only while go still holds.
        Ref<GameObject> go(ps->gameObject());
        StepFrames(20);
        EXPECT_TRUE(go->activeSelf());  // still running at 0.33 s
        // The system ends at 0.25 + 0.25 = 0.5 s, or 30 frames. The checks at 20 and 40 frames
        // fall on either side of that.
        StepFrames(20);
        EXPECT_EQ(static_cast<bool>(go), c.aliveAfter);
        if (go) {
            // Not reached for Destroy, so the activeAfter value in that row is never read.
            EXPECT_EQ(go->activeSelf(), c.activeAfter);
            EXPECT_TRUE(ps->isStopped());
            engine::DestroyImmediate(go.get());
        }
    }
}

// Sits on the same object as the particle system and records what it is told: a count of stops,
// and the names of the objects hit in the order they were reported.
class StoppedCounter : public engine::Behaviour, public engine::ParticleSystemMessages {
public:
    int32_t stopped = 0;
    std::vector<std::string> hits;
    void OnParticleSystemStopped() override { ++stopped; }
    void OnParticleCollision(GameObject& other) override { hits.push_back(other.name); }
};

TEST_F(ParticleSystemTest, CallbackStopActionTellsTheObjectAndTheListeners) {
    ParticleSystem* ps =
        MakeSystem({.duration = 0.1f, .lifetime = 0.1f, .stopAction = ParticleSystemStopAction::Callback});
    auto* counter = ps->gameObject()->AddComponent<StoppedCounter>();
    int32_t heard = 0;
    // The listener writes to a local variable by reference, so it must not be called once the test
    // has returned. The id is what removes it again.
    const int32_t id = ps->AddStoppedListener([&](ParticleSystem&) { ++heard; });
    // Duration plus lifetime is 0.2 s, or 12 frames, so 20 frames cover the whole run and its stop
    // action.
    StepFrames(20);
    EXPECT_EQ(counter->stopped, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ps->stopActionCount(), 1);

    ps->RemoveStoppedListener(id);
    ps->Play();
    StepFrames(20);
    EXPECT_EQ(counter->stopped, 2);
    EXPECT_EQ(heard, 1);

    // Disabling the system stops it without the stop action.
    ps->Play();
    ps->SetEnabled(false);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(counter->stopped, 2);

    GameObject* wall = GameObject::Create("Wall");
    // The system is disabled by now, yet the collision message still reaches the other component
    // on its object.
    ps->SendCollision(*wall);
    EXPECT_EQ(counter->hits, std::vector<std::string>{"Wall"});
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndIgnoresInactiveObjects) {
    ParticleSystem* root = MakeSystem({.loop = true, .playOnAwake = false}, nullptr, "Root");
    ParticleSystem* spark = MakeSystem({.loop = true, .playOnAwake = false}, root->gameObject(), "Spark");
    ParticleSystem* smoke = MakeSystem({.loop = true, .playOnAwake = false}, root->gameObject(), "Smoke");
    smoke->gameObject()->SetActive(false);
    EXPECT_FALSE(root->isPlaying());

    root->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(spark->isPlaying());
    // Play called on the root passes over a child whose object is inactive, even though that child
    // is in the hierarchy.
    EXPECT_FALSE(smoke->isPlaying());
    smoke->Play();  // on an inactive object: nothing
    EXPECT_FALSE(smoke->isPlaying());

    // With false only the root stops, and the spark keeps emitting. The second call, with true,
    // takes the children along.
    root->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(root->isStopped());
    EXPECT_TRUE(spark->isEmitting());
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(spark->isStopped());

    // With playOnAwake it plays each time its object comes back.
    smoke->main()->playOnAwake = true;
    smoke->gameObject()->SetActive(true);
    EXPECT_TRUE(smoke->isPlaying());
}

TEST_F(ParticleSystemTest, RateOverDistanceFollowsTheObjectsMovement) {
    // A rate of zero leaves movement as the only source, and a 10 s lifetime keeps particles from
    // dying during the 20 frames, so the count equals what was emitted.
    ParticleSystem* ps = MakeSystem({.loop = true, .lifetime = 10.0f, .rate = 0.0f});
    ps->emission()->rateOverDistance = 2.0f;  // two per unit moved
    StepFrames(10);
    EXPECT_EQ(ps->particleCount(), 0);  // standing still
    for (int i = 0; i < 10; ++i) {
        ps->transform()->SetPosition(ps->transform()->position() + Vector3(0.5f, 0.0f, 0.0f));
        StepFrames(1);
    }
    // Ten steps of 0.5 make 5 units, at two particles each.
    EXPECT_EQ(ps->particleCount(), 10);  // 5 units
}

TEST_F(ParticleSystemTest, BurstsEmitAndTheCapHolds) {
    ParticleSystem* ps =
        MakeSystem({.duration = 1.0f, .loop = true, .lifetime = 5.0f, .rate = 0.0f, .playOnAwake = false});
    ps->emission()->bursts.push_back({0.0f, 20, 1, 0.01f});
    // Fires five particles at 0.5 s and again 0.25 s later, at 0.75 s.
    ps->emission()->bursts.push_back({0.5f, 5, 2, 0.25f});
    ps->main()->maxParticles = 40;
    ps->Play();
    // The burst at time 0 fires inside Play itself, before a frame has run.
    EXPECT_EQ(ps->particleCount(), 20);
    // 31 frames reach 0.517 s, past the first five: 25. Another 15 reach 0.767 s, past the second
    // five: 30.
    StepFrames(31);
    EXPECT_EQ(ps->particleCount(), 25);
    StepFrames(15);
    EXPECT_EQ(ps->particleCount(), 30);
    StepFrames(30);  // the next cycle's bursts reach the cap
    // The burst at the start of the second cycle would make 50, but the cap holds it to 40. None
    // have died, since each lives 5 s.
    EXPECT_EQ(ps->particleCount(), 40);

    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 40);
    // Counts the particles asked for: all five are recorded although the cap let none in.
    EXPECT_EQ(ps->emittedByCalls(), 5);
}

TEST_F(ParticleSystemTest, SimulateAdvancesAndPauses) {
    ParticleSystem* ps = MakeSystem({.duration = 2.0f, .loop = true, .lifetime = 1.0f, .playOnAwake = false});
    // Simulate leaves the system paused at the time it reached, so the ten frames below don't move
    // its clock.
    ps->Simulate(0.75f);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_NEAR(ps->time(), 0.75f, 1e-4f);
    StepFrames(10);
    EXPECT_NEAR(ps->time(), 0.75f, 1e-4f);
    ps->Play();
    StepFrames(15);
    // Play after a pause goes on from where it was: 0.75 s plus 15 frames, 0.25 s, makes 1.0.
    EXPECT_NEAR(ps->time(), 1.0f, 1e-3f);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());

    // A module handle kept past the system's life writes nowhere.
    auto main = ps->main();
    engine::DestroyImmediate(ps->gameObject());
    EXPECT_FALSE(main.valid());
    main->duration = 9.0f;
    // The read gives neither the 2.0 the system had nor the 9.0 just written through the dead
    // handle.
    EXPECT_FLOAT_EQ(main->duration, 5.0f);
}

}  // namespace
