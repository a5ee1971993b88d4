/*
 * Turns text into integers and floating point values with std::from_chars, and into booleans by
 * comparing words. The Try functions for numbers forward to one template for integers and one for
 * reals; both trim, take off the sign and check the shape of the text before they convert. The Or
 * functions call the Try functions and choose between value and fallback by the returned flag.
 * Nothing is kept between calls, so the functions depend only on their arguments.
 */
#include "engine/text/parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

namespace {

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only narrows the view, so the result still points into the caller's characters. A blank text
// ends up empty, which the later checks reject.
std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The size check comes first because the loop indexes b by the length of a. Only A to Z are
// folded; other bytes must match exactly.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Splits off an optional sign. Returns false when nothing follows it.
bool TakeSign(std::string_view& text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return !text.empty();
}

// Clearing value first means each early return leaves 0 behind. TakeSign removes one sign only, so
// "+-5" leaves "-5" and the digit check turns it down.
template <typename Int>
bool ParseInteger(std::string_view text, Int& value) {
    value = 0;
    text = TrimAscii(text);
    bool negative = false;
    if (!TakeSign(text, negative)) return false;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
    }
    // Parse the digits with the sign in front so that the most negative value is in range.
    std::string digits;
    digits.reserve(text.size() + 1);
    if (negative) digits.push_back('-');
    digits.append(text);
    Int parsed = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // from_chars reports a number outside Int through ec and leaves parsed alone, so value is
    // assigned only after this test.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

// Checks the shape of an unsigned decimal number and tells whether its magnitude is at least 1
// (used to tell overflow from underflow when the value does not fit the type).
bool IsDecimalNumber(std::string_view text, bool& magnitudeAboveOne) {
    // Marks a mantissa without a non-zero digit. Zero cannot serve as the mark, since it is the
    // real power of a units digit.
    constexpr int64_t kNoDigit = std::numeric_limits<int64_t>::min();
    size_t i = 0;
    size_t mantissaDigits = 0;
    int64_t significantIntegerDigits = 0;  // integer digits after the leading zeros
    while (i < text.size() && IsDigit(text[i])) {
        // Leading zeros are skipped but later ones count: "007" gives 1 and "100" gives 3.
        if (text[i] != '0' || significantIntegerDigits > 0) ++significantIntegerDigits;
        ++mantissaDigits;
        ++i;
    }
    // Power of ten of the first non-zero digit.
    int64_t leadingPower = significantIntegerDigits > 0 ? significantIntegerDigits - 1 : kNoDigit;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int64_t position = 0;
        while (i < text.size() && IsDigit(text[i])) {
            --position;
            // Only the first non-zero decimal sets the power, and only if the integer part had
            // none: "0.05" gives -2.
            if (text[i] != '0' && leadingPower == kNoDigit) leadingPower = position;
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0) return false;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // Digits past this bound are read but not added, so the exponent stays at or below
            // 9999999 and cannot overflow however long the text is.
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0) return false;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return false;
    // For "0.05e3" the sum is -2 + 3 = 1, so the magnitude (50) is at least 1. A zero mantissa
    // reports false whatever its exponent.
    magnitudeAboveOne = leadingPower != kNoDigit && leadingPower + exponent >= 0;
    return true;
}

// "NaN" is compared before the sign is taken, so "-NaN" fails. The IsDecimalNumber check also
// keeps out spellings that from_chars would accept by itself, such as "inf".
template <typename Real>
bool ParseReal(std::string_view text, Real& value) {
    value = 0;
    text = TrimAscii(text);
    if (EqualsIgnoreAsciiCase(text, "NaN")) {
        value = std::numeric_limits<Real>::quiet_NaN();
        return true;
    }
    bool negative = false;
    if (!TakeSign(text, negative)) return false;
    if (EqualsIgnoreAsciiCase(text, "Infinity")) {
        value = negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
        return true;
    }
    bool magnitudeAboveOne = false;
    if (!IsDecimalNumber(text, magnitudeAboveOne)) return false;
    Real parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars gives the same error for both directions, so the flag decides: for a double
    // "1e400" fails, while "1e-400" becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitudeAboveOne) return false;  // too large for the type
        parsed = 0;                           // too small: reads as zero
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return false;
    }
    // The sign is applied last because from_chars was given the unsigned text; "-0" therefore
    // yields negative zero.
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& value) {
    return ParseInteger(text, value);
}
bool TryParseInt64(std::string_view text, int64_t& value) {
    return ParseInteger(text, value);
}
bool TryParseFloat(std::string_view text, float& value) {
    return ParseReal(text, value);
}
bool TryParseDouble(std::string_view text, double& value) {
    return ParseReal(text, value);
}

// The output is false both for the word "false" and for a rejected text, so only the return value
// tells them apart.
bool TryParseBool(std::string_view text, bool& value) {
    value = false;
    text = TrimAscii(text);
    if (EqualsIgnoreAsciiCase(text, "true")) {
        value = true;
        return true;
    }
    return EqualsIgnoreAsciiCase(text, "false");
}

// The flag decides, not the number: "0" returns 0 even when the fallback is something else.
int32_t ParseIntOr(std::string_view text, int32_t fallback) {
    int32_t value = 0;
    return TryParseInt(text, value) ? value : fallback;
}

int64_t ParseInt64Or(std::string_view text, int64_t fallback) {
    int64_t value = 0;
    return TryParseInt64(text, value) ? value : fallback;
}

float ParseFloatOr(std::string_view text, float fallback) {
    float value = 0;
    return TryParseFloat(text, value) ? value : fallback;
}

double ParseDoubleOr(std::string_view text, double fallback) {
    double value = 0;
    return TryParseDouble(text, value) ? value : fallback;
}

bool ParseBoolOr(std::string_view text, bool fallback) {
    bool value = false;
    return TryParseBool(text, value) ? value : fallback;
}

}  // namespace engine
