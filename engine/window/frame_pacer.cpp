/*
 * Keeps a schedule of due times in whole microseconds: the first call starts it and returns
 * without sleeping, and later calls sleep until due_, measure from last_ and move due_ on.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

FramePacer::FramePacer(float frameSeconds, float maximumSeconds, Now now, Sleep sleep)
    : frameMicros_(std::max<int64_t>(1, static_cast<int64_t>(frameSeconds * 1e6f))),
      maximumMicros_(std::max<int64_t>(1, static_cast<int64_t>(maximumSeconds * 1e6f))),
      now_(std::move(now)),
      sleep_(std::move(sleep)) {
    if (!now_) {
        now_ = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
    if (!sleep_) {
        sleep_ = [](int64_t micros) { std::this_thread::sleep_for(std::chrono::microseconds(micros)); };
    }
}

float FramePacer::NextFrame() {
    if (!started_) {
        started_ = true;
        last_ = now_();
        due_ = last_ + frameMicros_;
        return static_cast<float>(frameMicros_) / 1e6f;
    }
    int64_t now = now_();
    if (now < due_) {
        sleep_(due_ - now);
        // The clock is read again because a sleep can overrun; the max covers one that returns
        // early.
        now = std::max(now_(), due_);
    }
    int64_t elapsed = now - last_;
    last_ = now;
    // With 10000 per frame and due_ at 10000, waking at 13000 puts the next frame at 20000, so its
    // wait is shorter; waking at 25000 makes it due at once.
    if (elapsed > maximumMicros_) {
        elapsed = maximumMicros_;
        due_ = now + frameMicros_;
    } else {
        // Keep the schedule, but never more than a frame behind it.
        due_ = std::max(due_ + frameMicros_, now);
    }
    return static_cast<float>(elapsed) / 1e6f;
}

}  // namespace engine
