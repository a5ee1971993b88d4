/*
 * Builds the NATS subjects that chat travels on and takes them apart again, with a UTF-8 check
 * beside them. The builders append escaped tokens to a fixed prefix. The parsers go the other way:
 * they match the prefix, split on dots while the text is still escaped, and leave DecodeToken to
 * judge each token, so one malformed token makes the whole parse nullopt. The functions keep no
 * state and may be called in any order.
 */
#include "engine/net/chat_subjects.h"

#include <cstdint>

namespace engine::chat_subjects {

namespace {

// Each prefix ends in its dot, so a longer word that merely starts alike does not match.
constexpr std::string_view kLinePrefix = "chat.ch.";
constexpr std::string_view kAnnouncePrefix = "chat.announce.";
constexpr std::string_view kSayPrefix = "chat.say.";
constexpr char kHex[] = "0123456789ABCDEF";

bool Plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Lower-case digits give -1, because EncodeToken writes upper case only and a byte must have a
// single spelling.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The escape has a fixed width, so a plain digit after it is not ambiguous: "Global 1" becomes
// "Global~201", read back as "Global", the byte 0x20 and "1".
std::string EncodeToken(std::string_view text) {
    if (text.empty()) return "~";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Without the cast, a byte from 0x80 up could be negative where char is signed, and c >> 4
        // would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (Plain(c)) {
            out.push_back(ch);
        } else {
            out.push_back('~');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::optional<std::string> DecodeToken(std::string_view token) {
    // Must come before the loop, which would reject a lone '~' for its missing digits.
    if (token == "~") return std::string();
    if (token.empty()) return std::nullopt;
    std::string out;
    out.reserve(token.size());
    for (size_t i = 0; i < token.size(); ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (Plain(c)) {
            out.push_back(token[i]);
            continue;
        }
        // Both digits must lie inside the token: "~2" has i + 2 == 2, equal to its size, and
        // fails.
        if (c != '~' || i + 2 >= token.size()) return std::nullopt;
        const int hi = HexValue(token[i + 1]), lo = HexValue(token[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        const auto byte = static_cast<unsigned char>(hi * 16 + lo);
        // A byte that stands for itself is never escaped: one text, one token.
        if (Plain(byte)) return std::nullopt;
        out.push_back(static_cast<char>(byte));
        // Skips the two digits; the loop's own ++i steps past the '~'.
        i += 2;
    }
    return out;
}

std::string LineSubject(std::string_view channel, std::string_view sender) {
    std::string s(kLinePrefix);
    s += EncodeToken(channel);
    s += '.';
    s += EncodeToken(sender);
    return s;
}

std::string ChannelWildcard(std::string_view channel) {
    std::string s(kLinePrefix);
    s += EncodeToken(channel);
    s += ".*";
    return s;
}

std::string SaySubject(std::string_view channel) {
    std::string s(kSayPrefix);
    s += EncodeToken(channel);
    return s;
}

std::optional<std::string> ParseSaySubject(std::string_view subject) {
    if (subject.substr(0, kSayPrefix.size()) != kSayPrefix) return std::nullopt;
    // Cutting at the prefix length cannot throw here, since the match above proves the subject is
    // at least that long.
    const std::string_view rest = subject.substr(kSayPrefix.size());
    if (rest.find('.') != std::string_view::npos) return std::nullopt;
    return DecodeToken(rest);
}

std::string AnnounceSubject(std::string_view sender) {
    std::string s(kAnnouncePrefix);
    s += EncodeToken(sender);
    return s;
}

std::optional<LineAddress> ParseLineSubject(std::string_view subject) {
    if (subject.substr(0, kLinePrefix.size()) != kLinePrefix) return std::nullopt;
    const std::string_view rest = subject.substr(kLinePrefix.size());
    const size_t dot = rest.find('.');
    // Exactly one dot may remain. Dots inside a name are still "~2E" at this point, so
    // "chat.ch.a~2Eb.x" splits into "a~2Eb" and "x" and yields the channel "a.b".
    if (dot == std::string_view::npos || rest.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> channel = DecodeToken(rest.substr(0, dot));
    std::optional<std::string> sender = DecodeToken(rest.substr(dot + 1));
    if (!channel || !sender) return std::nullopt;
    return LineAddress{std::move(*channel), std::move(*sender)};
}

std::optional<std::string> ParseAnnounceSubject(std::string_view subject) {
    if (subject.substr(0, kAnnouncePrefix.size()) != kAnnouncePrefix) return std::nullopt;
    const std::string_view rest = subject.substr(kAnnouncePrefix.size());
    if (rest.find('.') != std::string_view::npos) return std::nullopt;
    return DecodeToken(rest);
}

// Reads one sequence per turn: the lead byte gives the count of continuation bytes and the top
// bits, and each continuation adds six bits. 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9. Empty
// text is valid.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            // A continuation byte with no lead, or a lead of 0xF8 and above.
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) return false;
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The minimum is picked by the continuation count: 0xC0 0xAF decodes to 0x2F, below the
        // 0x80 that two bytes must reach, so it is refused.
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace engine::chat_subjects
