/*
 * Runs timed sequences as stacks of coroutine frames, with the innermost frame at the back. Start
 * wraps a routine in a shared state and runs its first step at once. During a step the SetWait
 * functions note in the current state what it waits for, and RunPhase later tests that wait and
 * resumes the innermost frame. Frames that end are set aside until the step returns, and ended
 * sequences stay listed, marked done, until they are compacted.
 */
#include "engine/core/coroutine.h"

#include <algorithm>
#include <iterator>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// The sequence whose step is executing, and the clocks of its scheduler. Sequences run on the main
// thread only; a start from inside a step saves and restores these.
detail::CoroutineState* g_current = nullptr;
const TimeState* g_time = nullptr;
}  // namespace

namespace detail {

CoroutineState::~CoroutineState() { DestroyFrames(); }

void CoroutineState::DestroyFrames() {
    // Destroying a frame runs the destructors of its locals, which may lead back here; the outer
    // call then finishes the work alone.
    if (destroying) return;
    destroying = true;
    // Innermost first, so that a frame's locals go before those of the frame that awaited it.
    while (!stack.empty()) {
        auto frame = stack.back();
        // Popped before it is destroyed, so the stack never names a dead frame.
        stack.pop_back();
        frame.destroy();
    }
    for (auto frame : finished) frame.destroy();
    finished.clear();
    condition = nullptr;
    destroying = false;
}

CoroutineState* CurrentState() { return g_current; }

namespace {
// Notes the wait on the running sequence and returns it. Outside a step it returns null, and the
// SetWait functions then do nothing.
CoroutineState* Waiting(WaitKind kind) {
    CoroutineState* s = g_current;
    if (!s) return nullptr;
    s->wait = kind;
    // A wait set in frame 10 is stamped 10, and the tests for a later frame need a count above
    // that, so it ends in frame 11 at the earliest, even for 0 seconds.
    s->stamp = g_time ? g_time->frameCount : 0;
    return s;
}
}  // namespace

void SetWaitNextFrame() { Waiting(WaitKind::NextFrame); }

void SetWaitScaledSeconds(float seconds) {
    if (CoroutineState* s = Waiting(WaitKind::ScaledSeconds)) {
        // At time 2.0 a wait of 0.5 gives 2.5; the first frame phase at or after that resumes the
        // sequence.
        s->until = (g_time ? g_time->time : 0.0) + static_cast<double>(seconds);
    }
}

void SetWaitRealSeconds(float seconds) {
    if (CoroutineState* s = Waiting(WaitKind::RealSeconds)) {
        s->until = (g_time ? g_time->realtimeSinceStartup : 0.0) + static_cast<double>(seconds);
    }
}

void SetWaitFixedStep() {
    // Replaces the frame stamp, because Ready compares this wait with the count of fixed steps.
    if (CoroutineState* s = Waiting(WaitKind::FixedStep)) s->stamp = g_time ? g_time->fixedStepCount : 0;
}

void SetWaitEndOfFrame() { Waiting(WaitKind::EndOfFrame); }

void SetWaitCondition(std::function<bool()> condition, bool wanted, float limitSeconds) {
    if (CoroutineState* s = Waiting(WaitKind::Condition)) {
        s->condition = std::move(condition);
        s->conditionWanted = wanted;
        // A limit of 0 or less is stored as -1, which RunPhase reads as no limit. Otherwise it
        // counts real time: 5 seconds set at 10 ends at 15.
        s->limitUntil = limitSeconds > 0.0f
                            ? (g_time ? g_time->realtimeSinceStartup : 0.0) + static_cast<double>(limitSeconds)
                            : -1.0;
    }
}

void SetWaitSequence(const std::weak_ptr<CoroutineState>& target) {
    // Held weakly, so waiting does not keep the target alive; Ready takes an expired target as
    // ended.
    if (CoroutineState* s = Waiting(WaitKind::Sequence)) s->awaited = target;
}

bool LastWaitSucceeded() { return g_current ? g_current->lastWaitSucceeded : true; }

}  // namespace detail

