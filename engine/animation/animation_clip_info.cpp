/*
 * Keeps a clip's events in time order as they are added, and gives timing code a finite length
 * above zero.
 */
#include "engine/animation/animation_clip_info.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClipInfo& AnimationClipInfo::AddEvent(float time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    return AddEvent(std::move(event));
}

AnimationClipInfo& AnimationClipInfo::AddEvent(AnimationEvent event) {
    // upper_bound stops after equal times: adding 0.5 to {0.2, 0.5, 0.9} inserts at index 2.
    const auto at = std::upper_bound(events.begin(), events.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
    return *this;
}

float AnimationClipInfo::safeLength() const {
    constexpr float kMinimumLength = 1e-3f;
    if (!std::isfinite(length) || length < kMinimumLength) return kMinimumLength;
    return length;
}

}  // namespace engine
