#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/coroutine.h"

namespace engine {

struct TimeState;

// Runs the engine's sequences: resumes each at the point of the frame its wait names.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const TimeState& time) : time_(time) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Starts a sequence; its first step runs before this returns. `owner` may be null.
    CoroutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(const CoroutineHandle& handle);
    void StopAllOf(const Behaviour* owner);
    void StopAll();

    // The frame phase: next-frame, timed and condition waits.
    void RunFramePhase();
    void RunFixedPhase();
    void RunEndOfFramePhase();

    size_t liveCount() const;
    // The sequences held, running or ended but not yet dropped.
    size_t heldCount() const { return states_.size(); }

private:
    void Resume(const std::shared_ptr<detail::CoroutineState>& state);
    void Finish(const std::shared_ptr<detail::CoroutineState>& state);
    void Kill(const std::shared_ptr<detail::CoroutineState>& state);
    bool Ready(const detail::CoroutineState& state, detail::WaitKind phase) const;
    void RunPhase(detail::WaitKind phase);
    void Compact();

    const TimeState& time_;
    std::vector<std::shared_ptr<detail::CoroutineState>> states_;
    bool needsCompact_ = false;
};

}  // namespace engine
