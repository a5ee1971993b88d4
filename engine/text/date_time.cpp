/*
 * Converts between a tick count starting at 0001-01-01 and calendar fields, Unix times and text.
 * PartsOf splits ticks into a date and TicksOf builds them back while checking ranges;
 * constructors, accessors, month arithmetic and both parsers go through this pair. The parsers
 * move a Reader cursor over the text, collect raw fields, let TicksOf reject impossible values,
 * and subtract a zone offset last. Formatting walks a pattern letter by letter, and ParseExact
 * reads the same pattern language. Bad input gives an empty optional or a value clamped to the
 * supported range, not an exception.
 */
#include "engine/text/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/text/string_util.h"

namespace engine {

namespace {

// These build on each other by the Gregorian leap rules: 4 years hold 1461 days, 100 years lose
// one leap day and hold 36524, and 400 years regain one and hold 146097.
constexpr int32_t kDaysPerYear = 365;
constexpr int32_t kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int32_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int32_t kDaysPer400Years = kDaysPer100Years * 4 + 1;

// Entry m - 1 holds the days before month m, and entry m the days up to its end. The thirteenth
// entry lets December be measured like the other months and stops the month search in PartsOf.
constexpr std::array<int32_t, 13> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                     212, 243, 273, 304, 334, 365};
constexpr std::array<int32_t, 13> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                     213, 244, 274, 305, 335, 366};

// Indexed by month - 1. ParseExact turns the matching index back into a month number, so the order
// matters for reading as well as writing.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because the numeric value of DayOfWeek() is used directly as the index, here
// and in the abbreviations.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};

