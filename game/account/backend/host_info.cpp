/*
 * Resolves the backend base addresses and screens text that players type. Addresses are read once,
 * when a HostInfo is built, from a process-wide configured value or the stored settings. Text
 * checks are static and independent of each other: MatchesPattern decodes UTF-8 and tests each
 * character against fixed ranges, while ContainsBannedWord searches two word lists.
 */
#include "game/account/backend/host_info.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/storage/player_prefs.h"

namespace {

std::string& ConfiguredHostStorage() {
    // A function-local static is built on first use, so static initializers elsewhere can call
    // this in any order.
    static std::string host;
    return host;
}

std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

std::vector<std::string>& NoIdStorage() {
    static std::vector<std::string> words{"\n"};
    return words;
}

// Decodes one UTF-8 sequence at `pos`; nullopt for a malformed or overlong one.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos) {
    // Plain char may be signed, so bytes are made unsigned before the masks and comparisons.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    int32_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above cannot start a sequence.
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (pos + static_cast<size_t>(length) > text.size()) return std::nullopt;
    for (int32_t i = 1; i < length; ++i) {
        const uint8_t next = byte(pos + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: EA B0 80 gives 0x0A, then 0x2B0, then 0xAC00, the
        // first Hangul syllable.
        code = (code << 6) | (next & 0x3F);
    }
    // Smallest code allowed for each length, indexed by length. C1 81 decodes to 0x41 ('A') but is
    // below 0x80, so it is refused as overlong; surrogates are refused too.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    pos += static_cast<size_t>(length);
    return code;
}

// These ranges repeat those in HostInfo::Pattern, and MatchesPattern uses only this function, so a
// change must be made in both places.
bool InPatternSets(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul syllables
           (c >= 0x3041 && c <= 0x309F) ||  // Hiragana
           (c >= 0x30A0 && c <= 0x30FF) ||  // Katakana
           (c >= 0x2E80 && c <= 0x2EFF) ||  // CJK radicals supplement
           (c >= 0x31C0 && c <= 0x31EF) ||  // CJK strokes
           (c >= 0x3400 && c <= 0x4DB5) ||  // CJK unified ideographs extension A
           (c >= 0x4E00 && c <= 0x9FD5) ||  // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFA2D);    // CJK compatibility ideographs
}

}  // namespace

const std::string HostInfo::Pattern =
    "^[a-zA-Z0-9\\x{AC00}-\\x{D7A3}\\x{3041}-\\x{309F}\\x{30A0}-\\x{30FF}\\x{2E80}-\\x{2EFF}"
    "\\x{31C0}-\\x{31EF}\\x{3400}-\\x{4DB5}\\x{4E00}-\\x{9FD5}\\x{F900}-\\x{FA2D}]*$";

HostInfo::HostInfo() {
    const std::string& configured = ConfiguredHost();
    // A configured address replaces HOST only. Both addresses are copied here, so a later
    // ConfigureHost does not alter this object.
    HOST = WithoutTrailingSlash(configured.empty() ? engine::PlayerPrefs::GetString(kHostKey, kDefaultHost)
                                                   : configured);
    DHOST = WithoutTrailingSlash(engine::PlayerPrefs::GetString(kDebugHostKey, kDefaultDebugHost));
}

const std::string& HostInfo::GetHost() const {
    return debug ? DHOST : HOST;
}

void HostInfo::ConfigureHost(std::string host) {
    ConfiguredHostStorage() = std::move(host);
}

const std::string& HostInfo::ConfiguredHost() {
    return ConfiguredHostStorage();
}

bool HostInfo::MatchesPattern(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> c = DecodeUtf8(text, pos);
        // Returning at once on a decoding failure also matters for the loop, since pos does not
        // advance then.
        if (!c || !InPatternSets(*c)) return false;
    }
    return true;
}

const std::vector<std::string>& HostInfo::no_id() {
    return NoIdStorage();
}

const std::vector<std::string>& HostInfo::no_id_2() {
    // Staff titles (developer, operator, a common misspelling of operator, administrator), the two
    // staff tags and the rich-text brackets.
    static const std::vector<std::string> words{"개발자", "운영자", "운영지", "관리자", "gm", "GN", "<", ">"};
    return words;
}

void HostInfo::SetBannedWords(std::vector<std::string> words) {
    std::vector<std::string>& list = NoIdStorage();
    // Drops the earlier words but puts the line-feed entry back first.
    list.assign(1, "\n");
    for (std::string& word : words) {
        // An empty entry would be found in any text and ban every name.
        if (!word.empty()) list.push_back(std::move(word));
    }
}

bool HostInfo::ContainsBannedWord(std::string_view text) {
    const std::string lowered = ToLowerInvariant(text);
    for (const auto* list : {&no_id(), &no_id_2()}) {
        for (const std::string& entry : *list) {
            // Matches anywhere in the text, not just whole words: "Sigma" is refused because it
            // contains "gm". Entries are lowered here as well, so "GN" also catches "gn".
            if (lowered.find(ToLowerInvariant(entry)) != std::string::npos) return true;
        }
    }
    return false;
}

std::string HostInfo::ToLowerInvariant(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // Bytes of multi-byte UTF-8 characters are 0x80 or above, so they never fall in this range
        // and stay intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}
