/*
 * Reads typed values out of a JSON object and keeps, besides the object, only the text of the
 * first failure. Lookups by key go through one member search, and whole numbers, keyed or by
 * index, through one conversion; a value of another kind is refused and not converted. Once an
 * error is kept, every later read returns a default without looking at the reply, so callers may
 * read on and test the outcome afterwards.
 */
#include "game/account/backend/reply_reader.h"

#include <limits>
#include <optional>
#include <utility>

namespace {
// Returned by reference after a failed read, so the value has to outlive the call; hence the
// static.
const engine::Json& EmptyObject() {
    static const engine::Json value = engine::Json::object();
    return value;
}
const engine::Json& EmptyArray() {
    static const engine::Json value = engine::Json::array();
    return value;
}
}  // namespace

void ReplyReader::Fail(std::string message) {
    // ok() tests whether this text is empty, so a message must not be empty. Keeping the first one
    // stops follow-up errors from hiding the cause.
    if (error_.empty()) error_ = std::move(message);
}

// Null is returned only with an error set, and the callers rely on it. The pointer leads into the
// reply object and does not outlive it.
const engine::Json* ReplyReader::Member(std::string_view key) {
    if (!ok()) return nullptr;
    if (!object_.is_object()) {
        Fail("the reply is not an object");
        return nullptr;
    }
    const auto it = object_.find(key);
    if (it == object_.end()) {
        Fail("member \"" + std::string(key) + "\" is missing");
        return nullptr;
    }
    return &*it;
}

bool ReplyReader::ToInt64(const engine::Json& value, int64_t& out) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        out = value.get<int64_t>();
        return true;
    }
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        // An unsigned number above 9223372036854775807 does not fit the signed result and is
        // refused; the cast below would turn it negative.
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    return false;
}

int64_t ReplyReader::Int64(std::string_view key) {
    const engine::Json* value = Member(key);
    int64_t out = 0;
    if (value && !ToInt64(*value, out)) Fail("member \"" + std::string(key) + "\" is not a whole number");
    return ok() ? out : 0;
}

int32_t ReplyReader::Int32(std::string_view key) {
    // Cuts the number without an error: 4294967301 reads as 5 and 2147483648 as -2147483648.
    return Low32(Int64(key));
}

bool ReplyReader::Bool(std::string_view key) {
    const engine::Json* value = Member(key);
    if (!value) return false;
    if (!value->is_boolean()) {
        Fail("member \"" + std::string(key) + "\" is not true or false");
        return false;
    }
    return value->get<bool>();
}

std::string ReplyReader::Text(std::string_view key) {
    const engine::Json* value = Member(key);
    if (!value) return {};
    if (!value->is_string()) {
        Fail("member \"" + std::string(key) + "\" is not a text");
        return {};
    }
    return value->get<std::string>();
}

engine::DateTime ReplyReader::Date(std::string_view key) {
    const std::string text = Text(key);
    if (!ok()) return {};
    const std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(text);
    if (!parsed) {
        Fail("member \"" + std::string(key) + "\" is not a date: \"" + text + "\"");
        return {};
    }
    return *parsed;
}

const engine::Json& ReplyReader::Object(std::string_view key) {
    const engine::Json* value = Member(key);
    if (value && !value->is_object()) Fail("member \"" + std::string(key) + "\" is not an object");
    // When ok() holds, value is not null, because an error is set whenever Member returns null.
    return ok() ? *value : EmptyObject();
}

const engine::Json& ReplyReader::Array(std::string_view key) {
    const engine::Json* value = Member(key);
    if (value && !value->is_array()) Fail("member \"" + std::string(key) + "\" is not an array");
    return ok() ? *value : EmptyArray();
}

int64_t ReplyReader::Int64At(const engine::Json& array, size_t index, std::string_view name) {
    if (!ok()) return 0;
    if (!array.is_array() || index >= array.size()) {
        Fail("array \"" + std::string(name) + "\" has no element " + std::to_string(index));
        return 0;
    }
    int64_t out = 0;
    if (!ToInt64(array[index], out)) {
        Fail("element " + std::to_string(index) + " of \"" + std::string(name) + "\" is not a whole number");
        return 0;
    }
    return out;
}

int32_t ReplyReader::Int32At(const engine::Json& array, size_t index, std::string_view name) {
    return Low32(Int64At(array, index, name));
}

int32_t ReplyReader::RangedInt32At(const engine::Json& array, size_t index, std::string_view name,
                                   int32_t lowest, int32_t highest) {
    // The range is tested on the low 32 bits, so with a range of 1 to 5 the element 4294967298
    // reads as 2 and passes, while 0 and 6 fail the reply.
    const int32_t value = Int32At(array, index, name);
    if (!ok()) return 0;
    if (value < lowest || value > highest) {
        Fail("element " + std::to_string(index) + " of \"" + std::string(name) + "\" is " +
             std::to_string(value) + ", outside " + std::to_string(lowest) + " to " +
             std::to_string(highest));
        return 0;
    }
    return value;
}

bool ReplyReader::BoolAt(const engine::Json& array, size_t index, std::string_view name) {
    if (!ok()) return false;
    if (!array.is_array() || index >= array.size()) {
        Fail("array \"" + std::string(name) + "\" has no element " + std::to_string(index));
        return false;
    }
    // The numbers 0 and 1 are not taken for false and true.
    if (!array[index].is_boolean()) {
        Fail("element " + std::to_string(index) + " of \"" + std::string(name) + "\" is not true or false");
        return false;
    }
    return array[index].get<bool>();
}
