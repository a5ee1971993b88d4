#include "engine/text/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr int32_t kMaxPrecision = 100;
constexpr int32_t kFloatGeneralDigits = 7;
constexpr int32_t kDoubleGeneralDigits = 15;

// A decimal number: value = 0.d1 d2 d3 ... x 10^scale. `digits` has no leading or trailing zeros;
// empty digits mean zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int32_t scale = 0;

    bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

// Reads plain digits with an optional '.', such as "001.2500", into `number`.
void ReadPlainDigits(std::string_view text, DecimalDigits& number) {
    number.digits.clear();
    int32_t integerDigits = 0;
    bool inFraction = false;
    for (const char c : text) {
        if (c == '.') {
            inFraction = true;
        } else if (!inFraction) {
            ++integerDigits;
            number.digits.push_back(c);
        } else {
            number.digits.push_back(c);
        }
    }
    size_t leading = 0;
    while (leading < number.digits.size() && number.digits[leading] == '0') ++leading;
    number.digits.erase(0, leading);
    number.scale = integerDigits - static_cast<int32_t>(leading);
    StripTrailingZeros(number);
}

DecimalDigits FromMagnitude(uint64_t magnitude, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    ReadPlainDigits(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())), number);
    return number;
}

// Every digit of a finite double's exact binary value.
DecimalDigits ExactDigits(double value) {
    DecimalDigits number;
    number.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return number;
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);
    uint64_t bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int binaryExponent = exponent - 53;
    while ((bits & 1) == 0) {
        bits >>= 1;
        ++binaryExponent;
    }
    // A value with n binary fraction digits has exactly n decimal fraction digits.
    const int fractionDigits = binaryExponent >= 0 ? 0 : -binaryExponent;
    std::vector<char> buffer(400 + static_cast<size_t>(fractionDigits));
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, fractionDigits);
    ReadPlainDigits(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())), number);
    return number;
}

// The shortest digits that read back as the same value of the type.
template <typename Real>
DecimalDigits ShortestDigits(Real value) {
    DecimalDigits number;
    number.negative = std::signbit(value);
    const Real magnitude = std::fabs(value);
    if (magnitude == 0) return number;
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    const size_t e = text.find('e');
    int32_t decimalExponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), decimalExponent);
    ReadPlainDigits(text.substr(0, e), number);
    number.scale += decimalExponent;
    return number;
}

// Keeps the first `keep` digits, rounding half away from zero on the dropped ones.
void RoundKeeping(DecimalDigits& number, int64_t keep) {
    if (number.IsZero() || keep >= static_cast<int64_t>(number.digits.size())) return;
    if (keep < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    const bool up = number.digits[static_cast<size_t>(keep)] >= '5';
    number.digits.resize(static_cast<size_t>(keep));
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            ++number.scale;
        } else {
            ++number.digits.back();
        }
    }
    StripTrailingZeros(number);
}

void RoundToFraction(DecimalDigits& number, int32_t fractionDigits) {
    RoundKeeping(number, static_cast<int64_t>(number.scale) + fractionDigits);
}

void RoundToSignificant(DecimalDigits& number, int32_t count) {
    RoundKeeping(number, count);
}

char DigitAt(const DecimalDigits& number, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(number.digits.size())) return '0';
    return number.digits[static_cast<size_t>(index)];
}

// The integer part's digits without leading zeros ("" for a value below 1).
std::string IntegerDigits(const DecimalDigits& number) {
    std::string out;
    for (int64_t i = 0; i < number.scale; ++i) out.push_back(DigitAt(number, i));
    return out;
}

void AppendGrouped(std::string& out, std::string_view digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        out.push_back(digits[i]);
        const size_t remaining = digits.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out.push_back(',');
    }
}

void AppendSign(std::string& out, const DecimalDigits& number) {
    if (number.negative && !number.IsZero()) out.push_back('-');
}

// Fixed notation of an already rounded number: the integer part (at least "0"), optionally grouped,
// then exactly `fractionDigits` decimals.
std::string Fixed(const DecimalDigits& number, int32_t fractionDigits, bool grouped) {
    std::string out;
    AppendSign(out, number);
    std::string integer = IntegerDigits(number);
    if (integer.empty()) integer.assign(1, '0');
    if (grouped) {
        AppendGrouped(out, integer);
    } else {
        out.append(integer);
    }
    if (fractionDigits > 0) {
        out.push_back('.');
        for (int32_t i = 0; i < fractionDigits; ++i) out.push_back(DigitAt(number, number.scale + i));
    }
    return out;
}

