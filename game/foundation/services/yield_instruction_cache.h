#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/core/coroutine.h"

// Equality of durations as the wait cache compares them: exactly equal floats are one key.
struct FloatComparer {
    bool operator()(float x, float y) const { return x == y; }
    size_t operator()(float x) const { return std::hash<float>()(x); }
};

// Shared wait objects for timed sequences: one end-of-frame wait, one physics-step wait and one timed
// wait per distinct duration, created on first request and kept for the whole run, so that repeated
// waits of the same length allocate nothing after the first.
class YieldInstructionCache {
public:
    static const engine::WaitForEndOfFrame& WaitForEndOfFrame();
    static const engine::WaitForFixedUpdate& WaitForFixedUpdate();
    // The shared wait of exactly that many seconds (scaled time). A duration that is not a number is
    // taken as 0, so that it cannot add a new entry on every call.
    static const engine::WaitForSeconds& WaitForSeconds(float seconds);
    // How many distinct timed waits exist.
    static size_t TimedWaitCount();

private:
    using TimeIntervalMap = std::unordered_map<float, engine::WaitForSeconds, FloatComparer, FloatComparer>;
    static TimeIntervalMap& _timeInterval();
};
