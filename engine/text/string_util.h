#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Culture-independent text helpers on UTF-8 strings. Comparisons are ordinal (byte by byte).

// Simple one-to-one case mapping of ASCII, Latin-1, Latin Extended-A, the Vietnamese letters of Latin
// Extended Additional, Greek and basic Cyrillic. Other characters and invalid bytes are kept as they are.
// The dotted and dotless i of Turkish are left alone, as an invariant mapping does.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

// True for the Unicode white-space characters: U+0009 to U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool IsWhiteSpace(char32_t codePoint);

// Remove white space from the start and/or end. TrimStart (and Trim) also remove byte order marks
// (U+FEFF) found among the leading white space, as files saved by some editors begin with one.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

// Views into `text` with the same rules; valid only as long as `text` is.
std::string_view TrimView(std::string_view text);
std::string_view TrimStartView(std::string_view text);
std::string_view TrimEndView(std::string_view text);

// Splits at every separator, keeping empty parts: "a,,b" gives "a", "", "b"; "" gives one empty part.
// An empty string separator gives the whole text as the only part.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Replaces every occurrence of `from`, left to right, without rescanning replaced text.
// An empty `from` returns the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool Contains(std::string_view text, char part);

std::string Join(std::string_view separator, std::span<const std::string> parts);
std::string Join(std::string_view separator, std::span<const std::string_view> parts);
std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts);
// The parts one after the other (Join with no separator). Use it for a literal followed by a text:
// `"x" + text` inserts at the front of the text, which GCC 12's optimiser misreads as an overflow.
std::string Concat(std::initializer_list<std::string_view> parts);

}  // namespace engine