void AppendExponent(std::string& out, char letter, int32_t exponent, int32_t minDigits) {
    out.push_back(letter);
    out.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
    if (static_cast<int32_t>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    out.append(digits);
}

// "E" notation of an already rounded number, `fractionDigits` decimals in the mantissa.
std::string Scientific(const DecimalDigits& number, int32_t fractionDigits, char letter) {
    std::string out;
    AppendSign(out, number);
    out.push_back(DigitAt(number, 0));
    if (fractionDigits > 0) {
        out.push_back('.');
        for (int32_t i = 1; i <= fractionDigits; ++i) out.push_back(DigitAt(number, i));
    }
    AppendExponent(out, letter, number.IsZero() ? 0 : number.scale - 1, 3);
    return out;
}

// General notation: plain digits, or an exponent form when the number's exponent is below -4 or at
// least `maxDigits`.
std::string General(const DecimalDigits& number, int32_t maxDigits, char letter) {
    if (number.IsZero()) return "0";
    std::string out;
    AppendSign(out, number);
    const int32_t digitCount = static_cast<int32_t>(number.digits.size());
    if (number.scale > maxDigits || number.scale < -3) {
        out.push_back(number.digits[0]);
        if (digitCount > 1) {
            out.push_back('.');
            out.append(number.digits, 1);
        }
        AppendExponent(out, letter, number.scale - 1, 2);
        return out;
    }
    if (number.scale <= 0) {
        out.append("0.");
        out.append(static_cast<size_t>(-number.scale), '0');
        out.append(number.digits);
        return out;
    }
    out.append(IntegerDigits(number));
    if (digitCount > number.scale) {
        out.push_back('.');
        out.append(number.digits, static_cast<size_t>(number.scale));
    }
    return out;
}

// A format letter with optional precision digits, such as "N0" or "D8".
struct StandardFormat {
    char letter = 0;  // upper case
    bool lowerCase = false;
    int32_t precision = -1;  // -1 when not given
};

bool ParseStandardFormat(std::string_view format, StandardFormat& standard) {
    if (format.empty() || format.size() > 10) return false;
    const char first = format[0];
    const bool upper = first >= 'A' && first <= 'Z';
    const bool lower = first >= 'a' && first <= 'z';
    if (!upper && !lower) return false;
    int64_t precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        precision = (precision < 0 ? 0 : precision) * 10 + (format[i] - '0');
    }
    standard.letter = upper ? first : static_cast<char>(first - 'a' + 'A');
    standard.lowerCase = lower;
    standard.precision = static_cast<int32_t>(std::min<int64_t>(precision, kMaxPrecision));
    return true;
}

int32_t PrecisionOr(const StandardFormat& standard, int32_t fallback) {
    return standard.precision >= 0 ? standard.precision : fallback;
}

// F, N, P and E, shared by integers and floating point values.
std::string FormatFixedFamily(DecimalDigits number, const StandardFormat& standard) {
    switch (standard.letter) {
        case 'F': {
            const int32_t decimals = PrecisionOr(standard, 2);
            RoundToFraction(number, decimals);
            return Fixed(number, decimals, false);
        }
        case 'N': {
            const int32_t decimals = PrecisionOr(standard, 2);
            RoundToFraction(number, decimals);
            return Fixed(number, decimals, true);
        }
        case 'P': {
            const int32_t decimals = PrecisionOr(standard, 2);
            if (!number.IsZero()) number.scale += 2;
            RoundToFraction(number, decimals);
            return Fixed(number, decimals, true) + " %";
        }
        default: {  // 'E'
            const int32_t decimals = PrecisionOr(standard, 6);
            RoundToSignificant(number, decimals + 1);
            return Scientific(number, decimals, standard.lowerCase ? 'e' : 'E');
        }
    }
}

bool IsFixedFamily(char letter) {
    return letter == 'F' || letter == 'N' || letter == 'P' || letter == 'E';
}

// ---- Custom formats ----

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030

// Splits a custom format into its sections at ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What a custom section asks for, gathered in one pass over it.
struct CustomLayout {
    int32_t integerPlaces = 0;      // '0' and '#' before the point
    int32_t minIntegerDigits = 0;   // from the first '0' before the point up to the point
    int32_t fractionPlaces = 0;     // '0' and '#' after the point
    int32_t minFractionDigits = 0;  // up to the last '0' after the point
    bool grouped = false;
    int32_t scaleAdjust = 0;  // powers of ten added by '%' and per mille, removed by scaling commas
};

