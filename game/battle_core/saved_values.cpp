/*
 * Reads integers, flags and comma-separated lists from the player prefs and checks them on the way
 * in. ReadList fetches the text and ParseList splits it, keeping a bad element as an empty slot so
 * that later elements hold their positions.
 */
#include "game/battle_core/saved_values.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/player_prefs.h"

namespace saved_values {

using engine::PlayerPrefs;

int32_t ReadInt(const char* key, int32_t fallback, int32_t low, int32_t high) {
    // The fallback is returned as given, without clamping.
    if (!PlayerPrefs::HasKey(key)) return fallback;
    return std::clamp(PlayerPrefs::GetInt(key, fallback), low, high);
}

std::optional<bool> ReadFlag(const char* key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const int32_t v = PlayerPrefs::GetInt(key, -1);
    if (v != 0 && v != 1) return std::nullopt;
    return v == 1;
}

std::optional<std::vector<std::optional<int32_t>>> ParseList(const std::string& text, bool terminated) {
    std::vector<std::optional<int32_t>> values;
    if (text.empty()) return values;
    std::string body = text;
    if (terminated && body.back() == ',') body.pop_back();
    size_t start = 0;
    // The <= lets an empty last element count: \"1,\" read as joined gives 1 and an absent one,
    // while read as terminated it gives just 1.
    while (start <= body.size()) {
        // 256 elements pass; a 257th rejects the whole list.
        if (values.size() >= kMaxListLength) return std::nullopt;
        const size_t end = std::min(body.find(',', start), body.size());
        int32_t v = 0;
        const char* first = body.data() + start;
        const char* last = body.data() + end;
        const auto [ptr, error] = std::from_chars(first, last, v);
        // The number must fill the whole element: \"12a\", \"+5\" and an empty element become
        // absent.
        if (first == last || error != std::errc() || ptr != last)
            values.emplace_back(std::nullopt);
        else
            values.emplace_back(v);
        start = end + 1;
    }
    return values;
}

std::optional<std::vector<std::optional<int32_t>>> ReadList(const char* key, bool terminated) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return ParseList(PlayerPrefs::GetString(key), terminated);
}

}  // namespace saved_values
