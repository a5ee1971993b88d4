#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound asset. Headless runs carry no samples, only what playback needs: the clip's name and its
// length in seconds (the frequency and sample count follow from them). Content registers clips with
// Resources::Register<AudioClip>(path, clip); code loads them with Resources::Load<AudioClip>(path).
class AudioClip {
public:
    static constexpr int32_t kDefaultFrequency = 44100;

    // A negative or non-finite length reads as 0; a frequency below 1 as the default.
    AudioClip(std::string name, float lengthSeconds, int32_t frequency = kDefaultFrequency,
              int32_t channels = 2);

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             int32_t frequency = kDefaultFrequency, int32_t channels = 2);
    // The clip registered under a resource path, or null.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int32_t frequency() const { return frequency_; }
    int32_t channels() const { return channels_; }
    // Samples per channel: length x frequency, rounded.
    int32_t samples() const { return samples_; }

private:
    std::string name_;
    float length_ = 0.0f;
    int32_t frequency_ = kDefaultFrequency;
    int32_t channels_ = 2;
    int32_t samples_ = 0;
};

}  // namespace engine
