#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One step of UTF-8 decoding. A byte that does not start a well-formed sequence (a stray continuation
// byte, a truncated or overlong sequence, an encoded surrogate, a value above U+10FFFF) is reported as
// invalid with length 1, so that callers can step over it one byte at a time.
struct Utf8Decoded {
    char32_t codePoint = 0;  // U+FFFD when invalid
    int32_t length = 1;      // bytes consumed, 1 to 4
    bool valid = false;
};

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the sequence starting at byte `offset` of `text`; offset must be less than text.size().
Utf8Decoded DecodeUtf8At(std::string_view text, size_t offset);

// Appends the UTF-8 encoding of `codePoint`; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// Number of UTF-16 code units the text occupies: 1 per code point of the Basic Multilingual Plane,
// 2 above it. Each invalid byte counts as one unit (it would become one U+FFFD).
int32_t Utf16Length(std::string_view utf8);

// UTF-8 to UTF-16. Each invalid byte becomes one U+FFFD, so the result has Utf16Length(utf8) units.
std::u16string ToUtf16(std::string_view utf8);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string FromUtf16(std::u16string_view utf16);

// The part of the text covering UTF-16 units [start, start + length), with start and length clamped
// into the text (negative values count as 0). Valid and invalid bytes inside the range are copied
// unchanged; a surrogate pair cut in half by either end of the range gives U+FFFD for its half.
std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length);

// The part of the text from UTF-16 unit `start` to its end.
std::string Utf16Substring(std::string_view utf8, int32_t start);

}  // namespace engine