const std::array<int32_t, 13>& DaysToMonth(int32_t year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

struct DateParts {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t dayOfYear = 1;
};

// Expects ticks that are not negative. It peels off whole 400, 100, 4 and 1 year blocks from the
// day number, leaving in n the zero-based day within the year.
DateParts PartsOf(int64_t ticks) {
    int32_t n = static_cast<int32_t>(ticks / TimeSpan::TicksPerDay);
    const int32_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int32_t y100 = n / kDaysPer100Years;
    // Day 146096 divides by 36524 to give 4, but it still belongs to the fourth century of the
    // cycle. With 3 the remaining steps arrive at year 400, day 366; with 4 the date would slip
    // into year 401.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int32_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int32_t y1 = n / kDaysPerYear;
    // The same correction for 4-year blocks: day 1460 divides by 365 to give 4, and with 3 it
    // becomes n = 365, which is December 31 of year 4.
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    DateParts parts;
    parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    parts.dayOfYear = n + 1;
    const auto& days = DaysToMonth(parts.year);
    // Finds the first month whose end lies beyond n. In a common year n = 59 passes 31 and 59 and
    // stops at 90, so the month is 3 and the day is 59 - 59 + 1 = 1, March 1.
    int32_t month = 1;
    while (n >= days[static_cast<size_t>(month)]) ++month;
    parts.month = month;
    parts.day = n - days[static_cast<size_t>(month - 1)] + 1;
    return parts;
}

std::optional<int64_t> TicksOf(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                               int32_t second, int64_t fractionTicks) {
    // This is the range check the constructors and parsers rely on; they hand over raw numbers.
    // Seconds stop at 59, so a leap second is refused, and so is 24:00.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
    // Counts the complete years before this one, adding a day for each leap year among them. For
    // 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162 days.
    const int64_t y = year - 1;
    const int64_t days =
        y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[static_cast<size_t>(month - 1)] + day - 1;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + fractionTicks;
}

DateTime AddUnits(const DateTime& value, double amount, int64_t ticksPerUnit) {
    // NaN would pass both range comparisons below, and converting it to an integer is undefined,
    // so it leaves the value unchanged.
    if (std::isnan(amount)) return value;
    const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
    // The limits are compared as doubles before the cast, because casting a double outside the
    // int64 range is undefined. Infinities end here too. Amounts that pass may still leave the
    // range, which AddTicks clamps.
    if (ticks > static_cast<double>(DateTime::MaxTicks)) return DateTime(DateTime::MaxTicks, value.Kind());
    if (ticks < -static_cast<double>(DateTime::MaxTicks)) return DateTime(0, value.Kind());
    return value.AddTicks(static_cast<int64_t>(ticks));
}

// ---- Text reading ----

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cursor over the text being read.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    size_t Position() const { return pos_; }

    bool Take(char c) {
        // Peek returns a null character at the end as well as for a real one in the text, so AtEnd
        // is needed to tell them apart.
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }

    bool TakeIgnoringCase(std::string_view word) {
        // The cursor never passes the end, so this subtraction cannot wrap. The cursor moves only
        // after the whole word has matched, which lets callers try one name after another from the
        // same place.
        if (text_.size() - pos_ < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (LowerAscii(text_[pos_ + i]) != LowerAscii(word[i])) return false;
        }
        pos_ += word.size();
        return true;
    }

    // Between minDigits and maxDigits decimal digits.
    std::optional<int32_t> Number(size_t minDigits, size_t maxDigits) {
        // Stops at maxDigits even when more digits follow, leaving them for the next read. When
        // there are too few digits, those already read stay consumed; callers give up on the whole
        // text in that case.
        size_t count = 0;
        int32_t value = 0;
        while (count < maxDigits && !AtEnd() && IsDigit(Peek())) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        if (count < minDigits) return std::nullopt;
        return value;
    }

    // Fraction digits as ticks; digits past the seventh are read and dropped.
    std::optional<int64_t> Fraction(size_t minDigits, size_t maxDigits) {
        size_t count = 0;
        int64_t ticks = 0;
        // The first digit is worth a tenth of a second and each later one ten times less, so "25"
        // gives 2 * 1000000 + 5 * 100000 = 2500000 ticks. After the seventh digit the unit is 0,
        // so more digits add nothing.
        int64_t unit = TimeSpan::TicksPerSecond / 10;
        while (count < maxDigits && !AtEnd() && IsDigit(Peek())) {
            ticks += (text_[pos_] - '0') * unit;
            unit /= 10;
            ++pos_;
            ++count;
        }
        if (count < minDigits) return std::nullopt;
        return ticks;
    }

    // Tells whether at least one space was passed, which TryParse uses to demand a gap between
    // date and time. Tabs are not skipped.
    bool SkipSpaces() {
        const size_t start = pos_;
        while (!AtEnd() && Peek() == ' ') ++pos_;
        return pos_ > start;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// "Z" (offset 0) or "+hh:mm", "+hhmm", "+hh"; the offset in ticks to subtract to reach UTC.
std::optional<int64_t> ReadZone(Reader& reader) {
    if (reader.Take('Z') || reader.Take('z')) return 0;
    int64_t sign = 0;
    if (reader.Take('+')) {
        sign = 1;
    } else if (reader.Take('-')) {
        sign = -1;
    } else {
        return std::nullopt;
    }
    const std::optional<int32_t> hours = reader.Number(2, 2);
    if (!hours || *hours > 14) return std::nullopt;
    int32_t minutes = 0;
    // Hours alone are accepted only at the end of the text; anything after them must be minutes,
    // with or without the colon.
    if (!reader.AtEnd()) {
        reader.Take(':');
        const std::optional<int32_t> m = reader.Number(2, 2);
        if (!m || *m > 59) return std::nullopt;
        minutes = *m;
    }
    // The sign covers hours and minutes together, so "-03:30" is minus three and a half hours, not
    // minus three plus thirty minutes.
    return sign * (*hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
}

struct TimeFields {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int64_t fraction = 0;
};

// "H:mm[:ss][.f...]".
std::optional<TimeFields> ReadTime(Reader& reader) {
    // Checks only the shape of the text. A time such as "25:70" is read without complaint here and
    // refused later by TicksOf.
    TimeFields time;
    const std::optional<int32_t> hour = reader.Number(1, 2);
    if (!hour || !reader.Take(':')) return std::nullopt;
    const std::optional<int32_t> minute = reader.Number(2, 2);
    if (!minute) return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    if (reader.Take(':')) {
        const std::optional<int32_t> second = reader.Number(2, 2);
        if (!second) return std::nullopt;
        time.second = *second;
        // A fraction can only follow seconds, and a dot needs at least one digit after it. There
        // is no upper limit on the digits, since the ones past tick precision are dropped.
        if (reader.Take('.')) {
            const std::optional<int64_t> fraction = reader.Fraction(1, SIZE_MAX);
            if (!fraction) return std::nullopt;
            time.fraction = *fraction;
        }
    }
    return time;
}

// ---- Text writing ----

void AppendPadded(std::string& out, int64_t value, int32_t width) {
    // Pads but never cuts: 7 with width 3 becomes "007", while 2024 with width 3 stays "2024". The
    // zeros would land before a minus sign, so it is meant for values that are not negative.
    std::string digits = std::to_string(value);
    if (static_cast<int32_t>(digits.size()) < width)
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    out.append(digits);
}

std::string_view StandardPattern(char letter) {
    // An empty result means the letter names no standard pattern, and callers test for that. GMT
    // has to be quoted because its M would otherwise be read as a month. The quoted GMT and Z are
    // plain text: they are written for any kind, and reading them sets no zone.
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// The same pattern as the letter G. It also serves a single-letter format that StandardPattern
// does not know.
constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

size_t RunLength(std::string_view format, size_t i) {
    // Requires i to be inside the format. The length of a run selects the form of a field, as in
    // "MM" against "MMMM".
    size_t count = 1;
    while (i + count < format.size() && format[i + count] == format[i]) ++count;
    return count;
}

// Copies a quoted literal starting at the quote format[i]; returns the index of the closing quote.
size_t QuotedLiteral(std::string_view format, size_t i, std::string* out) {
    const char quote = format[i];
    size_t j = i + 1;
    // A backslash takes the next character literally, so a quote can appear inside the literal.
    // Without a closing quote the rest of the format is the literal and the returned index is the
    // format's size, which ends the caller's loop.
    for (; j < format.size() && format[j] != quote; ++j) {
        if (format[j] == '\\' && j + 1 < format.size()) ++j;
        if (out) out->push_back(format[j]);
    }
    return j;
}

std::string FormatCustom(const DateTime& value, std::string_view format) {
    std::string out;
    const int32_t year = value.Year();
    const int32_t month = value.Month();
    const int32_t day = value.Day();
    const int32_t hour = value.Hour();
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Letter cases advance i by count - 1 and the loop adds the last step, so a run is handled
        // once. Leaving out that advance would write the field again for each repeated letter.
        const size_t count = RunLength(format, i);
        const int32_t width = static_cast<int32_t>(count);
        switch (c) {
            case 'y':
                if (count <= 2) {
                    // For the year 2005 "yy" gives "05" and "y" gives "5"; longer runs write the
                    // full year, so year 33 under "yyyy" is "0033".
                    AppendPadded(out, year % 100, width);
                } else {
                    AppendPadded(out, year, width);
                }
                i += count - 1;
                break;
            case 'M':
                if (count <= 2) {
                    AppendPadded(out, month, width);
                } else {
                    out.append(count == 3 ? kMonthAbbreviations[static_cast<size_t>(month - 1)]
                                          : kMonthNames[static_cast<size_t>(month - 1)]);
                }
                i += count - 1;
                break;
            case 'd':
                if (count <= 2) {
                    AppendPadded(out, day, width);
                } else {
                    const auto weekday = static_cast<size_t>(value.DayOfWeek());
                    out.append(count == 3 ? kDayAbbreviations[weekday] : kDayNames[weekday]);
                }
                i += count - 1;
                break;
            case 'H':
                AppendPadded(out, hour, count >= 2 ? 2 : 1);
                i += count - 1;
                break;
            case 'h':
                // Midnight and noon both show as 12, and 13 shows as 1.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, count >= 2 ? 2 : 1);
                i += count - 1;
                break;
            case 'm':
                AppendPadded(out, value.Minute(), count >= 2 ? 2 : 1);
                i += count - 1;
                break;
            case 's':
                AppendPadded(out, value.Second(), count >= 2 ? 2 : 1);
                i += count - 1;
                break;
            case 'f':
            case 'F': {
                // Ticks hold seven decimal digits, so longer runs are treated as seven. The
                // division cuts and does not round: a fraction of 1234567 under "fff" is divided
                // by 10000 and gives "123".
                const int32_t digits = width > 7 ? 7 : width;
                int64_t divisor = 1;
                for (int32_t k = digits; k < 7; ++k) divisor *= 10;
                std::string text;
                AppendPadded(text, fraction / divisor, digits);
                // F drops trailing zeros, so half a second under "FFF" is "5". When nothing
                // remains, a dot just written is removed too, so "ss.FFF" on a whole second does
                // not end in a dot.
                if (c == 'F') {
                    while (!text.empty() && text.back() == '0') text.pop_back();
                    if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out.append(text);
                i += count - 1;
                break;
            }
            case 't':
                out.append(count == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM"));
                i += count - 1;
                break;
            case 'K':
                // Other kinds write nothing, which ParseExact accepts in turn by letting K match
                // no text.
                if (value.Kind() == DateTimeKind::Utc) out.push_back('Z');
                break;
            case '\'':
            case '"':
                i = QuotedLiteral(format, i, &out);
                break;
            case '\\':
                // Steps onto the escaped character so the loop does not read it as a pattern
                // letter. A backslash at the very end writes nothing.
                if (i + 1 < format.size()) out.push_back(format[++i]);
                break;
            case '%':
                break;  // "%d" is the custom letter d on its own
            default:
                // Writes one character without skipping its run, so repeated punctuation comes
                // through in full.
                out.push_back(c);
                break;
        }
    }
    return out;
}

// Fields gathered while reading a custom format.
struct ParsedFields {
    // A field the format does not mention keeps its default, so reading "08:30" with "HH:mm" gives
    // 08:30 on 0001-01-01.
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int64_t fraction = 0;
    std::optional<bool> afternoon;  // set by tt
    // Set by h and cleared by H. It limits the hour to 12 even when the text carries no AM or PM
    // mark.
    bool twelveHour = false;
    // Being present, even with the value 0, is what makes the result UTC.
    std::optional<int64_t> zoneOffset;
    std::optional<int32_t> dayOfWeek;  // from a day name, checked against the date
};

}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : kind_(kind) {
    const std::optional<DateTime> created =
        TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    // Invalid parts give 0001-01-01 00:00:00 with the requested kind. Callers who must notice bad
    // input should use TryCreate.
    ticks_ = created ? created->ticks_ : 0;
}

std::optional<DateTime> DateTime::TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour,
                                            int32_t minute, int32_t second, int32_t millisecond,
                                            DateTimeKind kind) {
    // Milliseconds are checked here because TicksOf sees them only as part of a fraction of a
    // second, where 1000 or more would be refused but the unit is already lost.
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const std::optional<int64_t> ticks =
        TicksOf(year, month, day, hour, minute, second, int64_t{millisecond} * TimeSpan::TicksPerMillisecond);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks, kind);
}

bool DateTime::IsLeapYear(int32_t year) {
    // Years outside 1 to 9999 count as common years. Inside the range 1900 is not a leap year and
    // 2000 is.
    if (year < 1 || year > 9999) return false;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    // An impossible month has 0 days, which also keeps the table lookups below within bounds. For
    // February 2024 the result is 60 - 31 = 29.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& days = DaysToMonth(year);
    return days[static_cast<size_t>(month)] - days[static_cast<size_t>(month - 1)];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Seconds beyond this bound leave the range whatever the epoch adds, so they are clamped
    // before the multiplication, which could otherwise overflow. The millisecond and microsecond
    // versions work the same way with their own units.
    constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerSecond + 1;
    if (seconds > limit) return DateTime(MaxTicks, DateTimeKind::Utc);
    if (seconds < -limit) return DateTime(0, DateTimeKind::Utc);
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond + 1;
    if (milliseconds > limit) return DateTime(MaxTicks, DateTimeKind::Utc);
    if (milliseconds < -limit) return DateTime(0, DateTimeKind::Utc);
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMicroseconds(int64_t microseconds) {
    constexpr int64_t ticksPerMicrosecond = 10;
    constexpr int64_t limit = MaxTicks / ticksPerMicrosecond + 1;
    if (microseconds > limit) return DateTime(MaxTicks, DateTimeKind::Utc);
    if (microseconds < -limit) return DateTime(0, DateTimeKind::Utc);
    return DateTime(UnixEpochTicks + microseconds * ticksPerMicrosecond, DateTimeKind::Utc);
}

// The ticks are never negative, so plain division rounds down; the epoch is a whole number of seconds.
int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting keeps times before 1970 rounding down: half a second before the
    // epoch gives -1, while subtracting first would cut -0.5 to 0.
    return ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int64_t DateTime::ToUnixMicroseconds() const {
    return ticks_ / 10 - UnixEpochTicks / 10;
}

int32_t DateTime::Year() const {
    // Each date accessor splits the ticks anew. Code that needs several fields can call PartsOf
    // once, as AddMonths does.
    return PartsOf(ticks_).year;
}
int32_t DateTime::Month() const {
    return PartsOf(ticks_).month;
}
int32_t DateTime::Day() const {
    return PartsOf(ticks_).day;
}
int32_t DateTime::DayOfYear() const {
    return PartsOf(ticks_).dayOfYear;
}

// The return type is qualified because inside the class the plain name means this method. Adding 1
// makes day 0 a Monday with Sunday as 0; for 1970-01-01, 719163 % 7 is 4, a Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on each side before adding, so the sum cannot overflow even for
    // extreme arguments. Results outside the range stop at its ends.
    if (ticks > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
    if (ticks < -ticks_) return DateTime(0, kind_);
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // The lowest int64 has no positive counterpart, so negating it would overflow. Subtracting so
    // large a negative span means moving far forward, hence the maximum.
    if (span.Ticks() == INT64_MIN) return DateTime(MaxTicks, kind_);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int32_t months) const {
    const DateParts parts = PartsOf(ticks_);
    // Counts months from year 0, so 12 is January of year 1 and 120000 would be January of year
    // 10000. The 64-bit sum cannot overflow for any int32 argument.
    const int64_t index = int64_t{parts.year} * 12 + (parts.month - 1) + months;
    if (index < 12) return DateTime(0, kind_);
    if (index >= int64_t{10000} * 12) return DateTime(MaxTicks, kind_);
    const auto year = static_cast<int32_t>(index / 12);
    const auto month = static_cast<int32_t>(index % 12) + 1;
    // A day the target month lacks becomes its last day: January 31, 2024 plus one month has index
    // 24289, which is February 2024, and the day becomes 29.
    const int32_t day = std::min(parts.day, DaysInMonth(year, month));
    const std::optional<int64_t> date = TicksOf(year, month, day, 0, 0, 0, 0);
    // The optional holds a value here, since the year and month were bounded above and the day was
    // clipped. The time of day is carried over unchanged.
    return DateTime(*date + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
    // Shifts this large leave the range from any starting year, and stopping them here keeps years
    // * 12 within int32. February 29 moved to a common year becomes February 28 through AddMonths.
    if (years > 10000) return DateTime(MaxTicks, kind_);
    if (years < -10000) return DateTime(0, kind_);
    return AddMonths(years * 12);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Reader reader(TrimView(text));
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    bool monthFirst = false;
    const std::optional<int32_t> first = reader.Number(1, 4);
    if (!first) return std::nullopt;
    // Reading began at position 0, so the position equals the number of digits read. Exactly four
    // digits mean the year comes first; one or two followed by a slash mean the month does.
    if (reader.Position() == 4 && (reader.Peek() == '-' || reader.Peek() == '/')) {
        // yyyy-MM-dd or yyyy/MM/dd
        const char separator = reader.Peek();
        reader.Take(separator);
        const std::optional<int32_t> m = reader.Number(1, 2);
        // The same separator is required both times, so "2024-05/06" is refused.
        if (!m || !reader.Take(separator)) return std::nullopt;
        const std::optional<int32_t> d = reader.Number(1, 2);
        if (!d) return std::nullopt;
        year = *first;
        month = *m;
        day = *d;
    } else if (reader.Position() <= 2 && reader.Take('/')) {
        // M/d/yyyy
        const std::optional<int32_t> d = reader.Number(1, 2);
        if (!d || !reader.Take('/')) return std::nullopt;
        const size_t yearStart = reader.Position();
        const std::optional<int32_t> y = reader.Number(4, 4);
        if (!y || reader.Position() - yearStart != 4) return std::nullopt;
        month = *first;
        day = *d;
        year = *y;
        monthFirst = true;
    } else {
        return std::nullopt;
    }

    TimeFields time;
    int64_t zoneOffset = 0;
    bool utc = false;
    if (!reader.AtEnd()) {
        // The letter T is accepted only after a year-first date; otherwise at least one space must
        // separate date and time. A zone directly after the date is refused, because a time must
        // come first.
        const bool isoSeparator = !monthFirst && reader.Take('T');
        if (!isoSeparator && !reader.SkipSpaces()) return std::nullopt;
        const std::optional<TimeFields> read = ReadTime(reader);
        if (!read) return std::nullopt;
        time = *read;
        if (monthFirst) {
            const size_t beforeSpaces = reader.Position();
            reader.SkipSpaces();
            std::optional<bool> afternoon;
            if (reader.TakeIgnoringCase("AM")) {
                afternoon = false;
            } else if (reader.TakeIgnoringCase("PM")) {
                afternoon = true;
            } else if (reader.Position() != beforeSpaces) {
                return std::nullopt;  // trailing spaces were trimmed, so something else follows
            }
            if (afternoon) {
                if (time.hour > 12) return std::nullopt;
                // Taking the hour modulo 12 first makes 12 AM become 0 and 12 PM become 12, while
                // 1 PM becomes 13.
                time.hour = time.hour % 12 + (*afternoon ? 12 : 0);
            }
        }
        if (!reader.AtEnd()) {
            const std::optional<int64_t> zone = ReadZone(reader);
            // Whatever follows the time must be a complete zone. Text without one keeps the kind
            // Unspecified, since nothing tells which clock it refers to.
            if (!zone || !reader.AtEnd()) return std::nullopt;
            zoneOffset = *zone;
            utc = true;
        }
    }
    const std::optional<int64_t> ticks =
        TicksOf(year, month, day, time.hour, time.minute, time.second, time.fraction);
    if (!ticks) return std::nullopt;
    // The written time is local to its zone, so the offset is subtracted: 2024-05-06T01:00+02:00
    // becomes 2024-05-05 23:00 UTC. This can cross either end of the range, hence the second
    // check.
    const int64_t utcTicks = *ticks - zoneOffset;
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    return DateTime(utcTicks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (format.empty()) return std::nullopt;
    // A single letter is expanded when it names a standard pattern and is otherwise read as a
    // custom format. The text is not trimmed, unlike in TryParse.
    if (format.size() == 1 && !StandardPattern(format[0]).empty()) format = StandardPattern(format[0]);
    Reader reader(text);
    ParsedFields fields;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const size_t count = RunLength(format, i);
        std::optional<int32_t> number;
        switch (c) {
            case 'y':
                if (count <= 2) {
                    // The run length is the least number of digits: "y" accepts one or two, "yy"
                    // needs two. The month and day cases follow the same rule.
                    number = reader.Number(count, 2);
                    // Two-digit years fall between 1950 and 2049: 49 becomes 2049 and 50 becomes
                    // 1950.
                    if (number) number = *number + (*number < 50 ? 2000 : 1900);
                } else {
                    number = reader.Number(count, count);
                }
                if (!number) return std::nullopt;
                fields.year = *number;
                break;
            case 'M':
                if (count <= 2) {
                    number = reader.Number(count, 2);
                } else {
                    const auto& names = count == 3 ? kMonthAbbreviations : kMonthNames;
                    for (size_t k = 0; k < names.size() && !number; ++k) {
                        if (reader.TakeIgnoringCase(names[k])) number = static_cast<int32_t>(k) + 1;
                    }
                }
                if (!number) return std::nullopt;
                fields.month = *number;
                break;
            case 'd':
                if (count <= 2) {
                    number = reader.Number(count, 2);
                    if (!number) return std::nullopt;
                    fields.day = *number;
                } else {
                    // A day name is read and checked against the date at the end.
                    const auto& names = count == 3 ? kDayAbbreviations : kDayNames;
                    for (size_t k = 0; k < names.size() && !fields.dayOfWeek; ++k) {
                        if (reader.TakeIgnoringCase(names[k])) fields.dayOfWeek = static_cast<int32_t>(k);
                    }
                    if (!fields.dayOfWeek) return std::nullopt;
                }
                break;
            case 'H':
            case 'h':
            case 'm':
            case 's':
                number = reader.Number(count >= 2 ? 2 : 1, 2);
                if (!number) return std::nullopt;
                if (c == 'H' || c == 'h') {
                    fields.hour = *number;
                    fields.twelveHour = c == 'h';
                } else if (c == 'm') {
                    fields.minute = *number;
                } else {
                    fields.second = *number;
                }
                break;
            case 'f':
            case 'F': {
                const size_t digits = count > 7 ? 7 : count;
                // f needs exactly as many digits as its run, up to seven, while F also accepts
                // fewer or none.
                const std::optional<int64_t> fraction = reader.Fraction(c == 'f' ? digits : 0, digits);
                if (!fraction) return std::nullopt;
                fields.fraction = *fraction;
                break;
            }
            case 't':
                if (count == 1) {
                    if (reader.TakeIgnoringCase("A")) {
                        fields.afternoon = false;
                    } else if (reader.TakeIgnoringCase("P")) {
                        fields.afternoon = true;
                    } else {
                        return std::nullopt;
                    }
                } else if (reader.TakeIgnoringCase("AM")) {
                    fields.afternoon = false;
                } else if (reader.TakeIgnoringCase("PM")) {
                    fields.afternoon = true;
                } else {
                    return std::nullopt;
                }
                break;
            case 'K':
                if (reader.Peek() == 'Z' || reader.Peek() == 'z' || reader.Peek() == '+' ||
                    reader.Peek() == '-') {
                    const std::optional<int64_t> zone = ReadZone(reader);
                    if (!zone) return std::nullopt;
                    fields.zoneOffset = zone;
                }
                break;
            case '\'':
            case '"': {
                std::string literal;
                const size_t close = QuotedLiteral(format, i, &literal);
                for (const char l : literal) {
                    if (!reader.Take(l)) return std::nullopt;
                }
                i = close;
                // i already stands on the closing quote. Leaving through continue avoids the run
                // advance below, which applies to field letters only; the escape, percent and
                // plain character cases do the same.
                continue;
            }
            case '\\':
                if (i + 1 < format.size() && !reader.Take(format[++i])) return std::nullopt;
                continue;
            case '%':
                continue;
            default:
                if (!reader.Take(c)) return std::nullopt;
                continue;
        }
        i += count - 1;
    }
    // The format must account for the entire text; trailing characters, even spaces, make the
    // parse fail.
    if (!reader.AtEnd()) return std::nullopt;
    // The halves of the day are applied only after the loop, because the AM or PM mark may stand
    // before or after the hour in the format.
    if (fields.afternoon) {
        if (fields.hour > 12) return std::nullopt;
        fields.hour = fields.hour % 12 + (*fields.afternoon ? 12 : 0);
    } else if (fields.twelveHour && fields.hour > 12) {
        return std::nullopt;
    }
    const std::optional<int64_t> ticks = TicksOf(fields.year, fields.month, fields.day, fields.hour,
                                                 fields.minute, fields.second, fields.fraction);
    if (!ticks) return std::nullopt;
    int64_t result = *ticks;
    // The day name belongs to the date as written, so it is compared before the zone offset is
    // applied. Monday 2024-05-06 01:00 at +02:00 is already Sunday in UTC and would fail if
    // checked afterwards.
    if (fields.dayOfWeek && static_cast<int32_t>(DateTime(result).DayOfWeek()) != *fields.dayOfWeek)
        return std::nullopt;
    if (fields.zoneOffset) {
        result -= *fields.zoneOffset;
        if (result < 0 || result > MaxTicks) return std::nullopt;
    }
    return DateTime(result, fields.zoneOffset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToString() const {
    return FormatCustom(*this, kDefaultPattern);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // A lone letter is looked up as a standard pattern, so a single custom letter needs a percent
    // sign: "d" writes the whole date and "%d" only the day.
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        return FormatCustom(*this, pattern.empty() ? kDefaultPattern : pattern);
    }
    return FormatCustom(*this, format);
}

}  // namespace engine
