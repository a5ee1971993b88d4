#pragma once

// The small readers and writers the request handlers share: a request member read as a whole number or
// as one of the client's "True"/"False" flags, a stored balance of an account record, the 32-bit clamp
// the client's counters need, and the {"msg": code} reply.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/local_backend/local_backend.h"

namespace local_backend::fields {

// The whole text as a decimal number; nullopt for an empty text, other characters or an overflow.
inline std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A member of the client's request, which sends every value as text, read as a whole number.
inline std::optional<int64_t> Number(const nlohmann::json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(std::string_view(it->get_ref<const std::string&>()));
}

// A member of the client's request sent as "True" or "False".
inline std::optional<bool> Flag(const nlohmann::json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

// A whole number of the account record; 0 when missing or of another type.
inline int64_t Stored(const nlohmann::ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

inline int64_t Clamp32(int64_t value) {
    return std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

// Adds to a balance of the record, kept within 32 bits as the client holds it.
inline void Add32(nlohmann::ordered_json& record, const char* key, int64_t amount) {
    record[key] = Clamp32(Stored(record, key) + amount);
}

inline Reply JsonReply(const nlohmann::ordered_json& body) {
    return Reply{200, body.dump()};
}

inline Reply MsgReply(const char* code) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["msg"] = code;
    return JsonReply(body);
}

// The backend's one source of draws; handlers run under the backend's lock, one at a time.
inline std::mt19937& Rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// A draw in [0, below).
inline int32_t Roll(int32_t below) {
    return std::uniform_int_distribution<int32_t>(0, below - 1)(Rng());
}

}  // namespace local_backend::fields
