/*
 * Builds a CRC-32 lookup table at compile time and uses it to hash names, so that name and tag
 * queries compare hashes instead of strings.
 */
#include "engine/animation/animator_state_info.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

int32_t AnimatorNameHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name) crc = kCrcTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    // With no state both hashes are 0, which is also what AnimatorNameHash returns for an empty
    // name, so without this check an empty query would match.
    if (shortNameHash == 0 && fullPathHash == 0) return false;
    const int32_t hash = AnimatorNameHash(stateName);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    if (shortNameHash == 0 && fullPathHash == 0) return false;
    return AnimatorNameHash(tag) == tagHash;
}

}  // namespace engine
