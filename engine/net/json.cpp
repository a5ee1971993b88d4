/*
 * Turns text into JSON values and reads loosely typed members out of them without throwing on bad
 * input. Parsing first scans the nesting depth, then builds the value, and runs a second pass only
 * when an error message is wanted. Every typed read goes through Read, which takes a pointer to
 * the value, one converter and a fallback. The converters write their output only on success and
 * answer with a JsonValueState, so the public functions are thin pairings of a lookup and a
 * converter for each JSON type.
 */
#include "engine/net/json.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/parse.h"

namespace engine {

namespace {

// Finds the first place where arrays and objects nest deeper than allowed. Strings are skipped, with
// their escapes, so that brackets inside texts do not count. The text is not validated here.
std::optional<size_t> FindTooDeep(std::string_view text, int32_t maxDepth) {
    // Counts open brackets. With maxDepth 2, the text "[[1],[[" goes 1, 2, 1, 2, 3 and the result
    // is 6, the index of the bracket that went too deep.
    int32_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // string. A backslash at the very end just ends the loop.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) return i;
                break;
            case ']':
            case '}':
                // Stray closing brackets must not push the depth below zero, or later openings
                // would be undercounted. The parser refuses such text afterwards.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

// A SAX reader that accepts everything and keeps the parser's message for the first error.
template <typename J>
struct ErrorCatcher final : nlohmann::json_sax<J> {
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(typename J::number_integer_t) override { return true; }
    bool number_unsigned(typename J::number_unsigned_t) override { return true; }
    bool number_float(typename J::number_float_t, const typename J::string_t&) override { return true; }
    bool string(typename J::string_t&) override { return true; }
    bool binary(typename J::binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(typename J::string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // False stops the parse, so the message kept is that of the first error.
        return false;
    }
};

// Shared by both JSON types, which differ only in how objects keep their members. The depth check
// has to come first, since it limits what the parser is allowed to build.
template <typename J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    if (const auto at = FindTooDeep(text, kMaxJsonDepth)) {
        if (error) {
            *error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " +
                     std::to_string(*at) + ")";
        }
        return std::nullopt;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // With exceptions off, a syntax error gives a discarded value instead of a throw; that is what
    // the next test looks for.
    J value = J::parse(first, last, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        if (error) {
            // Only on failure: a second, non-building pass to learn what went wrong and where.
            ErrorCatcher<J> catcher;
            J::sax_parse(first, last, &catcher, nlohmann::detail::input_format_t::json, /*strict=*/true);
            *error = catcher.message.empty() ? "invalid JSON" : catcher.message;
        }
        return std::nullopt;
    }
    // Clears a message left from an earlier call when the caller reuses the same string.
    if (error) error->clear();
    return value;
}

template <typename J>
std::string DumpText(const J& value) {
    // An indent of -1 selects the one-line form. The replace handler matters because the default
    // one throws on invalid UTF-8.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, J::error_handler_t::replace);
}

// Hands the state back as well as storing it, so that Read can report and test in one expression.
JsonValueState Report(JsonValueState* state, JsonValueState value) {
    if (state) *state = value;
    return value;
}

// Accepts a double only when the cast is exact and defined: 12.0 gives 12, while 12.5, infinity
// and NaN are refused. The upper bound is exclusive because the largest int64, 2^63 - 1, has no
// exact double and would round up to 2^63, which does not fit.
bool IntegralDoubleToInt64(double d, int64_t& out) {
    // [-2^63, 2^63): both bounds are exact doubles.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
        return false;
    }
    out = static_cast<int64_t>(d);
    return true;
}

template <typename J>
JsonValueState ToInt64(const J& v, int64_t& out) {
    if (v.is_null()) return JsonValueState::Missing;
    // Must come before the signed test: the library's is_number_integer() is also true for
    // unsigned values, and reading a large one as int64 would wrap. For example,
    // 9223372036854775808 is one past the int64 maximum and is refused here.
    if (v.is_number_unsigned()) {
        const auto u = v.template get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return JsonValueState::NotConvertible;
        out = static_cast<int64_t>(u);
        return JsonValueState::Converted;
    }
    if (v.is_number_integer()) {
        out = v.template get<int64_t>();
        return JsonValueState::Converted;
    }
    if (v.is_number_float()) {
        return IntegralDoubleToInt64(v.template get<double>(), out) ? JsonValueState::Converted
                                                                    : JsonValueState::NotConvertible;
    }
    if (v.is_string()) {
        const auto& s = v.template get_ref<const typename J::string_t&>();
        int64_t parsed = 0;
        // The integer reading goes first because it keeps all digits; a double holds whole numbers
        // exactly only up to 2^53.
        if (TryParseInt64(s, parsed)) {
            out = parsed;
            return JsonValueState::Converted;
        }
        double d = 0.0;
        // Reached by texts such as "1e3": not a plain integer, but as a double it is 1000 with no
        // fraction, so 1000 is stored. "1.5" fails the second test.
        if (TryParseDouble(s, d) && IntegralDoubleToInt64(d, out)) return JsonValueState::Converted;
    }
    return JsonValueState::NotConvertible;
}

template <typename J>
JsonValueState ToInt32(const J& v, int32_t& out) {
    // Converts at full width and narrows afterwards, so both integer reads share one set of rules.
    // 2147483648 converts to int64 but is one above the int32 maximum, so the answer is
    // NotConvertible.
    int64_t wide = 0;
    const JsonValueState state = ToInt64(v, wide);
    // Passes Missing on as it is, so that a null is not reported as a bad value.
    if (state != JsonValueState::Converted) return state;
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return JsonValueState::NotConvertible;
    }
    out = static_cast<int32_t>(wide);
    return JsonValueState::Converted;
}

template <typename J>
JsonValueState ToFloat(const J& v, float& out) {
    if (v.is_null()) return JsonValueState::Missing;
    double d = 0.0;
    if (v.is_number()) {
        // Integers pass through double too and may be rounded in the final cast: 16777217 becomes
        // 16777216, the nearest float.
        d = v.template get<double>();
    } else if (!v.is_string() || !TryParseDouble(v.template get_ref<const typename J::string_t&>(), d)) {
        return JsonValueState::NotConvertible;
    }
    // Checked before the cast, since converting a double outside float's range is undefined
    // behaviour. 1e39 is a finite double but is refused here.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return JsonValueState::NotConvertible;
    }
    out = static_cast<float>(d);
    return JsonValueState::Converted;
}

template <typename J>
JsonValueState ToBool(const J& v, bool& out) {
    if (v.is_null()) return JsonValueState::Missing;
    if (v.is_boolean()) {
        out = v.template get<bool>();
        return JsonValueState::Converted;
    }
    // Only whole-number kinds are taken here. A floating 1.0 matches none of the branches and ends
    // as NotConvertible, although the integer reads accept it.
    if (v.is_number_integer() || v.is_number_unsigned()) {
        // Unsigned values are stored apart; read both kinds through the signed reader where they fit.
        int64_t n = 0;
        // An unsigned value too large for int64 fails the conversion and is refused like any other
        // number that is not 0 or 1.
        if (ToInt64(v, n) == JsonValueState::Converted && (n == 0 || n == 1)) {
            out = n == 1;
            return JsonValueState::Converted;
        }
        return JsonValueState::NotConvertible;
    }
    if (v.is_string()) {
        const auto& s = v.template get_ref<const typename J::string_t&>();
        bool parsed = false;
        if (TryParseBool(s, parsed)) {
            out = parsed;
            return JsonValueState::Converted;
        }
        // Tried after the words, so "1" gives true and "0" gives false, while "2" is refused.
        int32_t n = 0;
        if (TryParseInt(s, n) && (n == 0 || n == 1)) {
            out = n == 1;
            return JsonValueState::Converted;
        }
    }
    return JsonValueState::NotConvertible;
}

template <typename J>
JsonValueState ToText(const J& v, std::string& out) {
    if (v.is_null()) return JsonValueState::Missing;
    if (v.is_string()) {
        out = v.template get<std::string>();
        return JsonValueState::Converted;
    }
    // Read apart from signed values so that numbers above the int64 maximum keep their digits,
    // such as 18446744073709551615.
    if (v.is_number_unsigned()) {
        out = std::to_string(v.template get<uint64_t>());
        return JsonValueState::Converted;
    }
    if (v.is_number_integer()) {
        out = std::to_string(v.template get<int64_t>());
        return JsonValueState::Converted;
    }
    if (v.is_number_float()) {
        // The library dumps infinity and NaN as null, so without this test the caller would get
        // the text "null" as a converted value.
        if (!std::isfinite(v.template get<double>())) return JsonValueState::NotConvertible;
        out = v.dump();  // the shortest text that reads back as the same double
        return JsonValueState::Converted;
    }
    if (v.is_boolean()) {
        out = v.template get<bool>() ? "true" : "false";
        return JsonValueState::Converted;
    }
    return JsonValueState::NotConvertible;
}

// Points into the object instead of copying, so the result must not outlive it. A member that
// holds null is still found here; the converter then reports it as Missing, the same state as an
// absent one.
template <typename J>
const J* Member(const J& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// One typed read: the converted value, or the fallback with the state reported.
template <typename J, typename T, typename Convert>
T Read(const J* value, T fallback, JsonValueState* state, Convert convert) {
    // A null pointer is how Member says that there was nothing to convert.
    if (!value) {
        Report(state, JsonValueState::Missing);
        return fallback;
    }
    // The converter writes to a separate local, so the fallback stays intact when the conversion
    // fails.
    T out{};
    if (Report(state, convert(*value, out)) != JsonValueState::Converted) return fallback;
    return out;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    return Parse<Json>(text, error);
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

std::string Dump(const Json& value) {
    return DumpText(value);
}
std::string Dump(const OrderedJson& value) {
    return DumpText(value);
}

std::string JsonGetString(const Json& object, std::string_view key, std::string fallback,
                          JsonValueState* state) {
    // For {"id": 12}, reading "id" finds the number and gives "12". With "id" absent or null, the
    // fallback comes back and the state is Missing.
    return Read(Member(object, key), std::move(fallback), state, ToText<Json>);
}
int32_t JsonGetInt32(const Json& object, std::string_view key, int32_t fallback, JsonValueState* state) {
    // For {"n": "12.0"}, the text fails as an integer, passes as a double without fraction, and 12
    // is returned with Converted. For {"n": [12]}, the fallback is returned with NotConvertible.
    return Read(Member(object, key), fallback, state, ToInt32<Json>);
}
int64_t JsonGetInt64(const Json& object, std::string_view key, int64_t fallback, JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToInt64<Json>);
}
float JsonGetFloat(const Json& object, std::string_view key, float fallback, JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToFloat<Json>);
}
bool JsonGetBool(const Json& object, std::string_view key, bool fallback, JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToBool<Json>);
}

