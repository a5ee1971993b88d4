#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Delivers the answers of platform services on the main thread, during a later frame's PreUpdate,
// never inside the call that asked. A call is due after a number of frames or once some unscaled
// (real) seconds have passed; due calls run in the order they were posted.
class PlatformDispatcher {
public:
    // Runs `call` `frames` frames after the current one (at least one).
    void Post(std::function<void()> call, int32_t frames = 1);
    // Runs `call` in the first later frame by which `seconds` of unscaled time have passed.
    void PostAfterSeconds(std::function<void()> call, double seconds);
    // Runs the due calls. Calls posted while it runs wait for a later frame.
    void Pump();
    // Drops every pending call without running it.
    void Clear();
    size_t pending() const { return calls_.size(); }

private:
    struct Pending {
        std::function<void()> call;
        int64_t postedFrame = 0;
        int64_t dueFrame = 0;
        double dueTime = 0.0;
    };
    std::vector<Pending> calls_;
};

}  // namespace engine
