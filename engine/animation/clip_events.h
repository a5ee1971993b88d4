#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"

namespace engine::animation_detail {

// Events of `clip`, played looping or not, that playback passes when its time moves from `from` to `to`, both
// in clip lengths counted over every pass (1.25 is a quarter into the second pass), in the order they are
// met. Each entry is (position, event index). A looping clip meets its events once in every pass, events at
// 0 and at the clip's end included; a clip that does not loop meets them in its first pass only.
// includeStart takes in an event exactly at `from` (the first advance of a state);
// excludeNextPassStart leaves out the events at 0 of a pass that starts exactly at `to` (playback is
// cut there by a transition). At most maxPasses passes are taken (the last ones); `skipped` tells when
// earlier ones were left out.
std::vector<std::pair<double, size_t>> DueEvents(const AnimationClipInfo& clip, bool loop, double from,
                                                 double to, bool includeStart, bool excludeNextPassStart,
                                                 int64_t maxPasses, bool* skipped);

}  // namespace engine::animation_detail
