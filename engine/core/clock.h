#pragma once

#include <cstdint>

namespace engine {

// The wall clock: microseconds since the Unix epoch, UTC. Injected so that date rules can be tested.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowUnixMicroseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    int64_t NowUnixMicroseconds() const override;
};

// A clock that stands still until told to move.
class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t unixMicroseconds = 0) : now_(unixMicroseconds) {}
    int64_t NowUnixMicroseconds() const override { return now_; }
    void Set(int64_t unixMicroseconds) { now_ = unixMicroseconds; }
    void AdvanceMicroseconds(int64_t micros) { now_ += micros; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1e6); }

private:
    int64_t now_;
};

}  // namespace engine
