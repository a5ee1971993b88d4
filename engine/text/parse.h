#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Number and boolean parsing that reads the same on every machine, whatever its locale.
//
// Accepted: surrounding ASCII white space (space, \t, \n, \v, \f, \r) and one leading '+' or '-'.
// Integers: decimal digits only; out of range is a failure. Floating point: digits with an optional
// '.' fraction (".5" and "1." are fine) and an optional exponent ("1e3", "2.5E-4"), or the words
// "Infinity" and "NaN" in any letter case (Infinity may carry a sign). A value too large for the type
// is a failure; one too small to represent reads as zero of its sign. Group separators ("1,5"),
// hexadecimal, and empty or blank texts are failures.
//
// The Try functions return whether the text was accepted and set `value` to the result, or to 0
// (false for booleans) on failure.

bool TryParseInt(std::string_view text, int32_t& value);
bool TryParseInt64(std::string_view text, int64_t& value);
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

// "true" or "false" in any letter case, with surrounding white space.
bool TryParseBool(std::string_view text, bool& value);

// The parsed value, or `fallback` when the text is not accepted.
int32_t ParseIntOr(std::string_view text, int32_t fallback);
int64_t ParseInt64Or(std::string_view text, int64_t fallback);
float ParseFloatOr(std::string_view text, float fallback);
double ParseDoubleOr(std::string_view text, double fallback);
bool ParseBoolOr(std::string_view text, bool fallback);

}  // namespace engine
