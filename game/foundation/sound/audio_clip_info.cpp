#include "game/foundation/sound/audio_clip_info.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

AudioClipInfo::AudioClipInfo(int32_t slots) : clipTimer(static_cast<size_t>(std::max(slots, 0)), 0.0f) {}

bool AudioClipInfo::Play(float length) {
    if (!(length > 0.0f) || !std::isfinite(length)) return true;
    for (float& timer : clipTimer) {
        if (timer <= 0.0f) {
            timer = length;
            ++playClipCount;
            return true;
        }
    }
    return false;
}

void AudioClipInfo::UpdateClipTimer(float deltaTime) {
    for (float& timer : clipTimer) {
        if (timer > 0.0f) {
            timer -= deltaTime;
            // A timer that lands exactly on 0 frees its slot too; counting only those below 0 would
            // leave a copy counted for ever and, after three, silence the clip for the rest of the run.
            if (timer <= 0.0f && playClipCount > 0) --playClipCount;
        }
    }
    isPlayingFrame = false;
}

void AudioClipInfo::UpdateClipTimer() {
    UpdateClipTimer(engine::Time::deltaTime());
}

void AudioClipInfo::Reset() {
    playClipCount = 0;
    std::fill(clipTimer.begin(), clipTimer.end(), 0.0f);
    isPlayingFrame = false;
}
