#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip_info.h"

namespace engine {

// A marker of a cut-scene timeline that calls a named handler when playback passes its time.
struct TimelineSignal {
    double time = 0.0;  // seconds
    // The handler's name and argument, sent like an animation event (AnimationEvents).
    AnimationEvent event;
    // The binding key of the object that receives it (PlayableDirector::SetGenericBinding); empty: the
    // director's own object.
    std::string receiver;
    // Fired when playback starts past its time.
    bool retroactive = false;
    // Fired only on the first pass of a looping timeline.
    bool emitOnce = false;
};

// A cut-scene timeline as content registers it (Resources::Register<TimelineAsset>): its length and
// its signals. The tracks' motion is content the headless engine does not play.
struct TimelineAsset {
    std::string name;
    double duration = 0.0;  // seconds
    std::vector<TimelineSignal> signals;

    TimelineAsset() = default;
    TimelineAsset(std::string name_, double duration_) : name(std::move(name_)), duration(duration_) {}

    // Adds a signal and keeps the list ordered by time.
    TimelineAsset& AddSignal(double time, std::string handlerName, std::string receiver = std::string());
    TimelineAsset& AddSignal(TimelineSignal signal);
};

}  // namespace engine
