/*
 * Changes letter case, trims, splits, replaces and joins UTF-8 text. Case mapping and trimming
 * decode whole characters through DecodeUtf8At, while splitting, replacing, searching and joining
 * work on plain bytes. The trimming views do the real work and the string versions copy their
 * result. Both case functions run through MapLetters, and the joins through JoinParts. No state is
 * shared between calls.
 */
#include "engine/text/string_util.h"

#include "engine/text/utf16.h"

namespace engine {

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

// Letters that pair as upper case at an even and lower case at the next odd code point.
bool InEvenOddPairBlock(char32_t c) {
    // The gap at 0x130 and 0x131 leaves out the dotted and dotless i. The block stops at 0x177
    // because 0x178 pairs with 0xFF, which LowerOf and UpperOf handle by themselves.
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
           (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF);
}

// Letters that pair as upper case at an odd and lower case at the next even code point.
bool InOddEvenPairBlock(char32_t c) {
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
}

// Tries the fixed offsets first, then the alternating pairs, and returns anything else unchanged.
// 0xD7 is the multiplication sign and 0x3A2 is unassigned, so both are cut out of their ranges.
// Accented Greek capitals need their own offsets: 0x388 + 0x25 = 0x3AD.
char32_t LowerOf(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x178) return 0xFF;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (InEvenOddPairBlock(c) && c % 2 == 0) return c + 1;
    if (InOddEvenPairBlock(c) && c % 2 == 1) return c + 1;
    return c;
}

// Undoes LowerOf, so a change to one table needs the matching change in the other. The exception
// is final sigma: 0x3C2 goes to 0x3A3, which lowers to 0x3C3. Subtracting 0x20 from it would give
// the unassigned 0x3A2.
char32_t UpperOf(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c == 0xFF) return 0x178;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (InEvenOddPairBlock(c) && c % 2 == 1) return c - 1;
    if (InOddEvenPairBlock(c) && c % 2 == 0) return c - 1;
    return c;
}

// An invalid byte is copied as it stands, so damaged text keeps its bytes. That branch copies one
// byte but moves on by the reported length, so it relies on DecodeUtf8At giving length 1 for
// invalid input.
template <typename Mapping>
std::string MapLetters(std::string_view text, Mapping mapping) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Utf8Decoded step = DecodeUtf8At(text, i);
        if (step.valid) {
            AppendUtf8(out, mapping(step.codePoint));
        } else {
            out.push_back(text[i]);
        }
        i += static_cast<size_t>(step.length);
    }
    return out;
}

// Byte length of the white-space character (or, when `allowMark`, byte order mark) starting at
// `offset`, or 0 when there is none.
size_t SpaceLengthAt(std::string_view text, size_t offset, bool allowMark) {
    // Zero doubles as the stop signal for TrimStartView, so invalid bytes end the trimming and are
    // kept.
    const Utf8Decoded step = DecodeUtf8At(text, offset);
    if (!step.valid) return 0;
    if (IsWhiteSpace(step.codePoint) || (allowMark && step.codePoint == kByteOrderMark))
        return static_cast<size_t>(step.length);
    return 0;
}

// The separator goes in front of each part but the first, so no parts give an empty string and a
// single part gets no separator.
template <typename Part>
std::string JoinParts(std::string_view separator, std::span<const Part> parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

}  // namespace

std::string ToLowerInvariant(std::string_view text) {
    return MapLetters(text, LowerOf);
}

std::string ToUpperInvariant(std::string_view text) {
    return MapLetters(text, UpperOf);
}

// U+FEFF is not in this set, which is why SpaceLengthAt takes a separate flag for it.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Each step accepts either a space or a mark, so any mixture of the two at the start is removed.
std::string_view TrimStartView(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t length = SpaceLengthAt(text, start, true);
        if (length == 0) break;
        start += length;
    }
    return text.substr(start);
}

// Walks backwards one character at a time. With 'a' followed by U+3000 (three bytes), end is 4,
// lead moves back to 1, and 1 + 3 matches end, so end becomes 1. Byte order marks at the end are
// kept.
std::string_view TrimEndView(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        // Step back to the lead byte of the last character (at most three continuation bytes).
        size_t lead = end - 1;
        while (lead > 0 && end - lead < 4 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
        const Utf8Decoded step = DecodeUtf8At(text, lead);
        // The length test makes sure the decoded character reaches exactly to end. For a space
        // followed by a stray 0x80, lead lands on the space and 0 + 1 is not 2, so trimming stops
        // and the stray byte stays.
        if (!step.valid || lead + static_cast<size_t>(step.length) != end || !IsWhiteSpace(step.codePoint))
            break;
        end = lead;
    }
    return text.substr(0, end);
}

std::string_view TrimView(std::string_view text) {
    return TrimEndView(TrimStartView(text));
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}
std::string TrimStart(std::string_view text) {
    return std::string(TrimStartView(text));
}
std::string TrimEnd(std::string_view text) {
    return std::string(TrimEndView(text));
}

// The view refers to the local parameter, which lives until the other overload has returned; the
// parts are copies of the text.
std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at start again and again without moving on, so the loop
    // below would not end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) break;
        parts.emplace_back(text.substr(start, found - start));
        // Searching goes on behind the match, so overlapping matches are not seen: "aaa" split at
        // "aa" gives "" and "a".
        start = found + separator.size();
    }
    // The rest is added even when empty, so n matches give n + 1 parts and "a," ends with an empty
    // one.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Same guard as in Split: an empty match would keep the loop in place.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(from, start);
        if (found == std::string_view::npos) break;
        out.append(text.substr(start, found - start));
        out.append(to);
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
// An empty part is found in any text, including an empty one.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
bool Contains(std::string_view text, char part) {
    return text.find(part) != std::string_view::npos;
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    return JoinParts(separator, parts);
}

std::string Join(std::string_view separator, std::span<const std::string_view> parts) {
    return JoinParts(separator, parts);
}

// An initializer_list stores its elements contiguously, so a span can cover them without copying;
// it is used only during this call.
std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts) {
    return JoinParts(separator, std::span<const std::string_view>(parts.begin(), parts.size()));
}

std::string Concat(std::initializer_list<std::string_view> parts) {
    return Join(std::string_view(), parts);
}

}  // namespace engine
