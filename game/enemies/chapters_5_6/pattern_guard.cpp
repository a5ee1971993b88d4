/*
 * Draws pattern numbers and keeps the record of the last one and its run length, redrawing within
 * a fixed limit.
 */
#include "game/enemies/chapters_5_6/pattern_guard.h"

#include "engine/core/random.h"

namespace chapter5 {

int32_t GuardedPattern(const std::function<int32_t()>& draw, roster::RepeatGuard& guard) {
    int32_t n = draw();
    if (n == guard.previous) {
        ++guard.count;
        // With previous = 1 and count = 2, another 1 makes the count 3 and is redrawn; whatever is
        // then accepted starts a new run of 1.
        if (guard.count <= 2) return n;
        for (int32_t drawn = 1; drawn < kMaxDraws && n == guard.previous; ++drawn) n = draw();
    }
    guard.count = 1;
    guard.previous = n;
    return n;
}

int32_t GuardedPattern(int32_t low, int32_t high, roster::RepeatGuard& guard) {
    return GuardedPattern([low, high] { return engine::Random::Range(low, high + 1); }, guard);
}

int32_t DrawOther(const std::function<int32_t()>& draw, int32_t previous) {
    int32_t n = draw();
    for (int32_t drawn = 1; drawn < kMaxDraws && n == previous; ++drawn) n = draw();
    return n;
}

}  // namespace chapter5
