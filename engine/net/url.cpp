/*
 * Encodes and decodes percent escapes and cuts the path out of a URL, working on bytes without
 * checking that they form valid UTF-8.
 */
#include "engine/net/url.h"

namespace engine {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Plain char may be signed; unsigned keeps the shift below within the 16 digits. Byte 0xE9
        // gives indexes 14 and 9, so "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::optional<std::string> UrlDecode(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2, and 0 + 2 reaches it, so decoding fails.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            // Skips the two digits; the loop steps over the rest. Output is not decoded again:
            // "%2541" gives "%41".
            i += 2;
        } else if (c == '+' && plusAsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string UrlPath(std::string_view url) {
    // The authority follows "scheme://" when the URL has one (a "://" later, in a query, does not count).
    size_t authorityStart = 0;
    const size_t scheme = url.find("://");
    if (scheme != std::string_view::npos && url.find_first_of("/?#") == scheme + 1)
        authorityStart = scheme + 3;
    const size_t pathStart = url.find_first_of("/?#", authorityStart);
    if (pathStart == std::string_view::npos || url[pathStart] != '/') return "/";
    const size_t end = url.find_first_of("?#", pathStart);
    return std::string(url.substr(pathStart, end == std::string_view::npos ? end : end - pathStart));
}

}  // namespace engine
