#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
// Keeps members in insertion order: request bodies whose key order matters.
using OrderedJson = nlohmann::ordered_json;

// Texts nested deeper than this (arrays and objects inside each other) are refused before parsing, so
// that no reply can drive the recursive walks over a value (dumping, copying, game readers) too deep.
inline constexpr int32_t kMaxJsonDepth = 512;

// Parses a whole text as one JSON value; nothing but white space may follow it. Never throws: on failure
// the result is empty and `error`, when given, says why and where. Comments are not accepted.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// Compact text (no spaces or line breaks), UTF-8 kept as it is (no \u escapes); invalid UTF-8 in
// strings is replaced by U+FFFD instead of failing.
std::string Dump(const Json& value);
std::string Dump(const OrderedJson& value);

// How a typed read went.
enum class JsonValueState : int32_t {
    Converted = 0,       // present and converted
    Missing = 1,         // no such member, not an object, or the member is null
    NotConvertible = 2,  // present but of a kind or value the type cannot hold
};

// Typed reads of a member, made for loosely typed backend replies. Each returns the fallback unless the
// value converts, and reports how it went through `state` when given.
// - Integers: integer numbers; floating numbers with no fraction; texts of a decimal integer (white space
//   around and a leading sign allowed) or of a number with no fraction ("12.0", "1e3"). Out of the
//   type's range is not convertible: an int64 value that does not fit int32 is refused by the Int32 read.
// - Float: any number, or a text of a number; it must be finite and within float range.
// - Bool: true and false; the integers 0 and 1; the texts "true"/"false" in any letter case, "1" and "0".
// - String: texts as they are; numbers in decimal ("12", "-3", "1.5"); booleans as "true"/"false".
// Objects and arrays convert to none of these.
std::string JsonGetString(const Json& object, std::string_view key, std::string fallback = {},
                          JsonValueState* state = nullptr);
int32_t JsonGetInt32(const Json& object, std::string_view key, int32_t fallback = 0,
                     JsonValueState* state = nullptr);
int64_t JsonGetInt64(const Json& object, std::string_view key, int64_t fallback = 0,
                     JsonValueState* state = nullptr);
float JsonGetFloat(const Json& object, std::string_view key, float fallback = 0.0f,
                   JsonValueState* state = nullptr);
bool JsonGetBool(const Json& object, std::string_view key, bool fallback = false,
                 JsonValueState* state = nullptr);

std::string JsonGetString(const OrderedJson& object, std::string_view key, std::string fallback = {},
                          JsonValueState* state = nullptr);
int32_t JsonGetInt32(const OrderedJson& object, std::string_view key, int32_t fallback = 0,
                     JsonValueState* state = nullptr);
int64_t JsonGetInt64(const OrderedJson& object, std::string_view key, int64_t fallback = 0,
                     JsonValueState* state = nullptr);
float JsonGetFloat(const OrderedJson& object, std::string_view key, float fallback = 0.0f,
                   JsonValueState* state = nullptr);
bool JsonGetBool(const OrderedJson& object, std::string_view key, bool fallback = false,
                 JsonValueState* state = nullptr);

// The same conversions for a value itself (an array element); a null value reads as missing.
std::string JsonAsString(const Json& value, std::string fallback = {}, JsonValueState* state = nullptr);
int32_t JsonAsInt32(const Json& value, int32_t fallback = 0, JsonValueState* state = nullptr);
int64_t JsonAsInt64(const Json& value, int64_t fallback = 0, JsonValueState* state = nullptr);
float JsonAsFloat(const Json& value, float fallback = 0.0f, JsonValueState* state = nullptr);
bool JsonAsBool(const Json& value, bool fallback = false, JsonValueState* state = nullptr);

}  // namespace engine
