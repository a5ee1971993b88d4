#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Numbers to text the way the game's own runtime writes them with its invariant culture: '.' as the
// decimal point, ',' as the group separator, "-" in front of negatives, "Infinity", "-Infinity" and
// "NaN" for the non-finite values whatever the format.
//
// Standard formats are a letter and an optional precision (at most 100):
//   D[n]  integer, zero-padded to n digits, the minus sign first ("D8": -42 -> "-00000042")
//   F[n]  fixed, n decimals (default 2)
//   N[n]  fixed with group separators, n decimals (default 2): 1234.5 "N0" -> "1,235"
//   P[n]  value x 100 with group separators, n decimals (default 2), then " %": 0.5 "P0" -> "50 %"
//   E[n]  d.ddd with n decimals (default 6) and a signed exponent of at least 3 digits
//   G[n]  general: n significant digits; without n, integers in full and floating point values in the
//         shortest text that reads back as the same value (as float for a float)
//   R     like G without a precision
//   X[n]  integers in hexadecimal (two's complement of the value's width), "x" in lower case
// The general form switches to an exponent ("1E+07", "1E-05", at least two exponent digits) when the
// decimal exponent is below -4, or at least the number of digits shown and at least the type's
// precision (7 for float, 15 for double; the precision n with "G<n>").
// Any other text is a custom format made of '0' (digit or zero), '#' (digit if significant), '.',
// ',' (group separators between digit places; right before the point it divides by 1000), '%' (x 100),
// quoted literals, backslash escapes, and up to three sections "positive;negative;zero". Other characters
// are copied; an exponent part is not interpreted.
//
// Fixed formats round half away from zero on the exact binary value of the argument: 2.5f with "F0" gives
// "3", 0.125 with "F2" gives "0.13", and a float that is really 1.00499995 gives "1.00". A result that
// shows as zero carries no minus sign, and negative zero writes as "0". The empty format is "G".
// D and X applied to a floating point value, and an unknown format letter, give the general form.

namespace number_format_detail {

template <typename T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// `bits` is the width of the original type (used by "X" for negative values).
std::string FormatSigned(int64_t value, int32_t bits, std::string_view format);
std::string FormatUnsigned(uint64_t value, std::string_view format);

}  // namespace number_format_detail

template <number_format_detail::FormattableInteger T>
std::string ToString(T value, std::string_view format = {}) {
    if constexpr (std::is_signed_v<T>) {
        return number_format_detail::FormatSigned(static_cast<int64_t>(value),
                                                  static_cast<int32_t>(sizeof(T) * 8), format);
    } else {
        return number_format_detail::FormatUnsigned(static_cast<uint64_t>(value), format);
    }
}

std::string ToString(float value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});

// "True" or "False".
std::string ToString(bool value);

}  // namespace engine
