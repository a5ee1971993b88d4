/*
 * Reads the system's wall clock, cut to whole microseconds.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {

int64_t SystemClock::NowUnixMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
