/*
 * Pins down how DateTime parses, validates, computes, compares and prints calendar times. Most
 * tests walk a table of inputs and expected results, and parsed values go through one helper that
 * checks them field by field, because DateTime equality ignores the kind. Each test builds its own
 * values, so the tests share no state and can run in any order. Three rules recur: bad text gives
 * an empty optional, arithmetic past either end of the range stops at MinValue or MaxValue, and
 * one second is divided into ten million ticks.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

// The fields a parsed value should show. fractionTicks is the part below a whole second, from 0 to
// 9999999, so .123 seconds is written as 1230000.
struct Expected {
    int32_t year, month, day, hour, minute, second;
    int64_t fractionTicks;
    DateTimeKind kind;
};

// Compares each part on its own so that a failure names the wrong field. The EXPECT macros carry
// on after a mismatch, so one run shows every field that differs, and the label tells which table
// row it came from.
void ExpectFields(const DateTime& value, const Expected& e, const std::string& label) {
    EXPECT_EQ(value.Year(), e.year) << label;
    EXPECT_EQ(value.Month(), e.month) << label;
    EXPECT_EQ(value.Day(), e.day) << label;
    EXPECT_EQ(value.Hour(), e.hour) << label;
    EXPECT_EQ(value.Minute(), e.minute) << label;
    EXPECT_EQ(value.Second(), e.second) << label;
    EXPECT_EQ(value.Ticks() % TimeSpan::TicksPerSecond, e.fractionTicks) << label;
    // The kind needs its own check, as two values with equal ticks compare equal whatever their
    // kinds are.
    EXPECT_EQ(value.Kind(), e.kind) << label;
}

constexpr DateTimeKind kNone = DateTimeKind::Unspecified;
constexpr DateTimeKind kUtc = DateTimeKind::Utc;

// Text without a zone stays Unspecified, while Z or an offset gives Utc. An offset is subtracted:
// 03:00 at -0930 becomes 12:30, and 03:00 at +09 becomes 18:00 on the day before. Fraction digits
// after the seventh are cut off and not rounded, so .123456789 gives 1234567 ticks. Slash dates
// that don't start with the year are read month first, and 12 AM is hour 0.
TEST(DateTimeTest, TryParseReadsTheBackendAndInvariantForms) {
    const struct {
        const char* text;
        Expected expected;
    } cases[] = {
        {"2023-06-01 12:00:00", {2023, 6, 1, 12, 0, 0, 0, kNone}},
        {"2023-06-01 12:00:00Z", {2023, 6, 1, 12, 0, 0, 0, kUtc}},
        {"2023-06-01T12:00:00", {2023, 6, 1, 12, 0, 0, 0, kNone}},
        {"2023-06-01T12:00:00.123Z", {2023, 6, 1, 12, 0, 0, 1230000, kUtc}},
        {"2023-06-01T12:00:00.1234567", {2023, 6, 1, 12, 0, 0, 1234567, kNone}},
        {"2023-06-01T12:00:00.123456789", {2023, 6, 1, 12, 0, 0, 1234567, kNone}},
        {"2023-06-01", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"2023-6-1 8:05", {2023, 6, 1, 8, 5, 0, 0, kNone}},
        {"2023/06/01 08:30:15", {2023, 6, 1, 8, 30, 15, 0, kNone}},
        {"2023/06/01", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"6/1/2023 12:00:00 PM", {2023, 6, 1, 12, 0, 0, 0, kNone}},
        {"6/1/2023 12:00:00 AM", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"6/1/2023 1:05:09 pm", {2023, 6, 1, 13, 5, 9, 0, kNone}},
        {"12/31/2023 11:59:59 PM", {2023, 12, 31, 23, 59, 59, 0, kNone}},
        {"06/01/2023 23:59:59", {2023, 6, 1, 23, 59, 59, 0, kNone}},
        {"6/1/2023", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"  2023-06-01 12:00:00 \r\n", {2023, 6, 1, 12, 0, 0, 0, kNone}},
        {"2023-06-01T21:00:00+09:00", {2023, 6, 1, 12, 0, 0, 0, kUtc}},
        {"2023-06-01T03:00:00-0930", {2023, 6, 1, 12, 30, 0, 0, kUtc}},
        {"2023-06-01T03:00:00+09", {2023, 5, 31, 18, 0, 0, 0, kUtc}},
        {"2024-02-29 00:00:00", {2024, 2, 29, 0, 0, 0, 0, kNone}},
        {"9999-12-31 23:59:59.9999999", {9999, 12, 31, 23, 59, 59, 9999999, kNone}},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> parsed = DateTime::TryParse(c.text);
        // The next line dereferences the optional, so an empty one must end the test here; later
        // rows are then not tried.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        ExpectFields(*parsed, c.expected, c.text);
    }
}

// Several rows sit right beside an accepted form. The hour may have one digit but the minute needs
// two, so 8:05 parses and 12:5 does not. An offset or Z has to follow the time directly, without a
// space. The first moment of year 1 at +01:00 is a valid local time, but its UTC value falls an
// hour before the range begins.
TEST(DateTimeTest, TryParseRejectsInvalidDatesAndShapes) {
    const char* texts[] = {"",
                           "   ",
                           "abc",
                           "2023-06",
                           "2023-02-29",
                           "2023-13-01",
                           "2023-00-10",
                           "0000-01-01",
                           "2023-06-01 24:00:00",
                           "2023-06-01 12:60:00",
                           "2023-06-01 12:00:60",
                           "2023-06-01X12:00:00",
                           "2023-06-01 12:00:00 ZZ",
                           "2023-06-01 12:00:00ZZ",
                           "2023-06-01 12:00:00 +09:00",
                           "2023-06-01T12:00:00.",
                           "2023-06-01 12",
                           "2023-06-01 12:5",
                           "13/1/2023 1:00:00 PM",
                           "6/1/2023 13:00:00 PM",
                           "6/1/23",
                           "6/1/2023T12:00:00",
                           "6/1/2023 12:00:00 XM",
                           "2023-06-01T12:00:00+25:00",
                           "0001-01-01T00:00:00+01:00",
                           "23-06-01"};
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << text;
    }
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // Century years are leap years only when 400 divides them, hence 2000 is one while 1900 and
    // 2100 are not.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    // Year 0 would pass the divisibility rule, but it lies outside the supported years 1 to 9999.
    EXPECT_FALSE(DateTime::IsLeapYear(0));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month or year out of range gives a length of 0 instead of an error, so callers can't take
    // the result as a valid day count without checking it.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_EQ(DateTime::DaysInMonth(10000, 1), 0);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // January has 31 days and February 28, so 1 March is day 31 + 28 + 1 = 60, and one more in a
    // leap year.
    EXPECT_EQ(DateTime(2023, 3, 1).DayOfYear(), 60);
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
}

TEST(DateTimeTest, InvalidComponentsGiveNoValue) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2023, 0, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2023, 1, 1, 0, 0, 0, 1000).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2023, 1, 1, -1, 0, 0).has_value());
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999).has_value());
    // Constructors can't report failure as TryCreate does: impossible components fall back to
    // MinValue, yet the requested kind is kept.
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue);
    EXPECT_EQ(DateTime(2023, 2, 29, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

// The month moves first, and the day is then cut to the new month's length instead of spilling
// into the next: 31 January plus one month is 28 February. Minus 25 months from January 2023 is
// two years back to January 2021, then one month more to December 2020. The time of day stays as
// it was.
TEST(DateTimeTest, AddMonthsClampsTheDayToTheMonthLength) {
    const struct {
        DateTime start;
        int32_t months;
        DateTime expected;
    } cases[] = {
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 3, 31), -1, DateTime(2023, 2, 28)},
        {DateTime(2023, 5, 31), 1, DateTime(2023, 6, 30)},
        {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
        {DateTime(2023, 1, 15), -1, DateTime(2022, 12, 15)},
        {DateTime(2023, 1, 15), 13, DateTime(2024, 2, 15)},
        {DateTime(2023, 1, 15), -25, DateTime(2020, 12, 15)},
        {DateTime(2023, 6, 1, 13, 45, 10), 2, DateTime(2023, 8, 1, 13, 45, 10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.start.ToString() << " + " << c.months;
    }
    // A year step clamps like a month step: 29 February survives only when the target year is a
    // leap year too.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime::MaxValue.AddMonths(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddMonths(-1), DateTime::MinValue);
    // The largest int32_t count of years doesn't fit in 32 bits once expressed in months, so the
    // result must stop at the range end instead of wrapping to a wrong date.
    EXPECT_EQ(DateTime(2023, 1, 1).AddYears(std::numeric_limits<int32_t>::max()), DateTime::MaxValue);
    EXPECT_EQ(DateTime(2023, 1, 1).AddMonths(std::numeric_limits<int32_t>::min()), DateTime::MinValue);
}

TEST(DateTimeTest, DayOfWeekFollowsTheCalendar) {
    EXPECT_EQ(DateTime(2023, 6, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
    // The last second of a day still belongs to that day, so the time part must not shift the
    // weekday.
    EXPECT_EQ(DateTime(2023, 6, 4, 23, 59, 59).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfWeek(), DayOfWeek::Friday);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndClampsAtTheEnds) {
    const DateTime start(2023, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime later = start.AddHours(26.5);
    // 26.5 hours is one day, two hours and thirty minutes. The expected value has no kind and
    // still compares equal, so the kind is checked separately.
    EXPECT_EQ(later, DateTime(2023, 6, 2, 14, 30, 0));
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    // Hours is the component left after whole days, 26.5 - 24 cut to 2, while TotalHours is the
    // entire span.
    EXPECT_EQ((later - start).Hours(), 2);
    EXPECT_DOUBLE_EQ((later - start).TotalHours(), 26.5);
    EXPECT_EQ(start.AddDays(-1).Day(), 31);
    EXPECT_EQ(start.AddMinutes(90).Hour(), 13);
    EXPECT_EQ(start.AddSeconds(0.5).Millisecond(), 500);
    // At 10000 ticks per millisecond, 1.5 gives 15000 ticks; the half millisecond must not be
    // rounded away.
    EXPECT_EQ(start.AddMilliseconds(1.5).Ticks() - start.Ticks(), 15000);
    EXPECT_EQ(start + TimeSpan::FromDays(1), DateTime(2023, 6, 2, 12, 0, 0));
    EXPECT_EQ(start - TimeSpan::FromDays(1), DateTime(2023, 5, 31, 12, 0, 0));
    EXPECT_EQ(start.Date(), DateTime(2023, 6, 1));
    EXPECT_EQ(start.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.TimeOfDay(), TimeSpan::FromHours(12));

    EXPECT_EQ(DateTime::MaxValue.AddTicks(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddDays(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue + TimeSpan::MaxValue, DateTime::MaxValue);
    // Taking away the most negative span moves forward in time, so the result stops at the upper
    // end and not the lower.
    EXPECT_EQ(DateTime::MinValue - TimeSpan::MinValue, DateTime::MaxValue);
    // Converting a double this large to a 64-bit integer is undefined in C++, so the limit has to
    // be applied before any such conversion.
    EXPECT_EQ(start.AddDays(1e300), DateTime::MaxValue);
    EXPECT_EQ(start.AddDays(-1e300), DateTime::MinValue);
    EXPECT_EQ(DateTime(-5), DateTime::MinValue);
    // Spells out the upper bound that the checks above compare with: the last tick of year 9999.
    EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
}

// Equality and order use the stored clock reading without converting between zones, so noon Utc
// equals noon Local. One tick is the smallest difference that counts.
TEST(DateTimeTest, ComparisonLooksAtTicksOnly) {
    const DateTime utc(2023, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local(2023, 6, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(utc, DateTime(2023, 6, 1));
}

TEST(DateTimeTest, UnixTimesAreUtcAndRoundDown) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1685620800), DateTime(2023, 6, 1, 12, 0, 0));

    // A microsecond is 10 ticks, so 123456 of them make 1234560. Reading the value back in
    // milliseconds drops the last 456 microseconds.
    const DateTime precise = DateTime::FromUnixMicroseconds(1685620800123456);
    EXPECT_EQ(precise.Kind(), DateTimeKind::Utc);
    ExpectFields(precise, {2023, 6, 1, 12, 0, 0, 1234560, kUtc}, "micro");
    EXPECT_EQ(precise.ToUnixMicroseconds(), 1685620800123456);
    EXPECT_EQ(precise.ToUnixMilliseconds(), 1685620800123);
    EXPECT_EQ(precise.ToUnixSeconds(), 1685620800);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1685620800123).ToUnixMilliseconds(), 1685620800123);

    // One microsecond before the epoch lies in the last second of 1969. Plain integer division
    // would round towards zero and give second 0, so negative values need rounding down to -1.
    const DateTime beforeEpoch = DateTime::FromUnixMicroseconds(-1);
    ExpectFields(beforeEpoch, {1969, 12, 31, 23, 59, 59, 9999990, kUtc}, "before epoch");
    EXPECT_EQ(beforeEpoch.ToUnixSeconds(), -1);
    // This value has no kind set and is still counted as UTC, so the result doesn't depend on the
    // machine's time zone.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);

    // Scaling these extremes to ticks would overflow 64 bits, so out-of-range input has to end at
    // MinValue or MaxValue.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue);
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue);
    EXPECT_EQ(DateTime::FromUnixMicroseconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue);
}

// One letter alone picks a standard form, and a longer format is read as a custom pattern. The
// percent sign makes a single letter custom, so "%d" prints the day 1 where "d" prints the whole
// date. Quotes and a backslash mark literal text. FFF drops trailing zeros: 123 ms less 3 is 120
// and prints as 12, and with no fraction the dot goes as well. "u" appends Z even to an
// Unspecified value, whereas K and "o" write it for Utc.
TEST(DateTimeTest, ToStringWritesDefaultStandardAndCustomForms) {
    const DateTime evening(2023, 6, 1, 21, 5, 3, 123, DateTimeKind::Utc);
    const DateTime morning(2023, 6, 1, 9, 5, 3);
    const struct {
        // Rows may bind to temporaries such as the result of AddMilliseconds, because brace
        // initialization of an aggregate extends their life to that of the table.
        const DateTime& value;
        const char* format;
        const char* expected;
    } cases[] = {
        {morning, "", "06/01/2023 09:05:03"},
        {morning, "u", "2023-06-01 09:05:03Z"},
        {morning, "s", "2023-06-01T09:05:03"},
        {morning, "o", "2023-06-01T09:05:03.0000000"},
        {evening, "o", "2023-06-01T21:05:03.1230000Z"},
        {evening, "d", "06/01/2023"},
        {evening, "t", "21:05"},
        {evening, "T", "21:05:03"},
        {evening, "r", "Thu, 01 Jun 2023 21:05:03 GMT"},
        {evening, "D", "Thursday, 01 June 2023"},
        {evening, "yyyy.MM.dd", "2023.06.01"},
        {evening, "yy M d H h m s", "23 6 1 21 9 5 3"},
        {evening, "hh:mm tt", "09:05 PM"},
        {morning, "h:mm t", "9:05 A"},
        {evening, "dddd, MMMM d", "Thursday, June 1"},
        {evening, "ddd MMM", "Thu Jun"},
        {evening, "HH'h'mm", "21h05"},
        {evening, "HH\"h\"mm", "21h05"},
        {evening, "HH\\hmm", "21h05"},
        {evening, "fff", "123"},
        {evening, "ss.FFF", "03.123"},
        {evening.AddMilliseconds(-3), "ss.FFF", "03.12"},
        {morning, "ss.FFF", "03"},
        {evening, "%d", "1"},
        {evening, "HH:mm K", "21:05 Z"},
        {morning, "HH:mm K", "09:05 "},
        {DateTime(2023, 12, 25, 0, 0, 0), "hh tt", "12 AM"},
        {DateTime(5, 1, 2), "yyyy y", "0005 5"},
        {evening, "x", "06/01/2023 21:05:03"},  // unknown one-letter format: default form
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    }
    EXPECT_EQ(morning.ToString(), "06/01/2023 09:05:03");
}

// The samples hold whole seconds, since the default, "s" and "u" forms print no fraction and a
// finer value would not come back equal.
TEST(DateTimeTest, WrittenFormsReadBack) {
    const DateTime samples[] = {DateTime(2023, 6, 1, 12, 0, 0), DateTime(2024, 2, 29, 23, 59, 59),
                                DateTime(1, 1, 1), DateTime(9999, 12, 31, 0, 0, 1),
                                DateTime(2023, 1, 5, 7, 8, 9)};
    for (const DateTime& sample : samples) {
        // Comparing the optional directly with a DateTime also covers a failed parse, as an empty
        // optional equals no value.
        EXPECT_EQ(DateTime::TryParse(sample.ToString()), sample) << sample.ToString();
        EXPECT_EQ(DateTime::TryParse(sample.ToString("s")), sample) << sample.ToString("s");
        EXPECT_EQ(DateTime::TryParse(sample.ToString("yyyy-MM-dd HH:mm:ss")), sample);
        EXPECT_EQ(DateTime::TryParse(sample.ToString("M/d/yyyy h:mm:ss tt")), sample)
            << sample.ToString("M/d/yyyy h:mm:ss tt");
        // The Z written by "u" turns the Unspecified sample into a Utc value on the way back; the
        // ticks stay the same.
        const std::optional<DateTime> universal = DateTime::TryParse(sample.ToString("u"));
        ASSERT_TRUE(universal.has_value());
        EXPECT_EQ(*universal, sample);
        EXPECT_EQ(universal->Kind(), DateTimeKind::Utc);
        // Without separators the digits can be split only because each field has a fixed,
        // zero-padded width.
        EXPECT_EQ(DateTime::ParseExact(sample.ToString("yyyyMMddHHmmss"), "yyyyMMddHHmmss"), sample);
    }
    // 1234567 ticks fill all seven fraction digits, so any digit lost by "o" or by the parser
    // would show.
    const DateTime fine = DateTime(2023, 6, 1, 12, 0, 0, DateTimeKind::Utc).AddTicks(1234567);
    const std::optional<DateTime> roundTrip = DateTime::TryParse(fine.ToString("o"));
    ASSERT_TRUE(roundTrip.has_value());
    EXPECT_EQ(roundTrip->Ticks(), fine.Ticks());
    EXPECT_EQ(roundTrip->Kind(), DateTimeKind::Utc);
}

// Fields the format leaves out default to 1 January of year 1 at midnight, so "12:00 PM" alone
// gives noon on that day. Two-digit years fall in different centuries: 23 becomes 2023 and 99
// becomes 1999. An offset read by K is converted to UTC, here 21:00 at +09:00 to 12:00.
TEST(DateTimeTest, ParseExactFollowsTheFormatStrictly) {
    const struct {
        const char* text;
        const char* format;
        Expected expected;
    } accepted[] = {
        {"20230601", "yyyyMMdd", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"2023-06-01 12:34:56", "yyyy-MM-dd HH:mm:ss", {2023, 6, 1, 12, 34, 56, 0, kNone}},
        {"01.06.2023", "dd.MM.yyyy", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"2023T12", "yyyy'T'HH", {2023, 1, 1, 12, 0, 0, 0, kNone}},
        {"12:00 PM", "hh:mm tt", {1, 1, 1, 12, 0, 0, 0, kNone}},
        {"12:00 am", "hh:mm tt", {1, 1, 1, 0, 0, 0, 0, kNone}},
        {"6/1/23 7:05", "M/d/yy H:mm", {2023, 6, 1, 7, 5, 0, 0, kNone}},
        {"1/1/99", "M/d/yy", {1999, 1, 1, 0, 0, 0, 0, kNone}},
        {"2023-06-01 12:00:00.250", "yyyy-MM-dd HH:mm:ss.fff", {2023, 6, 1, 12, 0, 0, 2500000, kNone}},
        {"Thu, 01 Jun 2023", "ddd, dd MMM yyyy", {2023, 6, 1, 0, 0, 0, 0, kNone}},
        {"2023-06-01T21:00:00+09:00", "yyyy-MM-ddTHH:mm:ssK", {2023, 6, 1, 12, 0, 0, 0, kUtc}},
    };
    for (const auto& c : accepted) {
        const std::optional<DateTime> parsed = DateTime::ParseExact(c.text, c.format);
        ASSERT_TRUE(parsed.has_value()) << c.text << " as " << c.format;
        ExpectFields(*parsed, c.expected, c.text);
    }
    // The text must match the format from end to end: no leading space, no trailing character, and
    // two digits for MM. A weekday name has to agree with the date, so Fri fails for 1 June 2023,
    // a Thursday. An hour of 13 is refused by hh, and an empty format matches nothing here, unlike
    // in ToString, where it means the default form.
    const struct {
        const char* text;
        const char* format;
    } rejected[] = {
        {"2023-6-01", "yyyy-MM-dd"},
        {"20230601x", "yyyyMMdd"},
        {"20230230", "yyyyMMdd"},
        {"2023-06-01", "yyyy/MM/dd"},
        {" 20230601", "yyyyMMdd"},
        {"13:00 PM", "hh:mm tt"},
        {"Fri, 01 Jun 2023", "ddd, dd MMM yyyy"},
        {"2023", ""},
        {"202306", "yyyyMMdd"},
    };
    for (const auto& c : rejected) {
        EXPECT_FALSE(DateTime::ParseExact(c.text, c.format).has_value()) << c.text << " as " << c.format;
    }
}

}  // namespace
}  // namespace engine
