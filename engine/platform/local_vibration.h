#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/vibration_service.h"

namespace engine {

// A vibrator that records what it was asked. It vibrates in unscaled (real) time.
class LocalVibration final : public VibrationService {
public:
    enum class CallKind : int32_t { Vibrate = 0, Pattern = 1, Cancel = 2 };
    struct Call {
        int32_t frame = 0;
        CallKind kind = CallKind::Vibrate;
        int64_t milliseconds = 0;  // Vibrate: the duration; Pattern: the total of one pass
        std::vector<int64_t> pattern;
        int32_t repeat = -1;
    };

    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat = -1) override;
    void Cancel() override;
    bool HasVibrator() const override { return hasVibrator_; }

    // Without a vibrator the calls are still recorded, but nothing vibrates.
    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // A vibration started and not yet run out or cancelled.
    bool IsVibrating() const;
    // Unscaled seconds since start-up when the current vibration ends (infinite for a repeating one).
    double vibratingUntil() const { return until_; }

private:
    void Record(Call call);

    bool hasVibrator_ = true;
    std::vector<Call> calls_;
    double until_ = 0.0;
};

}  // namespace engine