// The ordered overloads repeat the ones above with the converters made for OrderedJson, so both
// types follow the same rules.
std::string JsonGetString(const OrderedJson& object, std::string_view key, std::string fallback,
                          JsonValueState* state) {
    return Read(Member(object, key), std::move(fallback), state, ToText<OrderedJson>);
}
int32_t JsonGetInt32(const OrderedJson& object, std::string_view key, int32_t fallback,
                     JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToInt32<OrderedJson>);
}
int64_t JsonGetInt64(const OrderedJson& object, std::string_view key, int64_t fallback,
                     JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToInt64<OrderedJson>);
}
float JsonGetFloat(const OrderedJson& object, std::string_view key, float fallback, JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToFloat<OrderedJson>);
}
bool JsonGetBool(const OrderedJson& object, std::string_view key, bool fallback, JsonValueState* state) {
    return Read(Member(object, key), fallback, state, ToBool<OrderedJson>);
}

// The value itself is the thing to convert, so there is no lookup, and Missing can only mean that
// it is null.
std::string JsonAsString(const Json& value, std::string fallback, JsonValueState* state) {
    return Read(&value, std::move(fallback), state, ToText<Json>);
}
int32_t JsonAsInt32(const Json& value, int32_t fallback, JsonValueState* state) {
    return Read(&value, fallback, state, ToInt32<Json>);
}
int64_t JsonAsInt64(const Json& value, int64_t fallback, JsonValueState* state) {
    return Read(&value, fallback, state, ToInt64<Json>);
}
float JsonAsFloat(const Json& value, float fallback, JsonValueState* state) {
    return Read(&value, fallback, state, ToFloat<Json>);
}
bool JsonAsBool(const Json& value, bool fallback, JsonValueState* state) {
    return Read(&value, fallback, state, ToBool<Json>);
}

}  // namespace engine
