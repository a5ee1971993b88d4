/*
 * Adds signals to a cut-scene timeline in time order; the overload taking separate values only
 * fills in a TimelineSignal and hands it to the other.
 */
#include "engine/animation/timeline_asset.h"

#include <algorithm>
#include <utility>

namespace engine {

TimelineAsset& TimelineAsset::AddSignal(double time, std::string handlerName, std::string receiver) {
    TimelineSignal signal;
    signal.time = time;
    signal.event.time = static_cast<float>(time);
    signal.event.functionName = std::move(handlerName);
    signal.receiver = std::move(receiver);
    return AddSignal(std::move(signal));
}

TimelineAsset& TimelineAsset::AddSignal(TimelineSignal signal) {
    // upper_bound lands after equal times, so ties keep insertion order: 1.0 added to {1.0, 2.0}
    // goes second.
    const auto at = std::upper_bound(signals.begin(), signals.end(), signal.time,
                                     [](double t, const TimelineSignal& s) { return t < s.time; });
    signals.insert(at, std::move(signal));
    return *this;
}

}  // namespace engine
