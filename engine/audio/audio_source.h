#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSink;

// Plays clips on its object. Headless, playback is a position moving through the clip and every
// play is recorded by the AudioSink system.
//
// Timing: sound plays in real time. Positions advance by each frame's unscaled time (times the
// pitch), before the frame's updates, so a time scale of 0 does not hold a sound back; pausing the
// source or the listener does. A non-looping clip stops, and isPlaying turns false, once its length
// has elapsed.
//
// As in the game's engine: Play on a playing source restarts its clip, Play on a paused one resumes
// it; Stop also ends the one-shots; a disabled source or one on an inactive object plays nothing
// and stops when it is disabled; a source with playOnAwake plays its clip each time it is enabled.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;

    bool loop = false;
    // A muted source keeps playing at volume 0.
    bool mute = false;
    bool playOnAwake = true;
    // Keeps playing while AudioListener::pause is set.
    bool ignoreListenerPause = false;
    // The name of the mixer group the source is routed to; empty for none. Only recorded.
    std::string outputAudioMixerGroup;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the current one; the next Play starts the new clip from its beginning.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to -3..3; playback speed is its magnitude
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to 0..1
    int32_t priority() const { return priority_; }
    void SetPriority(int32_t priority);  // clamped to 0..256, 0 highest

    // Playback position of the clip in seconds. Set while stopped, it is where the next Play starts.
    float time() const;
    void SetTime(float seconds);  // clamped to 0..clip length

    void Play();
    // Plays after `delaySeconds` of real time; isPlaying is true while it waits.
    void PlayDelayed(float delaySeconds);
    // Plays a clip once on top of whatever the source plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    // The clip is playing or waiting to start, or a one-shot is playing, and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // volume x volumeScale x listener volume, 0 when muted.
    float EffectiveVolume(float volumeScale = 1.0f) const;

    // ---- used by AudioSink ----
    struct OneShotVoice {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        double position = 0.0;
    };
    enum class ClipState : int32_t { Stopped = 0, Waiting = 1, Playing = 2 };
    ClipState clipState() const { return clipState_; }
    const std::vector<OneShotVoice>& oneShots() const { return oneShots_; }
    // Moves playback on by `seconds` of real time; false once nothing is left to play.
    bool Advance(double seconds, bool listenerPaused);
    bool HasVoices() const { return clipState_ != ClipState::Stopped || !oneShots_.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSink;

    bool CanPlay() const;
    void StartClip(double delaySeconds);
    void Register();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    int32_t priority_ = 128;

    ClipState clipState_ = ClipState::Stopped;
    double position_ = 0.0;
    double startPosition_ = 0.0;
    double delay_ = 0.0;
    bool paused_ = false;
    std::vector<OneShotVoice> oneShots_;
    bool registered_ = false;  // listed by the sink as having voices to advance
};

}  // namespace engine
