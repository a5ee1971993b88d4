#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// How an account's record keeps its skins and colour variants: "myskin" is a bit field of the owned
// skins (bit k: skin k), "mychroma" and "mychroma_2" together of the owned colour variants (variants 0 to
// 62 in the first, 63 on in the second); "hero_skin" and "hero_chroma" hold per owned hero the worn skin
// and variant, 1-based, 0 for none. Every request that reads or grants a skin or variant goes through
// these, so that the record's layout is known in one place.
namespace local_backend::skin_records {

inline constexpr int32_t kSkinBits = 63;
inline constexpr int32_t kChromaBitsPerField = 63;

inline int64_t StoredBits(const nlohmann::ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

inline bool OwnsSkin(const nlohmann::ordered_json& record, int32_t skin) {
    if (skin < 0 || skin >= kSkinBits) return false;
    return ((StoredBits(record, "myskin") >> skin) & 1) != 0;
}

// Marks skin `skin` owned; false (record unchanged) for a skin the field cannot hold.
inline bool GrantSkin(nlohmann::ordered_json& record, int32_t skin) {
    if (skin < 0 || skin >= kSkinBits) return false;
    record["myskin"] = StoredBits(record, "myskin") | (int64_t{1} << skin);
    return true;
}

inline bool OwnsChroma(const nlohmann::ordered_json& record, int32_t chroma) {
    if (chroma < 0 || chroma >= 2 * kChromaBitsPerField) return false;
    const char* key = chroma < kChromaBitsPerField ? "mychroma" : "mychroma_2";
    return ((StoredBits(record, key) >> (chroma % kChromaBitsPerField)) & 1) != 0;
}

inline bool GrantChroma(nlohmann::ordered_json& record, int32_t chroma) {
    if (chroma < 0 || chroma >= 2 * kChromaBitsPerField) return false;
    const char* key = chroma < kChromaBitsPerField ? "mychroma" : "mychroma_2";
    record[key] = StoredBits(record, key) | (int64_t{1} << (chroma % kChromaBitsPerField));
    return true;
}

}  // namespace local_backend::skin_records
