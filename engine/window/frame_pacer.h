#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Paces a windowed run against the wall clock: each frame is due one frame time after the previous
// one, the pacer sleeps until then, and it reports the wall time that really passed, so the engine's
// fixed steps keep up with real time. A frame later than `maximumSeconds` (a debugger stop, a slow
// load) counts as `maximumSeconds`, and the schedule starts again from there instead of racing to
// catch up.
class FramePacer {
public:
    // Microseconds of a steady clock, and a sleep; both injectable so the pacing can be tested.
    using Now = std::function<int64_t()>;
    using Sleep = std::function<void(int64_t microseconds)>;

    FramePacer(float frameSeconds, float maximumSeconds, Now now = nullptr, Sleep sleep = nullptr);

    // Waits until the next frame is due and returns the seconds since the previous one (the frame time
    // for the first).
    float NextFrame();

private:
    int64_t frameMicros_;
    int64_t maximumMicros_;
    Now now_;
    Sleep sleep_;
    bool started_ = false;
    int64_t last_ = 0;
    int64_t due_ = 0;
};

}  // namespace engine
