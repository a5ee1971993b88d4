/*
 * Builds, combines and prints durations held as a signed 64-bit count of ticks. The constructors
 * and the From functions turn units into ticks, and results that do not fit are held at a limit
 * instead of wrapping. ToString goes the other way and divides the count back into days, hours,
 * minutes, seconds and a fraction.
 */
#include "engine/text/time_span.h"

#include <cmath>

namespace engine {

namespace {

// A sum overflows only when both operands have the same sign, so the sign of b gives the
// direction.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// A zero operand cannot overflow, so here differing signs mean the true product is negative.
int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return ((a < 0) != (b < 0)) ? INT64_MIN : INT64_MAX;
    return product;
}

// NaN is handled first because it fails both range tests. Those tests must precede the cast, as
// converting a double outside the int64_t range is undefined. The lower test is strict because
// -2^63 itself fits.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) return TimeSpan::Zero;
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (ticks >= 9223372036854775808.0) return TimeSpan::MaxValue;
    if (ticks < -9223372036854775808.0) return TimeSpan::MinValue;
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Needs a value from 0 to 99; a larger one would give a first character that is not a digit.
void AppendTwoDigits(std::string& out, int64_t value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

// Fields are not limited to their usual range: 25 hours make one day and one hour.
TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // The day and hour terms of 32-bit inputs can pass 64 bits; the smaller units cannot.
    int64_t ticks = SaturatingMultiply(days, TicksPerDay);
    // Fields may differ in sign, so 1 hour and -30 minutes give 30 minutes. Each step clamps
    // separately, so a later negative term still lowers a sum already held at the maximum.
    ticks = SaturatingAdd(ticks, SaturatingMultiply(hours, TicksPerHour));
    ticks = SaturatingAdd(ticks, int64_t{minutes} * TicksPerMinute);
    ticks = SaturatingAdd(ticks, int64_t{seconds} * TicksPerSecond);
    ticks = SaturatingAdd(ticks, int64_t{milliseconds} * TicksPerMillisecond);
    ticks_ = ticks;
}

TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits, so it maps to INT64_MAX; Duration relies
    // on this too.
    return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}

// Adding Negate() would be one tick off for INT64_MIN: -1 minus INT64_MIN is exactly INT64_MAX,
// but the clamped negation would give INT64_MAX - 1.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        return other.ticks_ < 0 ? MaxValue : MinValue;
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude as unsigned so that MinValue has one too.
    const uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) out.push_back('-');
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t timeOfDay = magnitude % TicksPerDay;
    if (days > 0) {
        out.append(std::to_string(days));
        out.push_back('.');
    }
    AppendTwoDigits(out, static_cast<int64_t>(timeOfDay / TicksPerHour));
    out.push_back(':');
    // The remainder drops whole hours: 90 minutes print as "01:30:00".
    AppendTwoDigits(out, static_cast<int64_t>(timeOfDay / TicksPerMinute % 60));
    out.push_back(':');
    AppendTwoDigits(out, static_cast<int64_t>(timeOfDay / TicksPerSecond % 60));
    const uint64_t fraction = timeOfDay % TicksPerSecond;
    if (fraction > 0) {
        std::string digits = std::to_string(fraction);
        out.push_back('.');
        // Pads on the left to seven places, so 5000 ticks print as ".0005000". This needs
        // TicksPerSecond to be at most 10,000,000, or the subtraction could wrap.
        out.append(7 - digits.size(), '0');
        out.append(digits);
    }
    return out;
}

}  // namespace engine
