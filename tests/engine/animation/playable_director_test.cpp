/*
 * Plays short timelines on a PlayableDirector in frames of 0.125 s and checks which signals reach
 * an EventProbe, in which frame, and what time and state the director is left with. The fixture
 * puts probe and director on one object and notes the stopped and paused callbacks. A test sets a
 * wrap or update mode, calls Play, and then moves time on with StepFrames or with one direct Tick.
 */
#include "engine/animation/playable_director.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "tests/engine/animation/event_probe.h"
#include "tests/support/engine_test.h"

namespace {

using animation_test::EventProbe;
using engine::DirectorWrapMode;
using engine::GameObject;
using engine::PlayableDirector;
using engine::TimelineAsset;

// An eighth is exact in binary, so adding frames brings no rounding error and times can be
// compared without a tolerance: 2 frames are 0.25 s, 16 are 2.0 s.
constexpr float kFrame = 0.125f;

test_support::WorldOptions EighthSecondFrames() {
    test_support::WorldOptions options;
    options.frameTime = kFrame;
    return options;
}

// A two-second cut-scene: a signal at 0.5 s, another at 1 s and one at its very end.
std::shared_ptr<TimelineAsset> Intro() {
    auto asset = std::make_shared<TimelineAsset>("Intro", 2.0);
    // The signals are added out of time order, while the tests expect them by time: Signal, Other,
    // Step.
    asset->AddSignal(1.0, "Other").AddSignal(0.5, "Signal").AddSignal(2.0, "Step");
    return asset;
}

class PlayableDirectorTest : public test_support::EngineTest {
protected:
    PlayableDirectorTest() : EngineTest(EighthSecondFrames()) {
        EventProbe::RegisterHandlers();
        object = GameObject::Create("CutScene");
        // Probe and director share an object because a signal with no track name is received on
        // the director's own object.
        probe = object->AddComponent<EventProbe>();
        director = object->AddComponent<PlayableDirector>();
        // The Ref is kept beside the raw pointer because one test destroys the director. The raw
        // pointer would then dangle in the destructor, while the Ref reads as null there.
        directorRef = director;
        director->stopped.Add(
            [this](PlayableDirector&) { stoppedFrames.push_back(engine::Time::frameCount()); });
        director->paused.Add([this](PlayableDirector&) { ++pausedCount; });
    }

    // The engine outlives the fixture's members: the director's callbacks go before they do.
    ~PlayableDirectorTest() override {
        if (PlayableDirector* alive = directorRef.get()) {
            alive->stopped.Clear();
            alive->paused.Clear();
        }
    }

    int32_t Frame() const { return engine::Time::frameCount(); }