CustomLayout ScanLayout(std::string_view section) {
    CustomLayout layout;
    int32_t places = 0;  // digit places seen so far
    int32_t decimalAt = -1;
    int32_t firstZero = -1;
    int32_t lastZero = 0;
    int32_t commaAt = -1;
    int32_t commaCount = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '#':
                ++places;
                break;
            case '0':
                if (firstZero < 0) firstZero = places;
                ++places;
                lastZero = places;
                break;
            case '.':
                if (decimalAt < 0) decimalAt = places;
                break;
            case ',':
                if (places > 0 && decimalAt < 0) {
                    if (commaAt >= 0) {
                        if (commaAt == places) {
                            ++commaCount;
                            break;
                        }
                        layout.grouped = true;
                    }
                    commaAt = places;
                    commaCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"': {
                const size_t close = section.find(c, i + 1);
                i = close == std::string_view::npos ? section.size() : close;
                break;
            }
            default:
                if (section.substr(i, kPerMille.size()) == kPerMille) {
                    layout.scaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
        }
    }
    if (decimalAt < 0) decimalAt = places;
    if (commaAt >= 0) {
        if (commaAt == decimalAt) {
            layout.scaleAdjust -= 3 * commaCount;
        } else {
            layout.grouped = true;
        }
    }
    layout.integerPlaces = decimalAt;
    layout.fractionPlaces = places - decimalAt;
    layout.minIntegerDigits = (firstZero >= 0 && firstZero < decimalAt) ? decimalAt - firstZero : 0;
    layout.minFractionDigits = lastZero > decimalAt ? lastZero - decimalAt : 0;
    return layout;
}

void ApplyLayout(DecimalDigits& number, const CustomLayout& layout) {
    if (!number.IsZero()) number.scale += layout.scaleAdjust;
    RoundToFraction(number, layout.fractionPlaces);
}

