#pragma once

#include <string>

// The eased fraction of the loading bar. Each step moves the fraction toward a target by the share of
// the time spent in the current ramp (clamped to 0..1). Floats rarely land on a target exactly, so a
// fraction within kSnapTolerance of its target is set to the target: a phase that waits for the bar to
// reach its target therefore always ends.
class LoadingProgress {
public:
    static constexpr float kSnapTolerance = 1e-5f;

    float calcFloat = 0.0f;
    float time = 0.0f;

    // One frame of easing toward target; dt is the frame's duration in seconds.
    void Ease(float target, float dt);
    // True when the fraction has reached the target (after snapping).
    bool Reached(float target) const { return calcFloat == target; }

    // The percentage text: the integer part of fraction x 100 followed by "%".
    static std::string PercentText(float fraction);
};
