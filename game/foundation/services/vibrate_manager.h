#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"

namespace engine {
class VibrationService;
}

// Device vibration for the stage camera's shakes. One per scene; the copy that becomes `instance`
// takes the platform's vibrator. It does not read the player's settings: callers check the vibration
// switch first.
class VibrateManager : public engine::Behaviour {
public:
    static VibrateManager* instance;

    // The default pattern: durations to vibrate and the offsets between them, in milliseconds.
    std::vector<int64_t> _valuePattern{150, 300};
    std::vector<int64_t> _timePattern{200};

    // Cancels any running vibration, then vibrates for the given duration.
    void Vibrate(int64_t milliseconds);
    // A critical hit, an enemy attack or a jump attack: 15 ms.
    void cri_viv();
    // A head shot: 25 ms.
    void head_shot_viv();
    // Cancels any running vibration and vibrates for valuePattern[0] at once, then valuePattern[i + 1]
    // after the running sum of timePattern[0..i] milliseconds (without cancelling).
    void Vibrate(const std::vector<int64_t>& valuePattern, const std::vector<int64_t>& timePattern);
    // The default pattern.
    void VibratePattern();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedVibrate(int64_t delayMilliseconds, int64_t milliseconds);
    engine::VibrationService* vibrator_ = nullptr;
};
