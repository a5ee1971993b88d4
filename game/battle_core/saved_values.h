#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Readers of the mid-run save's stored values, which are outside input (a damaged file, an edited one, an
// older build's): a value that does not parse reads as absent, one outside its range is clamped.
namespace saved_values {

// The most elements a stored list may have: a run takes at most a few dozen skills, items and bosses.
inline constexpr size_t kMaxListLength = 256;

// One stored integer within [low, high]; a value outside is clamped, an absent key gives `fallback`.
int32_t ReadInt(const char* key, int32_t fallback, int32_t low, int32_t high);
// A stored flag: 0 or 1; anything else reads as absent.
std::optional<bool> ReadFlag(const char* key);
// The elements of a stored list, each absent when it is not a whole number in 32 bits; nullopt when the
// list is longer than any run writes. A terminated list ("1,2,") ends with the separator, a joined one
// ("1,2") does not; a terminated list without its separator is read as joined.
std::optional<std::vector<std::optional<int32_t>>> ParseList(const std::string& text, bool terminated);
// The stored list under `key`; nullopt when the key is absent or the list too long.
std::optional<std::vector<std::optional<int32_t>>> ReadList(const char* key, bool terminated);

}  // namespace saved_values
