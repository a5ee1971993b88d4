#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip_info.h"

namespace engine {

// A stable 32-bit hash of a name (CRC-32 of its UTF-8 bytes), used for state, tag and parameter ids.
int32_t AnimatorNameHash(std::string_view name);

// What an animator layer is playing, as the game reads it.
struct AnimatorStateInfo {
    std::string name;           // the state's short name (empty when there is no state)
    int32_t fullPathHash = 0;   // hash of "<layer name>.<state name>"
    int32_t shortNameHash = 0;  // hash of the state name
    int32_t tagHash = 0;
    // Playing time in state lengths, counting every pass: 1.5 is halfway through the second loop.
    float normalizedTime = 0.0f;
    // Seconds one pass takes at the state's speed: clip length / |speed x multiplier| (the clip length
    // when that speed is 0, so that waits on it end).
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    int32_t nameHash() const { return fullPathHash; }
    // True for the short name or the full path ("Base Layer.Idle").
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tag) const;
};

// A clip playing in a layer and its blend weight.
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClipInfo> clip;
    float weight = 1.0f;
};

// The cross-fade recorded for a layer: transitions switch state at once and the fade runs for its
// duration as a record.
struct AnimatorTransitionInfo {
    float duration = 0.0f;        // seconds
    float normalizedTime = 0.0f;  // elapsed part of the fade, 0 to 1
    int32_t fromStateHash = 0;    // short name hash of the state left
    int32_t toStateHash = 0;
};

}  // namespace engine
