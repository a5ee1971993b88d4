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

// The record key that marks an account whose key is a platform account id (linked, or signed up with
// the platform's proof): its logins need the platform's proof too.
inline constexpr const char* kPlatformAccountKey = "platform_account";

inline bool IsPlatformAccount(const nlohmann::ordered_json& record) {
    const auto it = record.find(kPlatformAccountKey);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

// The record key that marks an account made by a server that asks a platform id for the platform's
// proof. A plain account without it was made before the proofs were asked, when a platform sign-in signed
// up under its id without one: that account may be its owner's, so the owner's proof reclaims it.
inline constexpr const char* kProofEraKey = "proof_era";

// The record key of an account moved off a platform id it held without the platform's proof: the id it
// was moved off. Only that id's proof signs it in; an empty or missing one, none.
inline constexpr const char* kMovedFromKey = "moved_from";

inline int64_t Clamp32(int64_t value) {
    return std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

// Adds to a balance of the record, kept within 32 bits as the client holds it.
inline void Add32(nlohmann::ordered_json& record, const char* key, int64_t amount) {
    record[key] = Clamp32(Stored(record, key) + amount);
}

// The record's array `key`, made an empty array when it is missing or not one.
inline nlohmann::ordered_json& ArrayOf(nlohmann::ordered_json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_array()) record[key] = nlohmann::ordered_json::array();
    return record[key];
}

// Position of `value` in the record's array `key`; absent when the array lacks it.
inline std::optional<size_t> PositionOf(const nlohmann::ordered_json& record, const char* key,
                                        int64_t value) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return std::nullopt;
    for (size_t k = 0; k < it->size(); ++k) {
        const nlohmann::ordered_json& element = (*it)[k];
        if (element.is_number_integer() && element.get<int64_t>() == value) return k;
    }
    return std::nullopt;
}

// Element k of the record's array `key` as a whole number; absent when missing or not a number.
inline std::optional<int64_t> At(const nlohmann::ordered_json& record, const char* key, size_t k) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array() || k >= it->size() || !(*it)[k].is_number_integer()) {
        return std::nullopt;
    }
    return (*it)[k].get<int64_t>();
}

// The inventory key a new item of the record takes: one above the highest in use, 1 for the first.
inline int64_t NextItemKey(const nlohmann::ordered_json& record) {
    int64_t next = 1;
    const auto it = record.find("user_item_index");
    if (it == record.end() || !it->is_array()) return next;
    for (const auto& key : *it) {
        if (key.is_number_integer()) next = std::max(next, key.get<int64_t>() + 1);
    }
    return next;
}

// Appends a new item to the record's parallel item arrays under inventory key `key`: `grade` as stored
// (counted from 1), level 1, first option `option1`, the other options 0, not bookmarked.
inline void AppendItem(nlohmann::ordered_json& record, int64_t key, int64_t item, int64_t grade,
                       int64_t option1 = 0) {
    ArrayOf(record, "user_item_index").push_back(key);
    ArrayOf(record, "item_index").push_back(item);
    ArrayOf(record, "item_grade").push_back(grade);
    ArrayOf(record, "item_level").push_back(1);
    ArrayOf(record, "item_option_1").push_back(option1);
    ArrayOf(record, "item_option_2").push_back(0);
    ArrayOf(record, "item_option_3").push_back(0);
    ArrayOf(record, "item_bookmark").push_back(false);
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
    static thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

// A draw in [0, below).
inline int32_t Roll(int32_t below) {
    return std::uniform_int_distribution<int32_t>(0, below - 1)(Rng());
}

}  // namespace local_backend::fields
