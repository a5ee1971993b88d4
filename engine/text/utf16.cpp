/*
 * Converts between UTF-8 and UTF-16, and measures or cuts UTF-8 text by UTF-16 units, keeping no
 * state between calls. The functions that read UTF-8 walk it with DecodeUtf8At and advance by the
 * length it returns, which is at least 1 even for a bad byte, so their loops always end. They
 * share one width rule, two units from U+10000 up and one below, which keeps lengths, converted
 * text and substring positions in agreement.
 */
#include "engine/text/utf16.h"

#include <algorithm>

namespace engine {

namespace {

// Continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

Utf8Decoded DecodeUtf8At(std::string_view text, size_t offset) {
    // Every failure path returns this. Length 1 makes the caller retry at the very next byte, so
    // E2 82 41 gives two replacements and then "A".
    Utf8Decoded invalid{kReplacementCharacter, 1, false};
    if (offset >= text.size()) return invalid;
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return {static_cast<char32_t>(lead), 1, true};

    int32_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return invalid;
    }
    // Checked before the loop, which would otherwise read past the end of a truncated sequence.
    if (offset + static_cast<size_t>(length) > text.size()) return invalid;
    for (int32_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + static_cast<size_t>(i)]);
        if (!IsContinuation(byte)) return invalid;
        value = (value << 6) | (byte & 0x3F);
    }
    // The lead byte ranges alone would let through E0 80 80 (value 0, below 0x800), ED A0 80
    // (surrogate D800) and F4 90 80 80 (0x110000).
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return invalid;
    return {value, length, true};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Replaced before the size is chosen, so a bad value is written as the three bytes of U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // For example U+20AC gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

int32_t Utf16Length(std::string_view utf8) {
    int64_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Decoded step = DecodeUtf8At(utf8, i);
        units += step.codePoint >= 0x10000 ? 2 : 1;
        i += static_cast<size_t>(step.length);
    }
    // Counted in 64 bits and capped, so a huge text gives INT32_MAX instead of a negative length.
    return static_cast<int32_t>(std::min<int64_t>(units, INT32_MAX));
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result, as a sequence never yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Decoded step = DecodeUtf8At(utf8, i);
        if (step.codePoint >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits (0x3D) give D83D, the lower ten (0x200)
            // give DE00.
            const char32_t v = step.codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(step.codePoint));
        }
        i += static_cast<size_t>(step.length);
    }
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                const char32_t high = unit - 0xD800;
                const char32_t low = utf16[i + 1] - 0xDC00;
                AppendUtf8(out, 0x10000 + ((high << 10) | low));
                // Skips the low half, already used by this pair.
                ++i;
            } else {
                AppendUtf8(out, kReplacementCharacter);
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length) {
    const int64_t first = std::max<int64_t>(start, 0);
    // Added in 64 bits, since the overload without a length passes INT32_MAX and any positive
    // start would overflow 32 bits.
    const int64_t end = first + std::max<int64_t>(length, 0);
    std::string out;
    int64_t unit = 0;  // UTF-16 index of the sequence at byte i
    for (size_t i = 0; i < utf8.size() && unit < end;) {
        const Utf8Decoded step = DecodeUtf8At(utf8, i);
        const int64_t width = step.codePoint >= 0x10000 ? 2 : 1;
        // Units of this sequence inside the range, zero or negative when it lies before it. With
        // "a", U+1F600, "b" and the range [2, 4), the emoji holds units 1 and 2, so 1 of its 2 is
        // covered and it becomes U+FFFD; "b" is copied whole.
        const int64_t covered = std::min(unit + width, end) - std::max(unit, first);
        if (covered == width) {
            out.append(utf8.substr(i, static_cast<size_t>(step.length)));
        } else if (covered > 0) {
            // Only one half of a surrogate pair falls inside the range.
            AppendUtf8(out, kReplacementCharacter);
        }
        unit += width;
        i += static_cast<size_t>(step.length);
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, int32_t start) {
    return Utf16Substring(utf8, start, INT32_MAX);
}

}  // namespace engine