// Moves the ended frame from the stack to the finished list, for Resume to destroy once control
// has left it. Control passes straight to the awaiting parent or, for the outermost frame, back to
// Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finishing) noexcept {
    promise_type& promise = finishing.promise();
    std::coroutine_handle<> parent = promise.parent;
    if (detail::CoroutineState* state = promise.state) {
        if (!state->stack.empty() && state->stack.back() == finishing) state->stack.pop_back();
        state->finished.push_back(finishing);
    }
    if (parent) return parent;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    detail::CoroutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().parent = parent;
    // With the child on top, later resumes continue it and not the parent, which goes on only when
    // the child ends. Returning the child starts it within the same step.
    if (state) state->stack.push_back(child);
    return child;
}

// ---- scheduler ----

CoroutineScheduler::~CoroutineScheduler() { StopAll(); }

CoroutineHandle CoroutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle frame = routine.Release();
    if (!frame) return CoroutineHandle();
    auto state = std::make_shared<detail::CoroutineState>();
    state->owner = owner;
    // Lets Resume and RunPhase notice a dead owner without touching the raw pointer, which is only
    // compared here.
    if (owner) state->ownerLife = owner->lifeBlock();
    frame.promise().state = state.get();
    state->stack.push_back(frame);
    // Listed before the first step, so that a StopAllOf made inside that step finds it.
    states_.push_back(state);
    Resume(state);
    // A sequence that ended in its first step (a push of no distance, a refused start) is dropped at once
    // rather than at the next frame's compaction: code that starts one per call between frames (many hits
    // in one frame) would otherwise pile them up. Sequences started inside it stand after it.
    if (state->done && state->running == 0) {
        const auto it = std::find(states_.rbegin(), states_.rend(), state);
        // A reverse iterator's base is one element further on, hence the next: with A, B, C and B
        // found, this erases B.
        if (it != states_.rend()) states_.erase(std::next(it).base());
    }
    return CoroutineHandle(state);
}

void CoroutineScheduler::Stop(const CoroutineHandle& handle) {
    auto state = handle.state().lock();
    if (!state || state->done) return;
    if (state->running > 0) {
        // A frame cannot be destroyed while it executes, so Resume carries out the stop when the
        // step returns.
        state->stopRequested = true;
    } else {
        Kill(state);
    }
}

void CoroutineScheduler::StopAllOf(const Behaviour* owner) {
    // Copy the owner's sequences only: killing frames runs destructors that may start or stop other
    // sequences, and copying the whole list for every destroyed object made teardown quadratic.
    std::vector<std::shared_ptr<detail::CoroutineState>> snapshot;
    for (const auto& state : states_) {
        if (!state->done && state->owner == owner) snapshot.push_back(state);
    }
    for (const auto& state : snapshot) {
        // Checked again, because an earlier kill in this loop may have ended this one.
        if (state->done || state->owner != owner) continue;
        if (state->running > 0) {
            state->stopRequested = true;
        } else {
            Kill(state);
        }
    }
}

void CoroutineScheduler::StopAll() {
    // The list is taken out first, so destructors that start sequences cannot disturb the loop.
    auto snapshot = std::move(states_);
    states_.clear();
    for (const auto& state : snapshot) {
        if (!state->done) Kill(state);
    }
}

size_t CoroutineScheduler::liveCount() const {
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done; }));
}

void CoroutineScheduler::Resume(const std::shared_ptr<detail::CoroutineState>& state) {
    if (state->done || state->stack.empty()) return;
    if (state->ownerLife && !state->ownerLife->alive) {
        Kill(state);
        return;
    }
    detail::CoroutineState* previous = g_current;
    const TimeState* previousTime = g_time;
    g_current = state.get();
    g_time = &time_;
    // A step that suspends without setting a wait keeps None, which no phase resumes.
    state->wait = detail::WaitKind::None;
    // While this is above 0, Stop only leaves a request and RunPhase passes the sequence over.
    ++state->running;
    state->stack.back().resume();
    --state->running;
    g_current = previous;
    g_time = previousTime;

    for (auto frame : state->finished) frame.destroy();
    state->finished.clear();
    // An empty stack means the outermost frame has ended, so a pending stop request has nothing
    // left to kill.
    if (state->stack.empty()) {
        Finish(state);
    } else if (state->stopRequested && state->running == 0) {
        Kill(state);
    }
}

