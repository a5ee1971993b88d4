/*
 * Checks how AudioSource starts, pauses, delays, restarts and stops clips, as seen through
 * AudioSink, which keeps a record of plays and a list of current voices. The fixture registers a 1
 * s and a 0.5 s clip, loads them by path and gives the long one to a source. Tests call the
 * source, step frames of 1/60 s and then compare its state with the sink. Sounds run on real time,
 * so the game's time scale does not affect them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_sink.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace {

using engine::AudioClip;
using engine::AudioSink;
using engine::AudioSource;
using engine::GameObject;

// Frames are 1/60 s; a clip of 1 s therefore lasts exactly 60 frames.
class AudioSourceTest : public test_support::EngineTest {
protected:
    AudioSourceTest() {
        engine::Resources::Register<AudioClip>("Sounds/Long", AudioClip::Create("Long", 1.0f));
        engine::Resources::Register<AudioClip>("Sounds/Click", AudioClip::Create("Click", 0.5f));
        // Loading goes by resource path, so the clips must be registered first.
        longClip = AudioClip::Load("Sounds/Long");
        click = AudioClip::Load("Sounds/Click");
        speaker = GameObject::Create("Speaker");
        source = speaker->AddComponent<AudioSource>();
        // The source gets its clip only after it was added, so no play is on record when a test
        // begins.
        source->SetClip(longClip);
    }

    AudioSink& sink() { return AudioSink::Current(); }

    std::shared_ptr<AudioClip> longClip;
    std::shared_ptr<AudioClip> click;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipsAreLoadedByResourcePathAndMissingOnesReadNull) {
    ASSERT_NE(longClip, nullptr);
    EXPECT_EQ(longClip->name(), "Long");
    EXPECT_FLOAT_EQ(longClip->length(), 1.0f);
    // One second of sound has as many samples as the frequency in hertz.
    EXPECT_EQ(longClip->samples(), AudioClip::kDefaultFrequency);
    EXPECT_EQ(AudioClip::Load("Sounds/Nothing"), nullptr);
    // A negative length is read as 0.
    EXPECT_FLOAT_EQ(AudioClip("Broken", -3.0f).length(), 0.0f);
}

TEST_F(AudioSourceTest, EveryPlayIsRecordedWithItsEffectiveVolume) {
    struct Case {
        const char* label;
        float sourceVolume;
        float volumeScale;
        float listenerVolume;
        bool mute;
        bool oneShot;
        // Source volume times listener volume, times the scale for a one-shot, or 0 when muted:
        // 0.8 * 0.5 * 0.5 = 0.2.
        float expected;
    };
    const Case cases[] = {
        {"plain play", 1.0f, 1.0f, 1.0f, false, false, 1.0f},
        {"source volume", 0.5f, 1.0f, 1.0f, false, false, 0.5f},
        {"listener volume", 0.5f, 1.0f, 0.5f, false, false, 0.25f},
        {"one-shot scale", 0.8f, 0.5f, 1.0f, false, true, 0.4f},
        {"one-shot scale and listener", 0.8f, 0.5f, 0.5f, false, true, 0.2f},
        {"muted play", 1.0f, 1.0f, 1.0f, true, false, 0.0f},
        {"muted one-shot", 1.0f, 1.0f, 1.0f, true, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clearing the events and stopping the source removes the traces of the case before, so
        // the counts of one event and one voice below belong to this case.
        sink().ClearEvents();
        source->Stop();
        source->SetVolume(c.sourceVolume);
        // A muted play is still recorded and still gets a voice, both at volume 0.
        source->mute = c.mute;
        // The listener's volume is static and thus shared between sources, so each case sets it
        // anew.
        engine::AudioListener::SetVolume(c.listenerVolume);
        if (c.oneShot) {
            source->PlayOneShot(click, c.volumeScale);
        } else {
            source->Play();
        }
        ASSERT_EQ(sink().events().size(), 1u);
        const engine::AudioPlayEvent& e = sink().events().back();
        EXPECT_EQ(e.sourceName, "Speaker");
        EXPECT_EQ(e.clipName, c.oneShot ? "Click" : "Long");
        EXPECT_FLOAT_EQ(e.volume, c.expected);
        EXPECT_EQ(e.oneShot, c.oneShot);
        EXPECT_EQ(e.frame, engine::Time::frameCount());
        // The voice sounds at the same effective volume.
        const auto voices = sink().voices();
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_FLOAT_EQ(voices[0].volume, c.expected);
    }
}

TEST_F(AudioSourceTest, NonLoopingClipStopsOnceItsLengthHasPassedInRealTime) {
    engine::Time::SetTimeScale(0.0f);  // sound does not follow the game's time scale
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    StepFrames(59);
    EXPECT_TRUE(source->isPlaying());
    // 1/60 has no exact binary form, so the time summed over frames is compared with a tolerance.
    EXPECT_NEAR(source->time(), 59.0f / 60.0f, 1e-4f);
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
    // A clip that has ended reads as time 0, not as its length.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(sink().voices().empty());
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsTime) {
    source->loop = true;
    source->Play();
    StepFrames(90);
    EXPECT_TRUE(source->isPlaying());
    // 90 frames are 1.5 s; less one pass of 1 s, the position is 0.5 s.
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    StepFrames(600);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(sink().voices().size(), 1u);
    EXPECT_TRUE(sink().voices()[0].loop);
    EXPECT_EQ(sink().CountPlays("Long"), 1);  // a loop is one play
    // Clearing the flag lets the sounding voice finish its current pass. After 690 frames it
    // stands at 0.5 s, so it ends within the next 60.
    source->loop = false;
    StepFrames(60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndBothUnPauseAndPlayResume) {
    source->Play();
    StepFrames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // 120 frames are twice the clip's length, so a pause that let time run on would not leave the
    // position at 0.5 s.
    StepFrames(120);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    StepFrames(15);
    source->Pause();
    source->Play();  // resumes rather than restarting
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.75f, 1e-3f);
    // Resuming by UnPause or Play adds no entry to the record; the one play is the first call.
    EXPECT_EQ(sink().CountPlays("Long"), 1);
    // The clip has 0.25 s left after 0.75 s, which is 15 frames.
    StepFrames(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAPlayingSourceRestartsTheClip) {
    source->Play();
    StepFrames(45);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(sink().CountPlays("Long"), 2);
    // Without the restart the clip would have ended 15 frames after the second Play; now it still
    // sounds after 59.
    StepFrames(59);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEndOnTheirOwnAndStopEndsThemAll) {
    source->PlayOneShot(click);
    StepFrames(10);
    source->PlayOneShot(click, 0.5f);
    EXPECT_EQ(sink().CountSounding("Click"), 2);
    // One-shots alone make the source count as playing, with no call to Play.
    EXPECT_TRUE(source->isPlaying());
    StepFrames(20);  // the first has played its 0.5 s
    EXPECT_EQ(sink().CountSounding("Click"), 1);
    // The second one-shot started 10 frames after the first, so it ends 10 frames later.
    StepFrames(10);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(sink().voices().empty());
    // Two one-shots from above and the one just cut off: stopping ends voices but takes nothing
    // from the record.
    EXPECT_EQ(sink().CountPlays("Click"), 3);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsInRealTimeBeforeTheClipSounds) {
    source->SetClip(click);
    source->PlayDelayed(0.25f);
    // The play is recorded at the call, with its delay, not when the clip begins to sound.
    ASSERT_EQ(sink().events().size(), 1u);
    EXPECT_FLOAT_EQ(sink().events().back().delay, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    // 0.25 s are 15 frames, so after 14 the clip is still silent although the source already
    // counts as playing.
    StepFrames(14);
    EXPECT_EQ(sink().CountSounding("Click"), 0);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    StepFrames(1);
    EXPECT_EQ(sink().CountSounding("Click"), 1);
    StepFrames(30);  // 0.25 s of delay and 0.5 s of clip: 45 frames in all
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAtEachEnableAndDisablingStops) {
    GameObject* music = nullptr;
    AudioSource* bgm = nullptr;
    {
        // Clip and loop are set before the scope closes, so that play-on-awake finds them in
        // place.
        engine::Engine::BuildScope build;
        music = GameObject::Create("Music");
        bgm = music->AddComponent<AudioSource>();
        bgm->SetClip(longClip);
        bgm->loop = true;
    }
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(sink().LastPlay()->sourceName, "Music");
    music->SetActive(false);
    EXPECT_FALSE(bgm->isPlaying());
    bgm->Play();  // an inactive source plays nothing
    EXPECT_FALSE(bgm->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(bgm->isPlaying());
    // One play from the first enable and one from the second; the call on the inactive object left
    // no entry.
    EXPECT_EQ(sink().CountPlays("Long"), 2);

    // Disabling the component alone has the same effect as deactivating its object, and it turns
    // one-shots away as well.
    bgm->SetEnabled(false);
    EXPECT_FALSE(bgm->isPlaying());
    bgm->PlayOneShot(click);
    EXPECT_EQ(sink().CountPlays("Click"), 0);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    GameObject* ui = GameObject::Create("Ui");
    auto* uiSource = ui->AddComponent<AudioSource>();
    uiSource->SetClip(longClip);
    uiSource->ignoreListenerPause = true;
    source->Play();
    uiSource->Play();
    engine::AudioListener::SetPause(true);
    // 90 frames are longer than the clip: the source that ignores the pause has finished, while
    // the held one has not moved from 0.
    StepFrames(90);
    EXPECT_TRUE(source->isPlaying());  // held, not paused by itself
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_FALSE(uiSource->isPlaying());
    engine::AudioListener::SetPause(false);
    // The held source still has its full 60 frames to play.
    StepFrames(60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // NaN is not equal to itself, so a stored NaN would fail the next check; the volume reads 0
    // instead.
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->SetPitch(9.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
    source->SetSpatialBlend(2.0f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    source->SetPriority(400);
    EXPECT_EQ(source->priority(), 256);
    engine::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    // The position is limited to the length of the current clip, 1 s, even while the source is
    // stopped.
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    source->SetTime(0.75f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    // From 0.75 s a quarter of a second is left, or 15 frames.
    StepFrames(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOneAndPitchSetsTheSpeed) {
    source->Play();
    StepFrames(10);
    // The old clip had 50 frames left; setting another one ends it and does not start the new one.
    source->SetClip(click);
    EXPECT_FALSE(source->isPlaying());
    source->SetPitch(2.0f);
    source->Play();
    StepFrames(14);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1);  // 0.5 s at double speed is 15 frames
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheOutput) {
    // A looping voice would not end by itself, so its absence below comes from the destruction.
    source->loop = true;
    source->Play();
    engine::Destroy(speaker);
    StepFrames(2);
    EXPECT_TRUE(sink().voices().empty());
    EXPECT_EQ(sink().CountPlays("Long"), 1);
}

TEST_F(AudioSourceTest, TheRecordKeepsTheMostRecentPlaysOfALongRun) {
    // Ten plays more than the record can hold, so the ten oldest entries have to go.
    const auto total = static_cast<int32_t>(AudioSink::kMaxEvents) + 10;
    for (int32_t i = 0; i < total; ++i) source->Play();
    EXPECT_EQ(sink().events().size(), AudioSink::kMaxEvents);
    EXPECT_EQ(sink().droppedEvents(), 10);
    EXPECT_EQ(sink().voices().size(), 1u);  // restarts, not new voices
}

}  // namespace
