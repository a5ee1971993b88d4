/*
 * Keeps the list of sources with something to play and a log of play requests. A source that
 * starts a sound calls RecordPlay and then Activate; PreUpdate moves it on each frame and drops it
 * once Advance returns false. The source's registered_ flag mirrors its place in active_, so code
 * that adds to or empties the list must update both.
 */
#include "engine/audio/audio_sink.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

AudioSink& AudioSink::Current() {
    return Engine::Current().System<AudioSink>();
}

AudioSink* AudioSink::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<AudioSink>() : nullptr;
}

void AudioSink::PreUpdate() {
    // Unscaled time keeps sound running at its own rate when the game's time scale changes.
    const double seconds = Time::unscaledDeltaTime();
    // Advancing plays no new sounds, so the list does not change under the walk; sources that have
    // nothing left to play, or are gone, leave it.
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        AudioSource* source = active_[i].get();
        if (!source) continue;
        if (!source->Advance(seconds, listenerPaused_)) {
            // Clearing the flag lets the next Activate add the source again; left set, its later
            // sounds would never advance.
            source->registered_ = false;
            continue;
        }
        // Survivors move down over the dropped entries, in order, and the resize after the loop
        // cuts the leftover tail.
        active_[kept++] = active_[i];
    }
    active_.resize(kept);
}

void AudioSink::Shutdown() {
    for (auto& ref : active_) {
        // Sources can outlive the sink, so their flags are reset before the list goes.
        if (AudioSource* source = ref.get()) source->registered_ = false;
    }
    active_.clear();
}

void AudioSink::ClearEvents() {
    events_.clear();
    droppedEvents_ = 0;
}

int32_t AudioSink::CountPlays(std::string_view clipName) const {
    return static_cast<int32_t>(std::count_if(
        events_.begin(), events_.end(), [&](const AudioPlayEvent& e) { return e.clipName == clipName; }));
}

// Builds a fresh snapshot on each call. One source can give several voices: a playing clip with
// two one-shots over it gives three.
std::vector<AudioVoice> AudioSink::voices() const {
    std::vector<AudioVoice> out;
    for (const auto& ref : active_) {
        const AudioSource* source = ref.get();
        if (!source) continue;
        const std::string& sourceName = source->gameObject() ? source->gameObject()->name : std::string();
        if (source->clipState() != AudioSource::ClipState::Stopped && source->clip()) {
            AudioVoice voice;
            voice.sourceName = sourceName;
            voice.clipName = source->clip()->name();
            voice.volume = source->EffectiveVolume();
            voice.time = source->time();
            voice.loop = source->loop;
            voice.paused = source->isPaused();
            voice.waiting = source->clipState() == AudioSource::ClipState::Waiting;
            out.push_back(std::move(voice));
        }
        for (const auto& shot : source->oneShots()) {
            AudioVoice voice;
            voice.sourceName = sourceName;
            voice.clipName = shot.clip ? shot.clip->name() : std::string();
            // Volume is worked out now, so it follows later changes to source or listener, unlike
            // the value stored in an event.
            voice.volume = source->EffectiveVolume(shot.volumeScale);
            voice.time = static_cast<float>(shot.position);
            voice.oneShot = true;
            voice.paused = source->isPaused();
            out.push_back(std::move(voice));
        }
    }
    return out;
}

int32_t AudioSink::CountSounding(std::string_view clipName) const {
    int32_t count = 0;
    for (const AudioVoice& v : voices()) {
        if (v.clipName == clipName && !v.paused && !v.waiting) ++count;
    }
    return count;
}

void AudioSink::SetListenerVolume(float volume) {
    // A non-finite volume leaves the old one in place.
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : listenerVolume_;
}

void AudioSink::RecordPlay(const AudioSource& source, const AudioClip& clip, float volume, bool loop,
                           bool oneShot, float delay) {
    // Makes room before adding, so the log never exceeds kMaxEvents: play 16385 drops the first
    // and droppedEvents_ becomes 1.
    if (events_.size() >= kMaxEvents) {
        events_.pop_front();
        ++droppedEvents_;
    }
    AudioPlayEvent event;
    event.frame = Time::frameCount();
    event.time = Time::realtimeSinceStartup();
    event.sourceName = source.gameObject() ? source.gameObject()->name : std::string();
    event.clipName = clip.name();
    event.volume = volume;
    event.loop = loop;
    event.oneShot = oneShot;
    event.delay = delay;
    events_.push_back(std::move(event));
}

void AudioSink::Activate(AudioSource& source) {
    // A source is listed once however many sounds it starts; a second entry would advance it twice
    // per frame.
    if (source.registered_) return;
    source.registered_ = true;
    active_.emplace_back(&source);
}

}  // namespace engine