void CoroutineScheduler::Finish(const std::shared_ptr<detail::CoroutineState>& state) {
    state->done = true;
    state->condition = nullptr;
    needsCompact_ = true;
}

void CoroutineScheduler::Kill(const std::shared_ptr<detail::CoroutineState>& state) {
    if (state->done && state->stack.empty()) return;
    // Marked done before the frames go, so a destructor that stops this same sequence returns
    // early.
    state->done = true;
    state->DestroyFrames();
    needsCompact_ = true;
}

bool CoroutineScheduler::Ready(const detail::CoroutineState& s, detail::WaitKind phase) const {
    using detail::WaitKind;
    switch (s.wait) {
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && time_.frameCount > s.stamp;
        case WaitKind::ScaledSeconds:
            return phase == WaitKind::NextFrame && time_.frameCount > s.stamp && time_.time >= s.until;
        case WaitKind::RealSeconds:
            return phase == WaitKind::NextFrame && time_.frameCount > s.stamp &&
                   time_.realtimeSinceStartup >= s.until;
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep && time_.fixedStepCount > s.stamp;
        case WaitKind::EndOfFrame:
            // Has no stamp test, so a wait set earlier in a frame can end at the close of that
            // same frame.
            return phase == WaitKind::EndOfFrame;
        case WaitKind::Sequence: {
            if (phase != WaitKind::NextFrame) return false;
            auto target = s.awaited.lock();
            return !target || target->done;
        }
        case WaitKind::Condition:
        case WaitKind::None:
            return false;
    }
    return false;
}

void CoroutineScheduler::RunPhase(detail::WaitKind phase) {
    // Sequences started during the pass are added behind this count and wait for a later pass. The
    // second bound covers a list that shrinks, as when a step calls StopAll.
    const size_t count = states_.size();
    for (size_t i = 0; i < count && i < states_.size(); ++i) {
        // A copy, because a step that starts a sequence may reallocate the list.
        std::shared_ptr<detail::CoroutineState> state = states_[i];
        if (state->done || state->running > 0) continue;
        if (state->ownerLife && !state->ownerLife->alive) {
            Kill(state);
            continue;
        }
        if (state->wait == detail::WaitKind::Condition) {
            if (phase != detail::WaitKind::NextFrame || time_.frameCount <= state->stamp) continue;
            // An empty condition is never met, so only a time limit ends that wait.
            const bool met = state->condition && state->condition() == state->conditionWanted;
            const bool timedOut =
                !met && state->limitUntil >= 0.0 && time_.realtimeSinceStartup >= state->limitUntil;
            if (!met && !timedOut) continue;
            if (state->done) continue;  // the condition itself stopped this sequence
            // False only after a timeout; a condition met on the last allowed frame still counts
            // as success.
            state->lastWaitSucceeded = met;
            state->condition = nullptr;
            Resume(state);
            continue;
        }
        if (Ready(*state, phase)) {
            state->lastWaitSucceeded = true;
            Resume(state);
        }
    }
    // Done after the loop, since erasing inside it would shift the indices.
    Compact();
}

void CoroutineScheduler::RunFramePhase() { RunPhase(detail::WaitKind::NextFrame); }
void CoroutineScheduler::RunFixedPhase() { RunPhase(detail::WaitKind::FixedStep); }
void CoroutineScheduler::RunEndOfFramePhase() { RunPhase(detail::WaitKind::EndOfFrame); }

void CoroutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(states_, [](const auto& s) { return s->done && s->running == 0; });
}

}  // namespace engine
