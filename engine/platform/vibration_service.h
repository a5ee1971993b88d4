#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The device's vibrator.
class VibrationService {
public:
    virtual ~VibrationService() = default;
    // Vibrates for a duration, replacing any vibration under way.
    virtual void Vibrate(int64_t milliseconds) = 0;
    // Alternating off and on durations in milliseconds, starting with a wait; `repeat` is the index
    // to loop back to, -1 to play the pattern once.
    virtual void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat = -1) = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

}  // namespace engine
