/*
 * Plays one main clip plus any number of overlapping one-shots, as positions moved by time rather
 * than as real sound. Starting either kind records the play with the AudioSink and puts the source
 * on its active list; the sink then calls Advance every frame until that returns false. The main
 * clip moves between Stopped, Waiting and Playing, while one pause flag covers the clip and the
 * one-shots together.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_sink.h"

namespace engine {

namespace {
// Tolerance for the end of a clip, so that a length reached by summing frame times counts as reached.
constexpr double kEndTolerance = 1e-6;

float ClampFinite(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again is a no-op, so playback goes on undisturbed.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    clipState_ = ClipState::Stopped;
    position_ = 0.0;
    startPosition_ = 0.0;
    delay_ = 0.0;
    // One-shots survive a clip change, and while some remain they keep their paused state.
    if (oneShots_.empty()) paused_ = false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampFinite(volume, 0.0f, 1.0f, volume_);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampFinite(pitch, -3.0f, 3.0f, pitch_);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = ClampFinite(blend, 0.0f, 1.0f, spatialBlend_);
}
void AudioSource::SetPriority(int32_t priority) {
    priority_ = std::clamp(priority, 0, 256);
}

float AudioSource::time() const {
    // A stopped source reports where the next Play will begin, as set by SetTime.
    return static_cast<float>(clipState_ == ClipState::Stopped ? startPosition_ : position_);
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->length() : 0.0;
    // Without a clip the length is 0, so any requested time becomes 0.
    const double clamped = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, length) : 0.0;
    if (clipState_ == ClipState::Stopped) {
        startPosition_ = clamped;
    } else {
        position_ = clamped;
    }
}

bool AudioSource::CanPlay() const {
    return isActiveAndEnabled();
}

void AudioSource::Play() {
    if (!CanPlay() || !clip_) return;
    if (paused_ && clipState_ != ClipState::Stopped) {
        paused_ = false;  // Play on a paused clip resumes it
        return;
    }
    StartClip(0.0);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!CanPlay() || !clip_) return;
    StartClip(std::isfinite(delaySeconds) && delaySeconds > 0.0f ? delaySeconds : 0.0);
}

void AudioSource::StartClip(double delaySeconds) {
    // A clip already playing starts again from its beginning; a stopped one from the position set.
    position_ = clipState_ == ClipState::Stopped ? startPosition_ : 0.0;
    // The start position serves one start only; a Play after the clip ends begins at 0 unless
    // SetTime is called again.
    startPosition_ = 0.0;
    delay_ = delaySeconds;
    clipState_ = delaySeconds > 0.0 ? ClipState::Waiting : ClipState::Playing;
    paused_ = false;
    AudioSink& sink = AudioSink::Current();
    // Recorded after the state is set, and at request time even for a delayed start, with the
    // volume of that moment.
    sink.RecordPlay(*this, *clip_, EffectiveVolume(), loop, false, static_cast<float>(delaySeconds));
    sink.Activate(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay() || !clip) return;
    // A negative or non-finite scale becomes 0: the one-shot is still recorded and runs its
    // length, but silently.
    const float scale = std::isfinite(volumeScale) && volumeScale > 0.0f ? volumeScale : 0.0f;
    oneShots_.push_back(OneShotVoice{clip, scale, 0.0});
    AudioSink& sink = AudioSink::Current();
    sink.RecordPlay(*this, *clip, EffectiveVolume(scale), false, true, 0.0f);
    sink.Activate(*this);
}

void AudioSource::Pause() {
    // With nothing to play the flag stays clear, so a source cannot be paused ahead of its first
    // sound.
    if (HasVoices()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    clipState_ = ClipState::Stopped;
    position_ = 0.0;
    startPosition_ = 0.0;
    delay_ = 0.0;
    paused_ = false;
    // Stop ends one-shots too. The source stays on the sink's list until the next PreUpdate finds
    // nothing left to advance.
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return !paused_ && HasVoices();
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute) return 0.0f;
    const AudioSink* sink = AudioSink::Find();
    const float listener = sink ? sink->listenerVolume() : 1.0f;
    return volume_ * volumeScale * listener;
}

bool AudioSource::Advance(double seconds, bool listenerPaused) {
    // Held sources report their voices without moving, which keeps them on the sink's list for
    // when they resume. Writing the test as !(seconds > 0.0) also turns away NaN.
    if (paused_ || (listenerPaused && !ignoreListenerPause) || !(seconds > 0.0)) return HasVoices();
    const double speed = std::fabs(static_cast<double>(pitch_));

    if (clipState_ == ClipState::Waiting) {
        delay_ -= seconds;
        // With 0.010 s of delay left and a 0.016 s frame, delay_ becomes -0.006, so 0.006 s counts
        // as played; at pitch 2 the position moves 0.012. The min keeps a tiny positive remainder
        // within the tolerance from moving the position backwards.
        if (delay_ <= kEndTolerance) {
            // The part of the frame after the delay already counts as playback.
            const double played = -std::min(delay_, 0.0);
            delay_ = 0.0;
            clipState_ = ClipState::Playing;
            position_ += played * speed;
        }
    } else if (clipState_ == ClipState::Playing) {
        position_ += seconds * speed;
    }
    if (clipState_ == ClipState::Playing) {
        const double length = clip_ ? clip_->length() : 0.0;
        if (position_ + kEndTolerance >= length) {
            if (loop && length > 0.0) {
                // The overshoot carries into the next pass, so loops do not drift: 2.3 in a 2.0 s
                // clip continues at 0.3. fmod also covers a frame longer than several passes.
                position_ = std::fmod(position_, length);
                // A position just short of the end passes the tolerance test but fmod leaves it
                // unchanged, so it is wrapped to 0 here.
                if (position_ + kEndTolerance >= length) position_ = 0.0;
            } else if (!loop) {
                clipState_ = ClipState::Stopped;
                position_ = 0.0;
            }
        }
    }

    // One-shots move by the whole frame even while the main clip is waiting out its delay.
    for (auto& shot : oneShots_) shot.position += seconds * speed;
    std::erase_if(oneShots_, [](const OneShotVoice& shot) {
        return !shot.clip || shot.position + kEndTolerance >= shot.clip->length();
    });
    return HasVoices();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
