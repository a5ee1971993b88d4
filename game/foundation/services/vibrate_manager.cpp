/*
 * Plays single pulses and timed patterns on the platform's vibrator. Awake fetches the vibrator
 * only for the copy that wins the instance claim, and OnDestroy drops it, so the public calls do
 * nothing on any other copy. A pattern plays its first pulse directly and starts one coroutine for
 * each later pulse.
 */
#include "game/foundation/services/vibrate_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/platform/platform.h"
#include "engine/platform/vibration_service.h"
#include "game/foundation/services/yield_instruction_cache.h"

VibrateManager* VibrateManager::instance = nullptr;

void VibrateManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    vibrator_ = &engine::Platform::Vibration();
}

void VibrateManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    vibrator_ = nullptr;
}

void VibrateManager::Vibrate(int64_t milliseconds) {
    if (!vibrator_) return;
    vibrator_->Cancel();
    vibrator_->Vibrate(milliseconds);
}

void VibrateManager::cri_viv() {
    Vibrate(15);
}

void VibrateManager::head_shot_viv() {
    Vibrate(25);
}

void VibrateManager::Vibrate(const std::vector<int64_t>& valuePattern,
                             const std::vector<int64_t>& timePattern) {
    if (!vibrator_ || valuePattern.empty()) return;
    vibrator_->Cancel();
    vibrator_->Vibrate(valuePattern[0]);
    int64_t t = 0;
    for (size_t i = 0; i < timePattern.size(); ++i) {
        // Delays add up from the start of the pattern, not from the end of the previous pulse. The
        // default pattern vibrates 150 ms at once and 300 ms at the 200 ms mark, leaving a 50 ms
        // pause.
        t += timePattern[i];
        // A pattern with fewer durations than offsets plays the durations it has.
        if (i + 1 >= valuePattern.size()) break;
        StartCoroutine(DelayedVibrate(t, valuePattern[i + 1]));
    }
}

void VibrateManager::VibratePattern() {
    Vibrate(_valuePattern, _timePattern);
}

engine::Routine VibrateManager::DelayedVibrate(int64_t delayMilliseconds, int64_t milliseconds) {
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(delayMilliseconds) * 0.001f);
    // Checked again because OnDestroy may have cleared the vibrator during the wait.
    if (vibrator_) vibrator_->Vibrate(milliseconds);
}
