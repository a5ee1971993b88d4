#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/json.h"

// The wire rules shared by every game request: flat bodies of string members in a fixed order, and the
// two reply kinds (a quoted code, or a JSON object whose "msg" holds the code).
class GameRequest {
public:
    // Body members in the order they are sent; every value is a JSON string.
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Decimal digits with a leading "-" when negative.
    static std::string Int(int32_t value) { return std::to_string(value); }
    // "True" or "False".
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    // The members as one JSON object, in order; "{}" for none.
    static std::string BuildBody(const Params& params);

    static bool IsSuccess(const engine::HttpResponse& response) { return response.isSuccess(); }

    // Raw reply: the first code whose quoted form equals the whole body, character for character; absent
    // for a failed status or any other body (no trimming).
    static std::optional<std::string> MatchRaw(const engine::HttpResponse& response,
                                               std::initializer_list<std::string_view> codes);
    // The matched code, or "ERROR".
    static std::string RawCode(const engine::HttpResponse& response,
                               std::initializer_list<std::string_view> codes);

    // A JSON reply of a success status: the object and its "msg" text.
    struct JsonReply {
        engine::Json object;
        std::string msg;
    };
    // Absent for a failed status, a body that is not a JSON object, or a "msg" that is missing or not a
    // text: all of these are reported as the request's failure.
    static std::optional<JsonReply> ReadJson(const engine::HttpResponse& response);

    static bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes);

    // A progress bit set sent as one integer: entry k is bit k of the low 32 bits; 31 entries for a
    // non-negative value, 32 for a negative one.
    static std::vector<bool> BitList(int64_t value);
};
