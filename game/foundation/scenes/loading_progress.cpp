/*
 * Moves the bar's fraction by a growing share of the distance left, and turns a fraction into
 * whole-percent text.
 */
#include "game/foundation/scenes/loading_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void LoadingProgress::Ease(float target, float dt) {
    // A zero, negative or non-finite duration adds nothing, so one bad frame cannot spoil the
    // ramp.
    if (std::isfinite(dt) && dt > 0.0f) time += dt;
    const float share = std::clamp(time, 0.0f, 1.0f);
    // From 0.5 toward 1.0 with a share of 0.5 this gives 0.75; at a share of 1 the target is met
    // in one step.
    calcFloat = calcFloat + (target - calcFloat) * share;
    if (std::fabs(target - calcFloat) <= kSnapTolerance) calcFloat = target;
}

std::string LoadingProgress::PercentText(float fraction) {
    const float percent = fraction * 100.0f;
    const int32_t whole =
        std::isfinite(percent) ? static_cast<int32_t>(std::clamp(percent, 0.0f, 100.0f)) : 0;
    return std::to_string(whole) + "%";
}