// Writes one section for an already scaled and rounded number.
std::string WriteSection(std::string_view section, const CustomLayout& layout, const DecimalDigits& number,
                         bool withSign) {
    std::string integer = IntegerDigits(number);
    if (static_cast<int32_t>(integer.size()) < layout.minIntegerDigits)
        integer.insert(0, static_cast<size_t>(layout.minIntegerDigits) - integer.size(), '0');
    std::string fraction;
    for (int32_t i = 0; i < layout.fractionPlaces; ++i) fraction.push_back(DigitAt(number, number.scale + i));
    while (static_cast<int32_t>(fraction.size()) > layout.minFractionDigits && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    if (withSign) out.push_back('-');
    const int64_t integerCount = static_cast<int64_t>(integer.size());
    auto appendIntegerDigit = [&](int64_t index) {
        out.push_back(integer[static_cast<size_t>(index)]);
        const int64_t remaining = integerCount - 1 - index;
        if (layout.grouped && remaining > 0 && remaining % 3 == 0) out.push_back(',');
    };
    // Integer digits beyond the places go out at the first place (or at the point when there is none).
    auto appendExcessDigits = [&]() {
        for (int64_t index = 0; index < integerCount - layout.integerPlaces; ++index)
            appendIntegerDigit(index);
    };

    int32_t integerPlace = 0;
    int32_t fractionPlace = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '0':
            case '#':
                if (!afterPoint) {
                    if (integerPlace == 0) appendExcessDigits();
                    // This place holds the digit with (integerPlaces - integerPlace - 1) digits after it.
                    const int64_t index = integerCount - (layout.integerPlaces - integerPlace);
                    if (index >= 0) appendIntegerDigit(index);
                    ++integerPlace;
                } else {
                    if (fractionPlace < static_cast<int32_t>(fraction.size()))
                        out.push_back(fraction[static_cast<size_t>(fractionPlace)]);
                    ++fractionPlace;
                }
                break;
            case '.':
                if (!afterPoint) {
                    if (layout.integerPlaces == 0) appendExcessDigits();
                    afterPoint = true;
                    if (!fraction.empty()) out.push_back('.');
                }
                break;
            case ',':
                break;
            case '\\':
                if (i + 1 < section.size()) out.push_back(section[++i]);
                break;
            case '\'':
            case '"': {
                const size_t close = section.find(c, i + 1);
                const size_t end = close == std::string_view::npos ? section.size() : close;
                out.append(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

std::string FormatCustom(const DecimalDigits& value, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    auto usable = [&](size_t index) { return index < sections.size() && !sections[index].empty(); };
    size_t chosen = 0;
    if (value.negative && !value.IsZero() && usable(1)) {
        chosen = 1;
    } else if (value.IsZero() && usable(2)) {
        chosen = 2;
    }
    DecimalDigits number = value;
    CustomLayout layout = ScanLayout(sections[chosen]);
    ApplyLayout(number, layout);
    if (number.IsZero() && !value.IsZero()) {
        // Rounded away to zero: written by the zero section, or else the first one.
        const size_t zeroSection = usable(2) ? 2 : 0;
        if (zeroSection != chosen) {
            chosen = zeroSection;
            number = value;
            layout = ScanLayout(sections[chosen]);
            ApplyLayout(number, layout);
        }
    }
    const bool withSign = chosen == 0 && number.negative && !number.IsZero();
    return WriteSection(sections[chosen], layout, number, withSign);
}

// ---- Integers ----

std::string PlainInteger(bool negative, uint64_t magnitude) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    std::string out;
    if (negative && magnitude != 0) out.push_back('-');
    out.append(buffer.data(), result.ptr);
    return out;
}

std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t rawBits, std::string_view format) {
    if (format.empty()) return PlainInteger(negative, magnitude);
    StandardFormat standard;
    if (!ParseStandardFormat(format, standard))
        return FormatCustom(FromMagnitude(magnitude, negative), format);
    switch (standard.letter) {
        case 'D': {
            std::string digits = PlainInteger(false, magnitude);
            const int32_t width = std::max(standard.precision, 1);
            if (static_cast<int32_t>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
            return (negative && magnitude != 0) ? "-" + digits : digits;
        }
        case 'X': {
            std::array<char, 24> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rawBits, 16);
            std::string digits(buffer.data(), result.ptr);
            if (!standard.lowerCase) {
                for (char& c : digits) {
                    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
                }
            }
            const int32_t width = std::max(standard.precision, 1);
            if (static_cast<int32_t>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
            return digits;
        }
        case 'G':
        case 'R': {
            if (standard.letter == 'R' || standard.precision <= 0) return PlainInteger(negative, magnitude);
            DecimalDigits number = FromMagnitude(magnitude, negative);
            RoundToSignificant(number, standard.precision);
            return General(number, standard.precision, standard.lowerCase ? 'e' : 'E');
        }
        default:
            if (IsFixedFamily(standard.letter))
                return FormatFixedFamily(FromMagnitude(magnitude, negative), standard);
            return PlainInteger(negative, magnitude);
    }
}

// ---- Floating point ----

template <typename Real>
std::string FormatReal(Real value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    constexpr int32_t generalDigits =
        std::is_same_v<Real, float> ? kFloatGeneralDigits : kDoubleGeneralDigits;
    auto shortest = [&](char letter) {
        const DecimalDigits number = ShortestDigits(value);
        return General(number, std::max(generalDigits, static_cast<int32_t>(number.digits.size())), letter);
    };
    if (format.empty()) return shortest('E');
    StandardFormat standard;
    if (!ParseStandardFormat(format, standard)) return FormatCustom(ExactDigits(value), format);
    const char exponentLetter = standard.lowerCase ? 'e' : 'E';
    if (standard.letter == 'G' && standard.precision > 0) {
        DecimalDigits number = ExactDigits(value);
        RoundToSignificant(number, standard.precision);
        return General(number, standard.precision, exponentLetter);
    }
    if (IsFixedFamily(standard.letter)) return FormatFixedFamily(ExactDigits(value), standard);
    return shortest(standard.letter == 'G' || standard.letter == 'R' ? exponentLetter : 'E');
}

}  // namespace

namespace number_format_detail {

std::string FormatSigned(int64_t value, int32_t bits, std::string_view format) {
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    uint64_t raw = static_cast<uint64_t>(value);
    if (bits < 64) raw &= (uint64_t{1} << bits) - 1;
    return FormatInteger(negative, magnitude, raw, format);
}

std::string FormatUnsigned(uint64_t value, std::string_view format) {
    return FormatInteger(false, value, value, format);
}

}  // namespace number_format_detail

std::string ToString(float value, std::string_view format) {
    return FormatReal(value, format);
}

std::string ToString(double value, std::string_view format) {
    return FormatReal(value, format);
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine
