#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/json.h"
#include "engine/text/date_time.h"

// Strict typed reads of a backend reply object. Numbers must be JSON integers (read as 64-bit), booleans
// JSON true or false, texts JSON strings, dates texts that parse. The first member that is missing or of
// the wrong kind is remembered and every later read gives a default, so a handler reads the whole reply,
// checks ok() once, and applies nothing when it is false.
class ReplyReader {
public:
    explicit ReplyReader(const engine::Json& object) : object_(object) {}

    int64_t Int64(std::string_view key);
    // The number's low 32 bits, as the record's 32-bit fields take them.
    int32_t Int32(std::string_view key);
    bool Bool(std::string_view key);
    std::string Text(std::string_view key);
    engine::DateTime Date(std::string_view key);
    // A nested object or array; an empty one after a failure.
    const engine::Json& Object(std::string_view key);
    const engine::Json& Array(std::string_view key);

    // Element reads of an array, with the array's member name for the error.
    int64_t Int64At(const engine::Json& array, size_t index, std::string_view name);
    int32_t Int32At(const engine::Json& array, size_t index, std::string_view name);
    // The element's low 32 bits, which must lie from lowest to highest: a value outside is a reply that
    // does not fit, so a caller can derive from it (an index minus one) without overflowing.
    int32_t RangedInt32At(const engine::Json& array, size_t index, std::string_view name, int32_t lowest,
                          int32_t highest);
    bool BoolAt(const engine::Json& array, size_t index, std::string_view name);

    bool ok() const { return error_.empty(); }
    // Which member failed and why; empty while every read succeeded.
    const std::string& error() const { return error_; }
    void Fail(std::string message);

    static int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

private:
    const engine::Json* Member(std::string_view key);
    static bool ToInt64(const engine::Json& value, int64_t& out);

    const engine::Json& object_;
    std::string error_;
};
