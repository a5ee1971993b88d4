#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

class AudioClip;
class AudioSource;

// One request to play a sound, as the headless output received it.
struct AudioPlayEvent {
    int32_t frame = 0;
    // Unscaled seconds since start-up when the play was asked for.
    float time = 0.0f;
    std::string sourceName;
    std::string clipName;
    // Source volume x one-shot volume scale x listener volume; 0 when the source is muted.
    float volume = 0.0f;
    bool loop = false;
    bool oneShot = false;
    // PlayDelayed's delay in seconds; 0 for the others.
    float delay = 0.0f;
};

// A voice sounding (or paused) at the moment it is read.
struct AudioVoice {
    std::string sourceName;
    std::string clipName;
    float volume = 0.0f;  // effective, as in AudioPlayEvent
    float time = 0.0f;    // position in the clip, seconds
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    bool waiting = false;  // PlayDelayed that has not started yet
};

// The headless audio output: it advances every playing source once per frame in real time, keeps
// the listener's volume and pause, and records each play so that tests can read what was heard.
class AudioSink : public EngineSystem {
public:
    // The record keeps the most recent plays; older ones are counted and dropped so a long run does
    // not grow without bound.
    static constexpr size_t kMaxEvents = 16384;

    // Before game systems, so that positions are current when the frame's updates read them.
    int32_t order() const override { return -100; }
    void PreUpdate() override;
    void Shutdown() override;

    const std::deque<AudioPlayEvent>& events() const { return events_; }
    int64_t droppedEvents() const { return droppedEvents_; }
    void ClearEvents();
    // Plays recorded for a clip name (one-shots included).
    int32_t CountPlays(std::string_view clipName) const;
    const AudioPlayEvent* LastPlay() const { return events_.empty() ? nullptr : &events_.back(); }

    std::vector<AudioVoice> voices() const;
    // Voices of a clip that are sounding (not paused, not waiting).
    int32_t CountSounding(std::string_view clipName) const;

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);  // clamped to 0..1
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    // The current engine's sink, created on first use.
    static AudioSink& Current();
    // The current engine's sink if it exists.
    static AudioSink* Find();

    // ---- used by AudioSource ----
    void RecordPlay(const AudioSource& source, const AudioClip& clip, float volume, bool loop, bool oneShot,
                    float delay);
    void Activate(AudioSource& source);

private:
    std::deque<AudioPlayEvent> events_;
    int64_t droppedEvents_ = 0;
    std::vector<Ref<AudioSource>> active_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace engine
