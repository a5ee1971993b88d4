#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// The ears of the scene, usually on the camera. Its volume scales every source and its pause holds
// every source that does not ignore it; both are global to the run, as in the game's engine.
class AudioListener : public Behaviour {
public:
    AudioListener() = default;

    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
