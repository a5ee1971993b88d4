#pragma once

#include "engine/core/behaviour.h"

// The drag threshold of the event system scaled to the screen's density: half a centimetre.
class Threshold_Setting : public engine::Behaviour {
public:
    float inchToCm = 2.54f;
    float dragThresholdCM = 0.5f;

    // Pixels of the threshold at a screen density, truncated.
    static int32_t ThresholdPixels(float dragThresholdCM, float dpi, float inchToCm);

protected:
    void Awake() override;
};
