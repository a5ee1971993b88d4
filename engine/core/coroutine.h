#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Behaviour;
class Routine;
class CoroutineScheduler;

namespace detail {

enum class WaitKind : uint8_t {
    None,          // runnable (only while a step is executing)
    NextFrame,     // the next frame's sequence phase
    ScaledSeconds, // until scaled time reaches `until`
    RealSeconds,   // until unscaled real time reaches `until`
    FixedStep,     // after the next fixed step
    EndOfFrame,    // the end of the current frame
    Condition,     // until `condition` returns `conditionWanted` (checked once per frame)
    Sequence,      // until another top-level sequence has finished
};

struct CoroutineState;

// What one top-level sequence is doing: its stack of nested frames and what it waits for.
struct CoroutineState {
    std::shared_ptr<LifeBlock> ownerLife;  // the owning behaviour's life block, when it has one
    Behaviour* owner = nullptr;
    std::vector<std::coroutine_handle<>> stack;      // innermost frame last
    std::vector<std::coroutine_handle<>> finished;   // frames that completed during the current step
    WaitKind wait = WaitKind::None;
    int64_t stamp = 0;      // frame number or fixed-step number when the wait began
    double until = 0.0;     // time to reach for timed waits
    double limitUntil = -1.0;  // real time at which a condition wait gives up (negative: none)
    std::function<bool()> condition;
    bool conditionWanted = true;
    bool lastWaitSucceeded = true;
    std::weak_ptr<CoroutineState> awaited;
    int running = 0;
    bool stopRequested = false;
    bool done = false;
    bool destroying = false;

    ~CoroutineState();
    void DestroyFrames();
};

// The state whose step is executing now; waits record themselves in it.
CoroutineState* CurrentState();
void SetWaitNextFrame();
void SetWaitScaledSeconds(float seconds);
void SetWaitRealSeconds(float seconds);
void SetWaitFixedStep();
void SetWaitEndOfFrame();
void SetWaitCondition(std::function<bool()> condition, bool wanted, float limitSeconds);
void SetWaitSequence(const std::weak_ptr<CoroutineState>& target);
bool LastWaitSucceeded();

}  // namespace detail

// A timed sequence: a C++20 coroutine returning Routine. It does nothing until started with
// StartCoroutine or awaited by another sequence (which runs it at once, nested, and resumes when it
// ends).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finishing) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::CoroutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Game code reports failures through results, not exceptions; one escaping a sequence is a bug.
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to a scheduler, which then owns it.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it nested inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{Release()}; }
    NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Refers to a started sequence. True while the sequence is running; awaiting it waits until it ends.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<detail::CoroutineState> state) : state_(std::move(state)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    explicit operator bool() const { return running(); }
    void reset() { state_.reset(); }
    const std::weak_ptr<detail::CoroutineState>& state() const { return state_; }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<>) const { detail::SetWaitSequence(state_); }
    void await_resume() const noexcept {}

private:
    std::weak_ptr<detail::CoroutineState> state_;
};

// Waits, awaited with co_await inside a Routine. Each is a plain value so that the awaited operand
// never holds a temporary with a destructor.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SetWaitScaledSeconds(seconds); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SetWaitRealSeconds(seconds); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's sequence phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SetWaitNextFrame(); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SetWaitFixedStep(); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::SetWaitEndOfFrame(); }
    void await_resume() const noexcept {}
};

// Waits until the condition holds, checked once per frame from the next frame on. With a limit
// (seconds of real time, > 0) it gives up after that long; co_await yields true if the condition
// was met and false if the limit ran out.
template <typename Condition>
struct WaitUntil {
    Condition condition;
    float limitSeconds;
    explicit WaitUntil(Condition c, float limit = 0.0f) : condition(std::move(c)), limitSeconds(limit) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const {
        detail::SetWaitCondition(std::function<bool()>(condition), true, limitSeconds);
    }
    bool await_resume() const noexcept { return detail::LastWaitSucceeded(); }
};

// Waits while the condition holds; otherwise the same as WaitUntil.
template <typename Condition>
struct WaitWhile {
    Condition condition;
    float limitSeconds;
    explicit WaitWhile(Condition c, float limit = 0.0f) : condition(std::move(c)), limitSeconds(limit) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const {
        detail::SetWaitCondition(std::function<bool()>(condition), false, limitSeconds);
    }
    bool await_resume() const noexcept { return detail::LastWaitSucceeded(); }
};

}  // namespace engine
