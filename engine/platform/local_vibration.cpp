#include "engine/platform/local_vibration.h"

#include <limits>
#include <numeric>

#include "engine/core/engine.h"

namespace engine {

namespace {
double Now() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->time().unscaledTime : 0.0;
}
int32_t Frame() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? static_cast<int32_t>(engine->time().frameCount) : 0;
}
}  // namespace

void LocalVibration::Record(Call call) {
    call.frame = Frame();
    calls_.push_back(std::move(call));
}

void LocalVibration::Vibrate(int64_t milliseconds) {
    const int64_t duration = milliseconds > 0 ? milliseconds : 0;
    Record(Call{0, CallKind::Vibrate, duration, {}, -1});
    if (hasVibrator_) until_ = Now() + static_cast<double>(duration) / 1000.0;
}

void LocalVibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
    int64_t total = 0;
    for (int64_t part : pattern) total += part > 0 ? part : 0;
    const bool repeats = repeat >= 0 && repeat < static_cast<int32_t>(pattern.size());
    Record(Call{0, CallKind::Pattern, total, pattern, repeats ? repeat : -1});
    if (!hasVibrator_) return;
    until_ = repeats ? std::numeric_limits<double>::infinity() : Now() + static_cast<double>(total) / 1000.0;
}

void LocalVibration::Cancel() {
    Record(Call{0, CallKind::Cancel, 0, {}, -1});
    until_ = 0.0;
}

bool LocalVibration::IsVibrating() const {
    return until_ > Now();
}

}  // namespace engine
