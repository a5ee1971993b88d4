#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/time_span.h"

namespace engine {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

// A calendar date and time of day (proleptic Gregorian calendar, years 1 to 9999) in ticks of 100 ns
// since 0001-01-01 00:00:00, with a kind telling whether it is UTC, local or unspecified.
//
// There is no clock here: the current time comes from the engine's injected clock. The kind is carried
// along but never converted (there is no time zone database); comparisons and differences look at the
// ticks only, whatever the kinds. Arithmetic that would leave the range stops at MinValue or MaxValue.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999;       // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;  // 1970-01-01 00:00:00

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // kind Utc

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are clamped into it.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    // Invalid components (month 13, February 30, hour 24, ...) give MinValue with the given kind; use
    // TryCreate to find out.
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                             int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int32_t year);                     // false outside 1 to 9999
    static int32_t DaysInMonth(int32_t year, int32_t month);  // 0 for an invalid year or month

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // Unix times (since 1970-01-01 UTC) give kind Utc; values beyond the range are clamped.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixMicroseconds(int64_t microseconds);
    // The ticks read as UTC, rounded down to the unit.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    int64_t ToUnixMicroseconds() const;

    // Reads, with surrounding white space allowed:
    //   "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy/MM/dd", "yyyy/MM/dd HH:mm:ss",
    //   "M/d/yyyy", "M/d/yyyy H:mm:ss" and "M/d/yyyy h:mm:ss tt" (AM or PM, any letter case);
    // month, day and hour take one or two digits, minutes and seconds two; the seconds may be left out.
    // The time may carry a fraction ".f" (digits past the seventh are dropped) and then "Z" (kind Utc) or
    // an offset "+hh:mm", "+hhmm" or "+hh" (converted to UTC, kind Utc). Anything else gives nullopt.
    static std::optional<DateTime> TryParse(std::string_view text);

    // Reads text that follows a custom format exactly (see ToString for the letters; "MM", "dd", "HH",
    // "mm", "ss" need two digits, "M", "d", "H", "h", "m", "s" one or two, "yyyy" four, "yy" two meaning
    // 1950 to 2049, "f..." as many digits as letters, "tt" AM or PM, "K" "Z" or an offset or nothing).
    // Components the format leaves out are taken from 0001-01-01 00:00:00. nullopt when the text does
    // not match or the date is invalid.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const {
        return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;  // 1 to 366
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    // Rounded to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the resulting month: January 31 plus one month is February 28
    // (29 in a leap year). The time of day is kept.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    // Custom letters: yyyy yy y (year), MMMM MMM MM M (month name, abbreviation, number), dddd ddd dd d
    // (day name, abbreviation, day), HH H hh h (24 and 12-hour), mm m, ss s, f to fffffff (fraction),
    // F to FFFFFFF (fraction without trailing zeros, and without the point before it when zero), tt t
    // (AM/PM, A/P), K ("Z" for Utc, otherwise nothing), ':' '/' (separators), 'quoted' and "quoted"
    // literals, backslash escapes, "%x" for a single letter. Other characters are copied.
    // Standard one-letter forms: "u" (yyyy-MM-dd HH:mm:ssZ), "s" (yyyy-MM-ddTHH:mm:ss), "o" and "O"
    // (yyyy-MM-ddTHH:mm:ss.fffffffK), "d", "D", "f", "F", "g", "G", "t", "T", "M", "Y", "r" and "R", with
    // the invariant culture's English names. No conversion between kinds is done. An empty or unknown
    // one-letter format gives the default form.
    std::string ToString(std::string_view format) const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

}  // namespace engine
