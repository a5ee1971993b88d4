/*
 * Builds request bodies and reads replies strictly: a reply that does not fit gives an absent
 * value or "ERROR", never a partial result.
 */
#include "game/backend_api/game_request.h"

std::string GameRequest::BuildBody(const Params& params) {
    engine::OrderedJson body = engine::OrderedJson::object();
    // A repeated key leaves one member holding the last value.
    for (const auto& [key, value] : params) body[key] = value;
    return engine::Dump(body);
}

std::optional<std::string> GameRequest::MatchRaw(const engine::HttpResponse& response,
                                                 std::initializer_list<std::string_view> codes) {
    if (!IsSuccess(response) || !response.body) return std::nullopt;
    const std::string_view body = *response.body;
    for (std::string_view code : codes) {
        // The length test comes first, so the quote checks never touch an empty body. For OK the
        // body must be exactly four characters, quotes included; a trailing line break makes five
        // and fails.
        if (body.size() == code.size() + 2 && body.front() == '"' && body.back() == '"' &&
            body.substr(1, code.size()) == code) {
            return std::string(code);
        }
    }
    return std::nullopt;
}

std::string GameRequest::RawCode(const engine::HttpResponse& response,
                                 std::initializer_list<std::string_view> codes) {
    return MatchRaw(response, codes).value_or("ERROR");
}

std::optional<GameRequest::JsonReply> GameRequest::ReadJson(const engine::HttpResponse& response) {
    if (!IsSuccess(response) || !response.body) return std::nullopt;
    std::optional<engine::Json> parsed = engine::ParseJson(*response.body);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto msg = parsed->find("msg");
    if (msg == parsed->end() || !msg->is_string()) return std::nullopt;
    JsonReply reply;
    // Copied before the move below, because msg points into the parsed object.
    reply.msg = msg->get<std::string>();
    reply.object = std::move(*parsed);
    return reply;
}

bool GameRequest::IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (std::string_view listed : codes) {
        if (code == listed) return true;
    }
    return false;
}

std::vector<bool> GameRequest::BitList(int64_t value) {
    const uint32_t bits = static_cast<uint32_t>(static_cast<uint64_t>(value));
    // Bit 31 decides the length: 5 gives 31 entries with 0 and 2 set, -1 gives 32 entries, all
    // set.
    const int32_t count = (bits >> 31) != 0 ? 32 : 31;
    std::vector<bool> list;
    list.reserve(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) list.push_back(((bits >> k) & 1U) != 0);
    return list;
}
