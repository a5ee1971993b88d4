/*
 * Forwards the listener's volume and pause to the engine's AudioSink. Reads fall back to full
 * volume and unpaused when no sink exists; writes create one.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_sink.h"

namespace engine {

float AudioListener::volume() {
    const AudioSink* sink = AudioSink::Find();
    return sink ? sink->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    AudioSink::Current().SetListenerVolume(volume);
}

bool AudioListener::pause() {
    const AudioSink* sink = AudioSink::Find();
    return sink && sink->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioSink::Current().SetListenerPaused(paused);
}

}  // namespace engine