    GameObject* object = nullptr;
    EventProbe* probe = nullptr;
    PlayableDirector* director = nullptr;
    engine::Ref<PlayableDirector> directorRef;
    // Holds one frame number for each stopped callback, so its size is the number of stops.
    std::vector<int32_t> stoppedFrames;
    int32_t pausedCount = 0;
};

TEST_F(PlayableDirectorTest, SignalsFireAtTheirTimesAndTheEndStopsIt) {
    director->extrapolationMode = DirectorWrapMode::None;
    director->Play(Intro());
    EXPECT_TRUE(director->isPlaying());
    const int32_t start = Frame();
    // 20 frames are 2.5 s, half a second past the end, so a repeated signal or a second stop would
    // show.
    StepFrames(20);
    ASSERT_EQ(probe->Names(), (std::vector<std::string>{"Signal", "Other", "Step"}));
    // Signal times divided by the frame length: 0.5 / 0.125 = 4, 1.0 / 0.125 = 8 and 2.0 / 0.125 =
    // 16.
    EXPECT_EQ(probe->calls[0].frame - start, 4);
    EXPECT_EQ(probe->calls[1].frame - start, 8);
    EXPECT_EQ(probe->calls[2].frame - start, 16);
    // The end event comes once, in the frame of the last signal and after it.
    EXPECT_EQ(stoppedFrames, (std::vector<int32_t>{start + 16}));
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_EQ(director->firedSignals(), (std::vector<std::string>{"Signal", "Other", "Step"}));
}

TEST_F(PlayableDirectorTest, PausedTimelineHoldsAndResumesWhereItWas) {
    director->extrapolationMode = DirectorWrapMode::None;
    director->Play(Intro());
    // Two frames reach 0.25 s, still short of the first signal at 0.5 s.
    StepFrames(2);
    director->Pause();
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_EQ(pausedCount, 1);
    StepFrames(10);
    // Ten running frames would have added 1.25 s and passed two signals.
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
    EXPECT_TRUE(probe->calls.empty());

    director->Resume();
    // 0.25 s plus two frames is exactly 0.5 s; a signal fires in the frame that reaches its time,
    // not in the one after.
    StepFrames(2);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Signal"}));

    // The game's form of pausing: the root playable's speed to 0 and back to 1.
    auto root = director->playableGraph().GetRootPlayable(0);
    ASSERT_TRUE(root.IsValid());
    root.SetSpeed(0.0);
    StepFrames(10);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    // Speed 0 holds the clock but leaves the state as playing, unlike Pause, which changes it to
    // Paused.
    EXPECT_TRUE(director->isPlaying());
    root.SetSpeed(1.0);
    StepFrames(4);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Signal", "Other"}));
    // The clock stands at 1.0 s, so eight frames bring it to the end at 2.0 s.
    StepFrames(8);
    EXPECT_EQ(stoppedFrames.size(), 1u);
    // Stopped: the graph and its playables are gone.
    EXPECT_FALSE(root.IsValid());
    EXPECT_FALSE(director->playableGraph().IsValid());
}

TEST_F(PlayableDirectorTest, HandlerThatHoldsTheTimelineDefersTheRestOfItsSignals) {
    auto asset = std::make_shared<TimelineAsset>("Talk", 2.0);
    asset->AddSignal(0.5, "Hook").AddSignal(0.5, "Signal").AddSignal(0.75, "Other");
    // Runs inside the director's Tick, so the speed drops to 0 while later signals of the same
    // step are still due.
    probe->onHook = [this] { director->playableGraph().GetRootPlayable(0).SetSpeed(0.0); };
    director->Play(asset);
    director->Tick(1.0);  // one long step over all three
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    // The step is cut off at the signal that held it: the clock shows 0.5 s, not the 1.0 s that
    // was asked for.
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    StepFrames(5);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));

    director->SetSpeed(1.0);
    StepFrames(1);
    // Signal shares the time 0.5 s with Hook and was still owed, so it comes in the first running
    // frame. That frame ends at 0.625 s, before Other at 0.75 s.
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook", "Signal"}));
    StepFrames(1);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook", "Signal", "Other"}));
}

TEST_F(PlayableDirectorTest, GameTimeStopsAtTimeScaleZeroAndUnscaledGoesOn) {
    director->Play(Intro());
    engine::Time::SetTimeScale(0.0f);
    StepFrames(8);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_TRUE(probe->calls.empty());

    director->timeUpdateMode = engine::DirectorUpdateMode::UnscaledGameTime;
    // The time scale is still 0; four unscaled frames of 0.125 s reach the signal at 0.5 s.
    StepFrames(4);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Signal"}));

    director->timeUpdateMode = engine::DirectorUpdateMode::Manual;
    // Eight more unscaled frames would have moved the clock to 1.5 s; in Manual mode frames leave
    // it where it is.
    StepFrames(8);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
}

TEST_F(PlayableDirectorTest, HoldKeepsPlayingAtTheEndAndLoopReplaysItsSignals) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play(Intro());
    // 24 frames are 3 s, one second longer than the timeline.
    StepFrames(24);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    // Step lies exactly on the end, where the clock is now held, and must not fire again in each
    // held frame.
    EXPECT_EQ(probe->Count("Step"), 1);
    EXPECT_TRUE(stoppedFrames.empty());
    director->Stop();
    // Reaching the end under Hold raised no stopped callback; the explicit Stop does.
    EXPECT_EQ(stoppedFrames.size(), 1u);

    probe->calls.clear();
    auto looping = Intro();
    engine::TimelineSignal once;
    once.time = 0.25;
    once.event.functionName = "Hit";
    // Limits the signal to one firing for the whole play, however many passes the loop makes.
    once.emitOnce = true;
    looping->AddSignal(once);
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play(looping);
    director->Tick(5.0);  // two and a half passes
    // 5.0 s is 2 + 2 + 1: Signal at 0.5 s is passed three times, Step at 2.0 s twice, and Hit at
    // 0.25 s would also come three times without emitOnce.
    EXPECT_EQ(probe->Count("Hit"), 1);
    EXPECT_EQ(probe->Count("Signal"), 3);
    EXPECT_EQ(probe->Count("Other"), 3);  // the third pass ends exactly on it
    EXPECT_EQ(probe->Count("Step"), 2);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    EXPECT_TRUE(director->isPlaying());
}

