/*
 * Lists the clip events between two playback positions by placing each event at its pass number
 * plus its fraction of the clip length and testing that position against the range. A non-looping
 * clip has the single pass 0. Positions are gathered in rising pass order and reversed for
 * backward playback.
 */
#include "engine/animation/clip_events.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::animation_detail {

std::vector<std::pair<double, size_t>> DueEvents(const AnimationClipInfo& clip, bool loop, double from,
                                                 double to, bool includeStart, bool excludeNextPassStart,
                                                 int64_t maxPasses, bool* skipped) {
    std::vector<std::pair<double, size_t>> due;
    if (skipped) *skipped = false;
    if (clip.events.empty() || !std::isfinite(from) || !std::isfinite(to)) return due;
    const double length = clip.safeLength();
    const bool forward = to >= from;
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    auto inRange = [&](double p) {
        if (forward) return (includeStart ? p >= from : p > from) && p <= to;
        return (includeStart ? p <= from : p < from) && p >= to;
    };
    const std::vector<AnimationEvent>& events = clip.events;
    if (!loop) {
        for (size_t j = 0; j < events.size(); ++j) {
            const double u = std::clamp(static_cast<double>(events[j].time) / length, 0.0, 1.0);
            if (inRange(u)) due.emplace_back(u, j);
        }
    } else {
        // An event at the clip's end in pass k sits at k + 1, so the pass before floor(lo) is
        // scanned too: with from at 2.0 and includeStart, pass 1 supplies its end event at 2.0.
        int64_t first = static_cast<int64_t>(std::floor(lo)) - 1;
        const int64_t last = static_cast<int64_t>(std::floor(hi));
        if (last - first > maxPasses) {
            first = last - maxPasses;
            if (skipped) *skipped = true;
        }
        for (int64_t k = first; k <= last; ++k) {
            for (size_t j = 0; j < events.size(); ++j) {
                const double u = std::clamp(static_cast<double>(events[j].time) / length, 0.0, 1.0);
                const double p = static_cast<double>(k) + u;
                if (!inRange(p)) continue;
                // With to at 2.0 this drops pass 2's event at 0 but keeps pass 1's end event,
                // whose u is 1.
                if (excludeNextPassStart && u == 0.0 && p == to && p != from) continue;
                due.emplace_back(p, j);
            }
        }
    }
    if (!forward) std::reverse(due.begin(), due.end());
    return due;
}

}  // namespace engine::animation_detail
