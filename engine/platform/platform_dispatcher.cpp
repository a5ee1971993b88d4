#include "engine/platform/platform_dispatcher.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {
// Tolerance for times reached by summing frame durations.
constexpr double kTimeTolerance = 1e-6;

const TimeState* Clocks() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->time() : nullptr;
}
}  // namespace

void PlatformDispatcher::Post(std::function<void()> call, int32_t frames) {
    if (!call) return;
    const TimeState* time = Clocks();
    Pending pending;
    pending.call = std::move(call);
    pending.postedFrame = time ? time->frameCount : 0;
    pending.dueFrame = pending.postedFrame + (frames < 1 ? 1 : frames);
    pending.dueTime = 0.0;
    calls_.push_back(std::move(pending));
}

void PlatformDispatcher::PostAfterSeconds(std::function<void()> call, double seconds) {
    if (!call) return;
    const TimeState* time = Clocks();
    Pending pending;
    pending.call = std::move(call);
    pending.postedFrame = time ? time->frameCount : 0;
    pending.dueFrame = pending.postedFrame + 1;
    const double wait = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    pending.dueTime = (time ? time->unscaledTime : 0.0) + wait;
    calls_.push_back(std::move(pending));
}

void PlatformDispatcher::Pump() {
    const TimeState* time = Clocks();
    if (!time || calls_.empty()) return;
    const int64_t frame = time->frameCount;
    const double now = time->unscaledTime;
    // Take the due calls out first: a call may post more, and those belong to a later frame.
    std::vector<std::function<void()>> due;
    size_t kept = 0;
    for (size_t i = 0; i < calls_.size(); ++i) {
        Pending& p = calls_[i];
        if (frame >= p.dueFrame && now + kTimeTolerance >= p.dueTime) {
            due.push_back(std::move(p.call));
        } else {
            if (kept != i) calls_[kept] = std::move(p);
            ++kept;
        }
    }
    calls_.resize(kept);
    for (auto& call : due) call();
}

void PlatformDispatcher::Clear() {
    calls_.clear();
}

}  // namespace engine
