/*
 * Creates each shared wait object on first use and hands out references to it, held in
 * function-local statics.
 */
#include "game/foundation/services/yield_instruction_cache.h"

#include <cmath>

const engine::WaitForEndOfFrame& YieldInstructionCache::WaitForEndOfFrame() {
    static const engine::WaitForEndOfFrame wait{};
    return wait;
}

const engine::WaitForFixedUpdate& YieldInstructionCache::WaitForFixedUpdate() {
    static const engine::WaitForFixedUpdate wait{};
    return wait;
}

YieldInstructionCache::TimeIntervalMap& YieldInstructionCache::_timeInterval() {
    static TimeIntervalMap map;
    return map;
}

const engine::WaitForSeconds& YieldInstructionCache::WaitForSeconds(float seconds) {
    // NaN never equals itself, so as a key it would miss on every lookup.
    if (std::isnan(seconds)) seconds = 0.0f;
    TimeIntervalMap& map = _timeInterval();
    auto it = map.find(seconds);
    if (it == map.end()) it = map.emplace(seconds, engine::WaitForSeconds(seconds)).first;
    // The reference stays valid as the map grows, because rehashing an unordered_map does not move
    // its elements.
    return it->second;
}

size_t YieldInstructionCache::TimedWaitCount() {
    return _timeInterval().size();
}
