/*
 * Sets the current event system's drag threshold once, at creation, from a length in centimetres.
 */
#include "game/lobby/widgets/threshold_setting.h"

#include "engine/input/screen.h"
#include "engine/ui/event_system.h"

// At 300 dpi, 0.5 cm is 0.5 * 300 / 2.54 = 59.06, cut to 59 pixels; a divisor of zero or less
// gives 0.
int32_t Threshold_Setting::ThresholdPixels(float dragThresholdCM, float dpi, float inchToCm) {
    return inchToCm > 0.0f ? static_cast<int32_t>(dragThresholdCM * dpi / inchToCm) : 0;
}

void Threshold_Setting::Awake() {
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->pixelDragThreshold = ThresholdPixels(dragThresholdCM, engine::Screen::dpi(), inchToCm);
    }
}
