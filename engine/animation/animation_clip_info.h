#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named call made by an animation at a set time of its clip, with at most one argument taken by the
// handler: none, an integer, a float or a text.
struct AnimationEvent {
    float time = 0.0f;  // seconds from the start of the clip
    std::string functionName;
    int32_t intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// What the engine knows of an animation clip: its length, whether it loops, and its events. The
// motion itself is content the headless engine does not play.
struct AnimationClipInfo {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;

    AnimationClipInfo() = default;
    AnimationClipInfo(std::string name_, float length_, bool loop_ = false)
        : name(std::move(name_)), length(length_), loop(loop_) {}

    // Adds an event and keeps the list ordered by time (events at the same time keep their order).
    AnimationClipInfo& AddEvent(float time, std::string functionName);
    AnimationClipInfo& AddEvent(AnimationEvent event);

    // The length used for timing: at least a tiny positive value, so an empty clip still advances.
    float safeLength() const;
};

}  // namespace engine