TEST_F(PlayableDirectorTest, SignalsGoToTheirBoundReceiver) {
    GameObject* hero = GameObject::Create("Hero");
    auto* heroProbe = hero->AddComponent<EventProbe>();
    auto asset = std::make_shared<TimelineAsset>("Boss", 1.0);
    // The third argument names the track whose binding receives the signal. Nothing is bound to
    // "Missing", so its signal is reported and does not fall back to the director's own object.
    asset->AddSignal(0.25, "Signal", "HeroTrack").AddSignal(0.5, "Other", "Missing");
    director->SetGenericBinding("HeroTrack", hero);
    director->Play(asset);
    StepFrames(8);
    EXPECT_EQ(heroProbe->Names(), (std::vector<std::string>{"Signal"}));
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(engine().System<engine::AnimationSystem>().HasReported("\"Missing\""));

    // A destroyed binding reads as none.
    director->Stop();
    engine::DestroyImmediate(hero);
    EXPECT_EQ(director->GetGenericBinding("HeroTrack"), nullptr);
    // Play without an asset reuses the one set before. The signal of HeroTrack now has no
    // receiver, and the probe beside the director must still stay empty.
    director->Play();
    StepFrames(8);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(PlayableDirectorTest, PlayOnAwakeStartsItAndDisablingStopsIt) {
    GameObject* scene = nullptr;
    PlayableDirector* onAwake = nullptr;
    {
        // The asset is assigned after AddComponent but before the scope closes, so that it is in
        // place when play-on-awake takes effect.
        engine::Engine::BuildScope build;
        scene = GameObject::Create("Opening");
        scene->AddComponent<EventProbe>();
        onAwake = scene->AddComponent<PlayableDirector>();
        onAwake->SetPlayableAsset(Intro());
    }
    EXPECT_TRUE(onAwake->isPlaying());
    int32_t stops = 0;
    // This is a second director, so the fixture's callbacks are not attached to it and the stops
    // are counted here.
    onAwake->stopped.Add([&stops](PlayableDirector&) { ++stops; });
    StepFrames(3);
    scene->SetActive(false);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(onAwake->isPlaying());
    scene->SetActive(true);  // plays again from the start
    EXPECT_TRUE(onAwake->isPlaying());
    // Three frames had brought the clock to 0.375 s; enabling again does not resume from there.
    EXPECT_DOUBLE_EQ(onAwake->time(), 0.0);
    onAwake->stopped.Clear();  // `stops` goes before the engine does
}

TEST_F(PlayableDirectorTest, HandlerMayStopOrDestroyTheDirector) {
    auto asset = std::make_shared<TimelineAsset>("Short", 1.0);
    asset->AddSignal(0.25, "Hook").AddSignal(0.5, "Signal");
    // Stops the director from inside its own signal delivery; Signal at 0.5 s must then not
    // follow, though the eight frames cover the full second.
    probe->onHook = [this] { director->Stop(); };
    director->Play(asset);
    StepFrames(8);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    EXPECT_EQ(stoppedFrames.size(), 1u);

    probe->calls.clear();
    // Destroys the director while it is still delivering the signal. From then on the raw pointer
    // must not be used, so the checks below go through the probe and the object.
    probe->onHook = [this] { engine::DestroyImmediate(director); };
    director->Play();
    StepFrames(8);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    EXPECT_EQ(object->GetComponent<PlayableDirector>(), nullptr);
}

}  // namespace
