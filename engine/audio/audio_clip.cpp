/*
 * Builds clip metadata and looks clips up among the registered resources. Out-of-range constructor
 * arguments are replaced, not rejected, so every clip has usable values.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <limits>

#include "engine/core/resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, int32_t frequency, int32_t channels)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      frequency_(frequency > 0 ? frequency : kDefaultFrequency),
      channels_(channels > 0 ? channels : 1) {
    // Uses the corrected length and frequency, in double for precision: 1.5 s at 44100 gives
    // 66150.
    const double samples = std::round(static_cast<double>(length_) * frequency_);
    // The limit is tested before the cast because converting a double outside int32_t's range is
    // undefined.
    samples_ = samples >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                              : static_cast<int32_t>(samples);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int32_t frequency,
                                             int32_t channels) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, frequency, channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    return Resources::Load<AudioClip>(path);
}

}  // namespace engine
